#pragma once
// Tweens: move, scale or fade their object from one value to another over a duration.
// A tween plays while its component is enabled; a Once tween that reaches its end samples
// the end value, disables itself and calls its finish handlers.
#include <functional>
#include <vector>

#include "engine/anim/EventDelegate.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Whatever has an alpha that TweenAlpha can drive (UI widgets and panels implement it).
class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual float tweenAlpha() const = 0;
  virtual void SetTweenAlpha(float alpha) = 0;
};

enum class TweenStyle { Once, Loop, PingPong };

class Tweener : public Component {
 public:
  float duration = 1.0f;
  float delay = 0.0f;
  TweenStyle style = TweenStyle::Once;
  bool ignoreTimeScale = false;  // true: runs on real time (menus while the game is paused)
  std::vector<EventDelegate> onFinished;
  std::function<void()> onFinishedCallback;

  // The tween whose finish handlers are running (null otherwise).
  static Tweener* current();

  float tweenFactor() const { return factor_; }
  bool forward() const { return amountPerDelta() >= 0.0f; }

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  void Toggle();  // reverses the direction and plays
  // Back to the start of the current direction (the delay applies again).
  void ResetToBeginning();
  // Applies the value at factor 0..1 without changing the tween's own progress.
  void Sample(float factor, bool finished);

  void Update() override;
  // Steps by dt seconds at `now` (what Update does with the frame's clock).
  void Advance(float dt, double now);

  // Buttons and animation events play a tween by name.
  const MessageTable& Messages() const override;

 protected:
  virtual void OnUpdate(float factor, bool finished) = 0;

 private:
  float amountPerDelta() const;
  float factor_ = 0.0f;
  float direction_ = 1.0f;
  bool started_ = false;
  double startTime_ = 0.0;
};

class TweenPosition : public Tweener {
 public:
  Vector3 from, to;
  bool worldSpace = false;

 protected:
  void OnUpdate(float f, bool finished) override;
};

class TweenScale : public Tweener {
 public:
  Vector3 from{1, 1, 1}, to{1, 1, 1};

 protected:
  void OnUpdate(float f, bool finished) override;
};

// Drives the AlphaTarget on the same object; without one it logs once and does nothing.
class TweenAlpha : public Tweener {
 public:
  float from = 1.0f, to = 1.0f;
  float value() const;

 protected:
  void OnUpdate(float f, bool finished) override;

 private:
  bool reported_ = false;
};

}  // namespace engine
