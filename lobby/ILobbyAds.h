#pragma once
// The rewarded videos the lobby asks for. The ad broker of a later issue installs itself; the
// stand-in plays every video to the end at once and hands out its reward.
#include "engine/core/Service.h"

class ILobbyAds {
 public:
  virtual ~ILobbyAds() = default;

  // The video type that doubles a daily quest claim; its argument is the quest.
  static constexpr int kTypeDailyQuest = 101;

  virtual void Show_Video_Ads_Admob(int type, int arg);
  // Preloads of the rewarded video and the interstitial; the stand-in has nothing to load.
  virtual void Request_Ads_On() {}
  virtual void Request_Ads() {}

  static ILobbyAds& Get() { return engine::Service<ILobbyAds>::Get(); }
};
