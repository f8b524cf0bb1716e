#include "services/AdVideoOverlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/State_Main.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void AdVideoOverlay::Play(double seconds, VideoResult result, std::function<void(VideoResult)> done) {
  left_ = seconds;
  result_ = result;
  done_ = std::move(done);
  playing_ = true;
  if (State_Main* s = State_Main::instance.get()) {
    if (playingCount_ == 0) lockBefore_ = s->UI_ACTIVE;
    s->UI_ACTIVE = false;
  }
  ++playingCount_;
  // Ends on a later frame, never inside the call that started it.
  shownSeconds_ = static_cast<int>(std::ceil(seconds > 0.0 ? seconds : 0.0));
  engine::SetText(Label_Time, std::to_string(shownSeconds_));
}

void AdVideoOverlay::Update() {
  if (!playing_) return;
  const int seconds = static_cast<int>(std::ceil(left_ > 0.0 ? left_ : 0.0));
  if (seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    engine::SetText(Label_Time, std::to_string(seconds));
  }
  if (left_ <= 0.0) return Finish(result_);
  // Real frame time: a video plays on while a battle is paused.
  left_ -= engine::Time::unscaledDeltaTime;
}

void AdVideoOverlay::Finish(VideoResult result) {
  if (!playing_) return;
  playing_ = false;
  // The lock is the player's again before any reward is paid or any popup opens.
  if (--playingCount_ <= 0) {
    playingCount_ = 0;
    if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = lockBefore_;
  }
  auto done = std::move(done_);
  done_ = {};
  engine::Destroy(gameObject());
  if (done) done(result);
}

void AdVideoOverlay::OnDestroy() {
  // Taken away mid-play (a scene load): nothing was watched.
  Finish(VideoResult::Failed);
}
