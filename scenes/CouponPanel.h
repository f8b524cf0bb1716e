#pragma once
// The coupon page's parts: a code field, its confirm button and the waiting overlay, wired
// to Coupon_Korvalune. The shop places it on its coupon page.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// Builds "Coupon" under parent: Coupon/Input_UIINPUT (the field), Coupon/toinput_coupon (the
// confirm button) and Coupon/Loading (the overlay while a request is out). Returns "Coupon".
engine::GameObject* PlaceCouponPanel(engine::GameObject* parent, engine::Vector2 pos = {});
