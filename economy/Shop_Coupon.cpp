/*
 * Hands the typed coupon code to IShopCoupon and then clears the field without looking at a
 * result, so the same text has to be typed again for another try.
 */
#include "economy/Shop_Coupon.h"

#include <string>

#include "core/EffectManager.h"
#include "core/IShopServices.h"

void Shop_Coupon::toinput_coupon() {
  engine::UIInput* input = Input_UIINPUT.get();
  if (!input || input->value().empty()) return;
  const std::string code = input->value();
  IShopCoupon::Get().SendCoupon(code);
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
  input->SetValue("");
}

const engine::MessageTable& Shop_Coupon::Messages() const {
  static const engine::MessageTable t{{"toinput_coupon", &Shop_Coupon::toinput_coupon}};
  return t;
}
