#include "economy/BTN_HELMET.h"

#include "economy/ICellScreens.h"
#include "rules/DataBaseScript.h"

void BTN_HELMET::Start() {
  mStarted = true;
  SetButtonSkin();
}

void BTN_HELMET::OnEnable() {
  if (!mStarted) return;
  HoverRuleNow();
  if (!First) SetButtonSkin();
}

void BTN_HELMET::SetButtonSkin() {
  const GameData& d = DataBaseScript::Record();
  const int i = Skin_Num;
  CostumeLook look;
  look.worn = d.Equiped_Helmet == i;
  look.chosen = ICellScreens::Get().State_Shd(ICellScreens::Panel::Helmet) == i;
  look.owned = Flag(d.HelmetHave, i);
  look.level = Value(d.HelmetLv, i);
  look.lockedAlpha = 0.4f;
  DrawCostume(*this, ActiveSkin, look);
}
