/*
 * Turns a coupon's number into a grant through Shop_Script's static methods and reports refusals
 * through EffectManager, doing nothing there when no manager exists.
 */
#include "services/Coupon_Korvalune.h"

#include <algorithm>
#include <limits>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "economy/Shop_Script.h"

void Coupon_Korvalune::toLoading_Start() {
  if (Shop_Script* shop = Shop_Script::instance.get()) shop->toLoading_Ing();
}

void Coupon_Korvalune::toLoading_End() {
  if (Shop_Script* shop = Shop_Script::instance.get()) shop->toLoading_End();
}

void Coupon_Korvalune::CouponSucceed(int value) {
  if (value <= 0) return;
  if (value <= kLastProduct) {
    Shop_Script::BuySuccess(value);
  } else if (value == kResetValue) {
    // Values 50 to 98, and those from 100 up, fall through to the gem branch.
    Shop_Script::GetReward_Reset();
  } else {
    // Gems stop at the largest count rather than running past what the game can show.
    constexpr double kMaxGems = std::numeric_limits<std::int32_t>::max();
    const double gems = Singleton<DataManager>::Instance()->gameData.gem;
    // The sum is done in double so it cannot overflow int. With 2147483600 gems held and a value
    // of 100, room is 47.
    const int room = gems >= kMaxGems ? 0 : static_cast<int>(std::min(kMaxGems - gems, static_cast<double>(value)));
    Shop_Script::Plus_Gem(room);
  }
}

void Coupon_Korvalune::CouponFailed(const std::string& reason) {
  EffectManager* fx = EffectManager::instance.get();
  if (!fx) return;
  fx->SystemMessage("ERROR : " + reason, 2);
  fx->AudioPlay_Error();
}
