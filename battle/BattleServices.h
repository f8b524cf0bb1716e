#pragma once
// What the battle asks of the layers above it (ads, game services, quest counters, live
// events). Each is an interface with a plain default here; the higher layer's component
// installs its own through engine::Service<I>::Install when it wakes, and its Installation
// takes it out again when it goes.
#include <string_view>

#include "engine/core/Service.h"

class GameScript;
class GameData;

// The ad side of the result screen.
class IBattleAds {
 public:
  virtual ~IBattleAds() = default;
  // Asks the next loading scene for an interstitial.
  virtual void Ready_Ads_NextScene();
  // The result screen's video button; a completed video calls run.GET2XREWARD().
  virtual void ViewViedeo(GameScript& run);
  // The grant of that video, also given at once by the ad-free pack.
  virtual void view_end_reward3x(GameScript& run);

  static constexpr std::string_view kAdsOnKey = "ADS_ON";
  static IBattleAds& Get() { return engine::Service<IBattleAds>::Get(); }
};

// Leaderboards, achievements and the empty analytics hooks.
class IBattleSocial {
 public:
  virtual ~IBattleSocial() = default;
  virtual void AchieveEnd(int achievement) {}
  virtual void RankEnd(int board, int score) {}
  virtual void ShowRanks() {}
  virtual void Clear_Stage(int stage) {}
  virtual void Clear_BR(int stage) {}

  static IBattleSocial& Get() { return engine::Service<IBattleSocial>::Get(); }
};

// The quest counters a clear moves. The default writes the record's counters itself.
class IBattleTracking {
 public:
  virtual ~IBattleTracking() = default;
  virtual void Clear_Mode(GameData& d, int mode);
  virtual void TRK_KILL_ENEMY(GameData& d, int kills);
  virtual void TRK_KILL_ENEMY_BOSS(GameData& d, int kills);

  static IBattleTracking& Get() { return engine::Service<IBattleTracking>::Get(); }
};

// The live-event flags of the lobby; off unless the lobby says otherwise.
class IBattleEvents {
 public:
  virtual ~IBattleEvents() = default;
  virtual bool ON_Event_Gold2x() const { return false; }
  virtual bool ON_Event_Exp2x() const { return false; }

  static IBattleEvents& Get() { return engine::Service<IBattleEvents>::Get(); }
};
