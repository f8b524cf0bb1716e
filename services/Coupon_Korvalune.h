#pragma once
// Coupon_Korvalune: what a redeemed coupon grants and how a refused one is told, and the
// shop's waiting overlay while a request is out. None of it needs the shop to be open: a reply
// that arrives after the shop has closed is still granted. (The shop's coupon page, with its
// field and confirm button, sends the code through IShopCoupon.)
#include <string>

class Coupon_Korvalune {
 public:
  static constexpr int kResetValue = 99;
  static constexpr int kLastProduct = 49;

  // The shop's waiting overlay, when the shop is open.
  static void toLoading_Start();
  static void toLoading_End();

  // What a coupon value grants: nothing (0 or less), the shop product (1 to 49), the
  // countdown reset (99), or that many gems (saturating at the largest count).
  static void CouponSucceed(int value);
  // Toast "ERROR : " + reason (kind 2) and the error sound.
  static void CouponFailed(const std::string& reason);
};
