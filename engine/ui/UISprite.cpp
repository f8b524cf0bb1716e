/*
 * Stores the fill fraction, testing for NaN before the clamp.
 */
#include "engine/ui/UISprite.h"

#include <cmath>

namespace engine {

void UISprite::SetFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.0f : Clamp01(f); }

}  // namespace engine
