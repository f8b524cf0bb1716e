#pragma once
// Hide_Banner: hides a banner ad, which this game never shows; it does nothing.
#include "engine/core/Component.h"

class Hide_Banner : public engine::Component {};
