#include "services/LocalAdPlayer.h"

#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/prefs/Settings.h"
#include "engine/ui/UIRoot.h"
#include "services/AdVideoOverlay.h"

LocalAdPlayer::Outcome LocalAdPlayer::OutcomeSetting(std::string_view key) {
  const std::string v = engine::Settings::GetString(key, "complete");
  if (v == "complete") return Outcome::Complete;
  if (v == "skip") return Outcome::Skip;
  if (v == "unready") return Outcome::Unready;
  if (v == "fail") return Outcome::Fail;
  engine::Debug::LogError("Ads: \"" + std::string(key) + "\" is \"" + v +
                          "\", not complete, skip, unready or fail; using complete");
  return Outcome::Complete;
}

double LocalAdPlayer::VideoSecondsSetting() {
  int ms = engine::Settings::GetInt(kVideoMsSetting, kDefaultVideoMs);
  if (ms < 0 || ms > 600000) {
    engine::Debug::LogError("Ads: \"ads_video_ms\" must be 0 to 600000; using " + std::to_string(kDefaultVideoMs));
    ms = kDefaultVideoMs;
  }
  return ms / 1000.0;
}

LocalAdPlayer::LocalAdPlayer(std::string label, Outcome outcome, double seconds, std::string overlayTemplate)
    : label_(std::move(label)), outcome_(outcome), seconds_(seconds), overlayTemplate_(std::move(overlayTemplate)) {}

void LocalAdPlayer::Load(std::function<void(bool, std::string)> done) {
  if (loaded_) {
    if (done) due_.push_back([done] { done(true, ""); });
    return;
  }
  loading_ = true;
  due_.push_back([this, done = std::move(done)] {
    loading_ = false;
    const bool ok = outcome_ != Outcome::Unready;
    loaded_ = ok;
    if (done) done(ok, ok ? "" : "NO_FILL - no ad to show");
  });
}

void LocalAdPlayer::Pump() {
  std::vector<std::function<void()>> now;
  now.swap(due_);
  for (auto& f : now) f();
}

engine::GameObject* LocalAdPlayer::MakeOverlay() const {
  engine::GameObject* parent = nullptr;
  if (engine::UIRoot* root = engine::UIRoot::First()) parent = root->gameObject();
  engine::GameObject* go = nullptr;
  if (!overlayTemplate_.empty() && parent) go = engine::Instantiate(overlayTemplate_, parent);
  if (!go) go = engine::GameObject::Create("AD_VIDEO_" + label_, parent);
  return go;
}

void LocalAdPlayer::Show(std::function<void(VideoResult, std::string)> done) {
  if (!loaded_) {
    due_.push_back([done = std::move(done)] {
      if (done) done(VideoResult::Unready, "NOT_READY - no ad loaded");
    });
    return;
  }
  loaded_ = false;  // a unit plays once
  if (outcome_ == Outcome::Fail) {
    due_.push_back([done = std::move(done)] {
      if (done) done(VideoResult::Failed, "INTERNAL_ERROR - the video could not play");
    });
    return;
  }
  engine::Debug::Log("Ads: " + label_ + " video playing");
  engine::GameObject* go = MakeOverlay();
  AdVideoOverlay* overlay = go->GetComponent<AdVideoOverlay>();
  if (!overlay) overlay = go->AddComponent<AdVideoOverlay>();
  // A skipping viewer closes the video halfway.
  const bool skip = outcome_ == Outcome::Skip;
  overlay->Play(skip ? seconds_ / 2 : seconds_, skip ? VideoResult::Skipped : VideoResult::Completed,
                [done = std::move(done)](VideoResult r) {
                  if (done) done(r, "");
                });
}
