#pragma once
// Skill_Heal: marks heal skill templates; no behaviour of its own.
#include "engine/core/Component.h"

class Skill_Heal : public engine::Component {};
