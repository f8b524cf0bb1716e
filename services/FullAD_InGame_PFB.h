#pragma once
// FullAD_InGame_PFB: the ad broker. It is the run's ad service (core/IAds.h) while it lives:
// it shows rewarded videos and interstitials through its ad network and, when a video has
// played to the end, counts it and calls the owner of the video's reward.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "core/IAds.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "services/IAdNetwork.h"

class FullAD_InGame_PFB : public engine::Component, public IAds {
 public:
  static inline engine::Ref<FullAD_InGame_PFB> instance;

  static constexpr std::string_view kPrefRewardType = "ADMOB_REWARD_TYPE";
  static constexpr std::string_view kPrefRewardKey = "ADMOB_REWARD_KEY";
  static constexpr std::string_view kPrefAdsOn = "ADS_ON";
  static constexpr std::string_view kPrefNoAds = "ad";  // read only: non-zero turns interstitials off
  static constexpr std::string_view kWaitRequestVideo = "Wait_Request_Video";
  // What the main network sends for a video it showed without a show of this broker.
  static constexpr std::string_view kVideoEndMessage = "Video_End_Admob";
  static constexpr std::string_view kVideoCancelMessage = "Video_Cancel";

  // Grants rewards without showing videos (scene value).
  bool Bool_TestMode = false;

  FullAD_InGame_PFB();
  ~FullAD_InGame_PFB() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Replaces the ad network (tests, a later network); shows still running on the old one
  // are dropped and grant nothing.
  void SetNetwork(std::unique_ptr<IAdNetwork> network);

  // IAds.
  void Show_Video_Ads_Admob(int type, int key, VideoDone done = {}) override;
  bool IsReady_Video_Ads() const override;
  bool IsReady_Fullad() const override;
  void Request_Ads_On() override;
  void Request_Ads() override;
  void View_Ads() override;

  // The grant of a completed video of that type, with the key of the last video asked for.
  // Shows through the network grant with their own type and key instead.
  void Video_End_Admob(int type);
  // A skipped video: nothing granted, the next one is loaded.
  void Video_Cancel();

  const engine::MessageTable& Messages() const override;

 private:
  struct Show {
    int type = 0;
    int key = 0;
    VideoDone done;
  };

  void Grant(int type, int key);
  void Finished(std::uint64_t show, VideoResult result);
  static bool AdFreePack();
  static bool AdsRequestsOn();
  engine::Routine Wait_Request_Video();

  std::unique_ptr<IAdNetwork> network_;
  // Each show keeps its own type and key, so a late completion grants its own reward once.
  std::map<std::uint64_t, Show> shows_;
  std::uint64_t nextShow_ = 0;
  std::uint64_t networkGeneration_ = 0;
  engine::Service<IAds>::Installation installed_;
};
