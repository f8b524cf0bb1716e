/*
 * Runs two independent players, one for rewarded videos and one for interstitials, made in Awake
 * and released in OnDestroy. Update pumps both. A show with nothing ready turns into a load, and
 * the caller has to ask again later. Outcomes leave either through the callback given to
 * Show_REWARD or, for VIEW_REWARD_ALWAYS, as messages to SendOb.
 */
#include "services/GAD_Admob.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/FullAD_InGame_PFB.h"

void GAD_Admob::Awake() {
  instance = this;
  // A repeated Awake keeps the players that exist, along with what they have loaded.
  if (!reward_) {
    engine::Debug::Log("Ads: the main network is initialised");
    const double seconds = LocalAdPlayer::VideoSecondsSetting();
    reward_ = std::make_unique<LocalAdPlayer>("main", LocalAdPlayer::OutcomeSetting(kRewardSetting), seconds,
                                              Overlay_Template);
    interstitial_ = std::make_unique<LocalAdPlayer>(
        "interstitial", LocalAdPlayer::OutcomeSetting(kInterstitialSetting), seconds, Overlay_Template);
  }
}

void GAD_Admob::Update() {
  if (reward_) reward_->Pump();
  if (interstitial_) interstitial_->Pump();
}

void GAD_Admob::OnDestroy() {
  reward_.reset();
  interstitial_.reset();
  // Cleared only while it still points here, so another object that has taken the place in its own
  // Awake keeps it.
  if (instance.get() == this) instance = nullptr;
}

bool GAD_Admob::isReady_Reward() const { return reward_ && reward_->IsReady(); }
bool GAD_Admob::isReady_Fullads() const { return interstitial_ && interstitial_->IsReady(); }

void GAD_Admob::Request_REWARD() {
  if (reward_ && !reward_->IsReady()) reward_->Load();
}

void GAD_Admob::Request_FULLAD() {
  if (interstitial_ && !interstitial_->IsReady()) interstitial_->Load();
}

void GAD_Admob::Show_REWARD(IAds::VideoDone done) {
  // Here done hears Unready before this method returns; the load just requested does not lead to a
  // show by itself.
  if (!isReady_Reward()) {
    Request_REWARD();
    if (done) done(VideoResult::Unready);
    return;
  }
  reward_->Show([done = std::move(done)](VideoResult r, std::string error) {
    if (!error.empty()) engine::Debug::Log("Ads: the main network's video failed: " + error);
    if (done) done(r);
  });
}

void GAD_Admob::Show_FULLAD() {
  if (!isReady_Fullads()) return Request_FULLAD();
  engine::Debug::Log("Ads: interstitial shown");
  interstitial_->Show([](VideoResult, std::string error) {
    if (!error.empty()) engine::Debug::Log("Ads: the interstitial failed: " + error);
  });
}

// Unlike Request_REWARD, this loads even when a video is ready.
void GAD_Admob::REQUEST_REWARD_ALWAYS() {
  if (reward_) reward_->Load();
}

void GAD_Admob::VIEW_REWARD_ALWAYS() {
  if (!reward_) return;
  // The component or SendOb may be gone when the video ends, so both are looked up then, and the
  // result is dropped if either is missing.
  engine::Ref<GAD_Admob> self(this);
  reward_->Show([self](VideoResult r, std::string) {
    GAD_Admob* me = self.get();
    engine::GameObject* to = me ? me->SendOb.get() : nullptr;
    if (!to) return;
    // The reward type is read from preferences at the end of the video, not at its start. Results
    // other than Completed and Skipped send no message.
    if (r == VideoResult::Completed)
      to->SendMessage(FullAD_InGame_PFB::kVideoEndMessage,
                      engine::PlayerPrefs::GetInt(FullAD_InGame_PFB::kPrefRewardType, 0));
    else if (r == VideoResult::Skipped)
      to->SendMessage(FullAD_InGame_PFB::kVideoCancelMessage);
  });
}

const engine::MessageTable& GAD_Admob::Messages() const {
  static const engine::MessageTable t{{"REQUEST_REWARD_ALWAYS", &GAD_Admob::REQUEST_REWARD_ALWAYS},
                                      {"VIEW_REWARD_ALWAYS", &GAD_Admob::VIEW_REWARD_ALWAYS}};
  return t;
}
