/*
 * Default behaviour for the ad and quest services: ad requests set a preference or grant the
 * reward directly, and quest progress is added straight to the GameData counters.
 */
#include "battle/BattleServices.h"

#include "battle/GameScript.h"
#include "core/GameData.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// An index outside the list is ignored, so a shorter counter list is neither grown nor overrun.
void AddAt(std::vector<int>& a, int i, int n) {
  if (i >= 0 && i < static_cast<int>(a.size())) a[i] += n;
}

}  // namespace

void IBattleAds::Ready_Ads_NextScene() { engine::PlayerPrefs::SetInt(kAdsOnKey, 1); }
// The stand-in's video always plays to the end.
void IBattleAds::ViewViedeo(GameScript& run) { view_end_reward3x(run); }
void IBattleAds::view_end_reward3x(GameScript& run) { run.GET2XREWARD(); }

// Modes other than 0 and 1 move no counter.
void IBattleTracking::Clear_Mode(GameData& d, int mode) {
  if (mode == 0) AddAt(d.Quest_Daily_Value, 3, 1);
  if (mode == 1) AddAt(d.Quest_Daily_Value, 4, 1);
}
void IBattleTracking::TRK_KILL_ENEMY(GameData& d, int kills) {
  AddAt(d.Fast_Quest_Now_Value, 1, kills);
  AddAt(d.Quest_Daily_Value, 1, kills);
}
void IBattleTracking::TRK_KILL_ENEMY_BOSS(GameData& d, int kills) {
  AddAt(d.Fast_Quest_Now_Value, 2, kills);
  AddAt(d.Quest_Daily_Value, 2, kills);
}

