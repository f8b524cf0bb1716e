#include "economy/BTN_SKILL.h"

#include "engine/prefs/PlayerPrefs.h"
#include "rules/DataBaseScript.h"

void BTN_SKILL::Start() {
  mStarted = true;
  SetButtonSkin();
}

void BTN_SKILL::OnEnable() {
  if (!mStarted) return;
  HoverRuleNow();
  if (!First) SetButtonSkin();
}

void BTN_SKILL::SetButtonSkin() {
  const GameData& d = DataBaseScript::Record();
  const int i = Skin_Num;
  CostumeLook look;
  look.worn = engine::PlayerPrefs::GetInt("Skill_1", 0) == i;
  look.hasChoice = false;
  look.owned = Flag(d.ShieldHave, i);
  look.level = Value(d.ShieldLv, i);
  look.lockedAlpha = -1.0f;
  DrawCostume(*this, ActiveSkin, look);
}
