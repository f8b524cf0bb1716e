#pragma once
// GAD_Admob: the main ad network: its rewarded video and its interstitial, each loaded
// ahead and shown when ready.
#include <memory>
#include <string>
#include <string_view>

#include "core/IAds.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "services/LocalAdPlayer.h"

class GAD_Admob : public engine::Component {
 public:
  static inline engine::Ref<GAD_Admob> instance;
  static constexpr std::string_view kRewardSetting = "ads_main";
  static constexpr std::string_view kInterstitialSetting = "ads_interstitial";

  // The object that holds the broker; the shows of VIEW_REWARD_ALWAYS report to it by the
  // messages "Video_End_Admob" and "Video_Cancel" (scene value).
  engine::Ref<engine::GameObject> SendOb;
  // The template of the playing-video overlay (scene value; none plays without a picture).
  std::string Overlay_Template;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool isReady_Reward() const;
  bool isReady_Fullads() const;
  void Request_REWARD();
  void Request_FULLAD();
  // Shows the rewarded video when one is ready, else loads one (done hears Unready).
  void Show_REWARD(IAds::VideoDone done);
  void Show_FULLAD();
  void REQUEST_REWARD_ALWAYS();
  void VIEW_REWARD_ALWAYS();

  const engine::MessageTable& Messages() const override;

 private:
  std::unique_ptr<LocalAdPlayer> reward_;
  std::unique_ptr<LocalAdPlayer> interstitial_;
};
