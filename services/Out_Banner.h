#pragma once
// Out_Banner: the place of a banner ad, which this game never shows; it does nothing.
#include "engine/core/Component.h"

class Out_Banner : public engine::Component {};
