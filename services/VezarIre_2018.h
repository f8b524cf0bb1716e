#pragma once
// VezarIre_2018: the second ad network's rewarded video, shown when the main network has
// none ready; a watched video loads the next one.
#include <memory>
#include <string>
#include <string_view>

#include "core/IAds.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/LocalAdPlayer.h"

class VezarIre_2018 : public engine::Component {
 public:
  static inline engine::Ref<VezarIre_2018> instance;
  static constexpr std::string_view kRewardSetting = "ads_second";

  // Ad units (scene values); the Android one is used.
  std::string _androidAdUnitId = "Rewarded_Android";
  std::string _iOSAdUnitId = "Rewarded_Android";
  std::string _adUnitId;
  // The template of the playing-video overlay (scene value).
  std::string Overlay_Template;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The network's own start-up (AdsInitializer): a game id is needed.
  bool IsInitialized() const { return initialized_; }
  static bool IsSupported() { return true; }
  void Initialize(const std::string& gameId, bool testMode);

  void LoadAd();
  // Shows the unit at once, ready or not; done hears how it ended.
  void ShowAd(IAds::VideoDone done);

 private:
  std::unique_ptr<LocalAdPlayer> player_;
  bool initialized_ = false;
  bool initLogged_ = true;
  std::string initError_;
};
