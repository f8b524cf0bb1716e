#include "economy/BTN_WING.h"

#include "economy/ICellScreens.h"
#include "rules/DataBaseScript.h"

void BTN_WING::Start() {
  mStarted = true;
  SetButtonSkin();
}

void BTN_WING::OnEnable() {
  if (!mStarted) return;
  HoverRuleNow();
  if (!First) SetButtonSkin();
}

void BTN_WING::SetButtonSkin() {
  const GameData& d = DataBaseScript::Record();
  const int i = Skin_Num;
  CostumeLook look;
  look.worn = d.Equiped_Wing == i;
  look.chosen = ICellScreens::Get().State_Shd(ICellScreens::Panel::Wing) == i;
  look.owned = Flag(d.WingHave, i);
  look.level = Value(d.WingLv, i);
  look.lockedAlpha = 0.3f;
  DrawCostume(*this, ActiveSkin, look);
}
