#include "economy/BTN_SHD.h"

#include "economy/ICellScreens.h"
#include "rules/DataBaseScript.h"

void BTN_SHD::Start() {
  mStarted = true;
  SetButtonSkin();
}

void BTN_SHD::OnEnable() {
  if (!mStarted) return;
  HoverRuleNow();
  if (!First) SetButtonSkin();
}

void BTN_SHD::SetButtonSkin() {
  const GameData& d = DataBaseScript::Record();
  const int i = Skin_Num;
  CostumeLook look;
  look.worn = d.Equiped_Shield == i;
  look.chosen = ICellScreens::Get().State_Shd(ICellScreens::Panel::Shield) == i;
  look.owned = Flag(d.ShieldHave, i);
  look.level = Value(d.ShieldLv, i);
  look.lockedAlpha = 0.4f;
  DrawCostume(*this, ActiveSkin, look);
}
