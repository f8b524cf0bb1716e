#pragma once
// Coupon_Korvalune: the shop's coupon panel (the input field, its confirm button, the waiting
// overlay) and the grant of a redeemed coupon. The grant and the failure message need no
// panel: a reply that arrives after the shop has closed is still granted.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/ui/UIInput.h"

class Coupon_Korvalune : public engine::Component {
 public:
  static constexpr int kResetValue = 99;
  static constexpr int kLastProduct = 49;

  static inline engine::Ref<Coupon_Korvalune> instance;

  // Scene values.
  engine::Ref<engine::UIInput> Input_UIINPUT;
  engine::Ref<engine::GameObject> Loading;  // the shop's waiting overlay

  void Awake() override;

  // The confirm button: sends the typed text (as typed) unless the field is empty.
  void toinput_coupon();
  void Reset_Text();
  void toLoading_Start();
  void toLoading_End();

  // What a coupon value grants: nothing (0 or less), a shop product (1 to 49), the countdown
  // reset (99), or that many gems.
  static void CouponSucceed(int value);
  // Toast "ERROR : " + reason (kind 2) and the error sound.
  static void CouponFailed(const std::string& reason);
  // Adds gems (saturating), saves, shows "+N" and plays the gain sound.
  static void Plus_Gem(int value);

  const engine::MessageTable& Messages() const override;
};
