#include "battle/BattleServices.h"

#include "battle/GameScript.h"
#include "core/GameData.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

IBattleAds& DefaultAds() {
  static IBattleAds ads;
  return ads;
}
IBattleSocial& DefaultSocial() {
  static IBattleSocial social;
  return social;
}
IBattleTracking& DefaultTracking() {
  static IBattleTracking tracking;
  return tracking;
}
IBattleEvents& DefaultEvents() {
  static IBattleEvents events;
  return events;
}

IBattleAds* g_ads = nullptr;
IBattleSocial* g_social = nullptr;
IBattleTracking* g_tracking = nullptr;
IBattleEvents* g_events = nullptr;

void AddAt(std::vector<int>& a, int i, int n) {
  if (i >= 0 && i < static_cast<int>(a.size())) a[i] += n;
}

}  // namespace

void IBattleAds::Ready_Ads_NextScene() { engine::PlayerPrefs::SetInt(kAdsOnKey, 1); }
// The stand-in's video always plays to the end.
void IBattleAds::ViewViedeo(GameScript& run) { view_end_reward3x(run); }
void IBattleAds::view_end_reward3x(GameScript& run) { run.GET2XREWARD(); }
IBattleAds& IBattleAds::Get() { return g_ads ? *g_ads : DefaultAds(); }
void IBattleAds::Install(IBattleAds* ads) { g_ads = ads; }

IBattleSocial& IBattleSocial::Get() { return g_social ? *g_social : DefaultSocial(); }
void IBattleSocial::Install(IBattleSocial* social) { g_social = social; }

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
IBattleTracking& IBattleTracking::Get() { return g_tracking ? *g_tracking : DefaultTracking(); }
void IBattleTracking::Install(IBattleTracking* tracking) { g_tracking = tracking; }

IBattleEvents& IBattleEvents::Get() { return g_events ? *g_events : DefaultEvents(); }
void IBattleEvents::Install(IBattleEvents* events) { g_events = events; }
