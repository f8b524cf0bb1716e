#pragma once
// Shop_Coupon: the coupon page's input field and confirm button; a typed code goes to the
// coupon service (IShopCoupon), which answers through the product grant.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIInput.h"

class Shop_Coupon : public engine::Component {
 public:
  engine::Ref<engine::UIInput> Input_UIINPUT;

  // Sends a typed code, plays the click and empties the field; an empty field does nothing.
  void toinput_coupon();

  const engine::MessageTable& Messages() const override;
};
