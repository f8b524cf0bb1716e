#include "services/Coupon_Korvalune.h"

#include <algorithm>
#include <limits>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"
#include "services/CouponManager.h"

const engine::MessageTable& Coupon_Korvalune::Messages() const {
  static const engine::MessageTable t{
      {"toinput_coupon", &Coupon_Korvalune::toinput_coupon},
      {"toLoading_Start", &Coupon_Korvalune::toLoading_Start},
      {"toLoading_End", &Coupon_Korvalune::toLoading_End},
  };
  return t;
}

void Coupon_Korvalune::Awake() { instance = this; }

void Coupon_Korvalune::toinput_coupon() {
  engine::UIInput* field = Input_UIINPUT.get();
  if (!field || field->value().empty()) return;
  const std::string coupon = field->value();
  CouponManager::Instance()->SendCoupon(Singleton<DataManager>::Instance()->gameData.playerName.value_or(""), coupon);
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
  Reset_Text();
}

void Coupon_Korvalune::Reset_Text() {
  if (engine::UIInput* field = Input_UIINPUT.get()) field->SetValue("");
}

void Coupon_Korvalune::toLoading_Start() { engine::SetActive(Loading, true); }
void Coupon_Korvalune::toLoading_End() { engine::SetActive(Loading, false); }

void Coupon_Korvalune::CouponSucceed(int value) {
  if (value <= 0) return;
  if (value <= kLastProduct) {
    CouponManager::Instance()->GrantProduct(value);
  } else if (value == kResetValue) {
    CouponManager::Instance()->ResetCountdowns();
  } else {
    Plus_Gem(value);
  }
}

void Coupon_Korvalune::CouponFailed(const std::string& reason) {
  EffectManager* fx = EffectManager::instance.get();
  if (!fx) return;
  fx->SystemMessage("ERROR : " + reason, 2);
  fx->AudioPlay_Error();
}

void Coupon_Korvalune::Plus_Gem(int value) {
  DataManager* dm = Singleton<DataManager>::Instance();
  constexpr double kMaxGems = std::numeric_limits<std::int32_t>::max();
  if (dm->gameData.gem < kMaxGems) dm->gameData.gem = std::min(dm->gameData.gem + value, kMaxGems);
  dm->SaveData();
  engine::Debug::Log("coupon: +" + std::to_string(value) + " gems");
  if (EffectManager* fx = EffectManager::instance.get()) {
    fx->SystemMessage_Gem("+" + DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(value));
    fx->AudioPlay(1);
  }
}
