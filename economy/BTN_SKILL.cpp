/*
 * Look mixes a preference with shield data; it turns the selection frame off as a concern, and the
 * negative alpha keeps a locked picture's opacity.
 */
#include "economy/BTN_SKILL.h"

#include "engine/prefs/PlayerPrefs.h"

CostumeCell::CostumeLook BTN_SKILL::Look(const GameData& d, int i) const {
  CostumeLook look;
  look.worn = engine::PlayerPrefs::GetInt("Skill_1", 0) == i;
  look.hasChoice = false;
  look.owned = Flag(d.ShieldHave, i);
  look.level = Value(d.ShieldLv, i);
  look.lockedAlpha = -1.0f;
  return look;
}
