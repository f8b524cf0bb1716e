#include "economy/UIButtonMessageSkin.h"

#include "economy/ICellScreens.h"
#include "rules/DataBaseScript.h"

void UIButtonMessageSkin::Start() {
  mStarted = true;
  SetButtonSkin();
}

void UIButtonMessageSkin::OnEnable() {
  if (!mStarted) return;
  HoverRuleNow();
  if (!First) SetButtonSkin();
}

void UIButtonMessageSkin::SetButtonSkin() {
  const GameData& d = DataBaseScript::Record();
  const int i = Skin_Num;
  CostumeLook look;
  look.worn = d.Equiped_Character == i;
  look.chosen = ICellScreens::Get().State_Skin() == i;
  look.owned = Flag(d.SkinHave, i);
  look.hasLevel = false;
  look.lockedAlpha = 0.3f;
  DrawCostume(*this, ActiveSkin, look);
}
