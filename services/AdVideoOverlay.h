#pragma once
// AdVideoOverlay: a video ad "playing" on screen: it covers the screen for its length of game
// time, holds the modal lock meanwhile, and gives the lock back before it says how it ended.
#include <functional>

#include "core/IAds.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class AdVideoOverlay : public engine::Component {
 public:
  // The seconds-left label (template value; may be absent).
  engine::Ref<engine::UILabel> Label_Time;

  // Plays for seconds and then ends with result, told to done once.
  void Play(double seconds, VideoResult result, std::function<void(VideoResult)> done);

  // A video is on screen now; a second one waits its turn (it is refused).
  static bool AnyPlaying() { return playingCount_ > 0; }

  void Update() override;
  void OnDestroy() override;

 private:
  void Finish(VideoResult result);

  double left_ = 0.0;
  VideoResult result_ = VideoResult::Completed;
  std::function<void(VideoResult)> done_;
  bool playing_ = false;
  // Videos playing now and the lock as it was before the first: the last to end gives it back.
  static inline int playingCount_ = 0;
  static inline bool lockBefore_ = true;
  int shownSeconds_ = -1;
};
