#pragma once
// Weapon_Draw_Manager: an empty component the draw scene may carry; it holds nothing and does
// nothing.
#include "engine/core/Component.h"

class Weapon_Draw_Manager : public engine::Component {};
