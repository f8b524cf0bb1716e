/*
 * Drives a factor between 0 and 1 from the frame clock and hands it to OnUpdate, where each tween
 * turns it into a position, scale or alpha. Update picks scaled or real time and Advance does the
 * stepping, so the same logic can be run with a given clock. Direction is a sign kept apart from
 * the factor, which lets a tween reverse from where it stands.
 */
#include "engine/anim/Tween.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Tweener* g_current = nullptr;

AlphaTarget* FindAlphaTarget(GameObject* go) {
  if (!go) return nullptr;
  for (auto& c : go->components())
    if (auto* a = dynamic_cast<AlphaTarget*>(c.get()); a && !c->IsDestroyed()) return a;
  return nullptr;
}
}  // namespace

Tweener* Tweener::current() { return g_current; }

float Tweener::amountPerDelta() const {
  if (!(duration > 0.0f)) return 1000.0f * direction_;  // no duration: done on the first step
  return direction_ / duration;
}

void Tweener::Play(bool fwd) {
  direction_ = fwd ? 1.0f : -1.0f;
  SetEnabled(true);
}

void Tweener::Toggle() { Play(!forward()); }

// Clearing started_ makes the next Advance set a new start time, delay included. The enabled flag
// is untouched, so a finished tween also needs Play.
void Tweener::ResetToBeginning() {
  started_ = false;
  factor_ = forward() ? 0.0f : 1.0f;
  Sample(factor_, false);
}

void Tweener::Sample(float f, bool finished) { OnUpdate(Clamp01(f), finished); }

void Tweener::Update() {
  if (ignoreTimeScale) Advance(Time::unscaledDeltaTime, Time::unscaledTime);
  else Advance(Time::deltaTime, Time::time);
}

void Tweener::Advance(float dt, double now) {
  if (!started_) {
    started_ = true;
    startTime_ = now + delay;
  }
  if (now < startTime_) return;
  factor_ += amountPerDelta() * dt;
  if (style == TweenStyle::Loop) {
    // Dropping the whole part keeps the overshoot: 2.3 becomes 0.3, and below, -0.2 becomes 0.8.
    if (factor_ > 1.0f) factor_ -= std::floor(factor_);
    if (factor_ < 0.0f) factor_ -= std::floor(factor_);
  } else if (style == TweenStyle::PingPong) {
    if (factor_ > 1.0f) {
      // Overshoot is reflected: 1.25 turns into 0.75, now heading down.
      factor_ = 1.0f - (factor_ - std::floor(factor_));
      direction_ = -direction_;
    } else if (factor_ < 0.0f) {
      factor_ = -factor_;
      factor_ -= std::floor(factor_);
      direction_ = -direction_;
    }
  }
  const bool done = style == TweenStyle::Once &&
                    ((forward() && factor_ >= 1.0f) || (!forward() && factor_ <= 0.0f));
  if (!done) {
    Sample(factor_, false);
    return;
  }
  factor_ = Clamp01(factor_);
  Sample(factor_, true);
  // Disabling comes before the handlers, so one that calls Play leaves the tween running.
  SetEnabled(false);
  // The previous tween is put back afterwards, as a handler may finish another tween inside this
  // one.
  Tweener* previous = g_current;
  g_current = this;
  // A handler may destroy this tween; the reference then tests false and the callback member is
  // not touched.
  Ref<Tweener> self(this);
  InvokeAll(onFinished, gameObject());
  if (self && onFinishedCallback) {
    auto cb = onFinishedCallback;  // the callback may replace itself
    cb();
  }
  g_current = previous;
}

void TweenPosition::OnUpdate(float f, bool) {
  const Vector3 v = Vector3::LerpUnclamped(from, to, f);
  if (worldSpace) transform().SetPosition(v);
  else transform().localPosition = v;
}

void TweenScale::OnUpdate(float f, bool) {
  transform().localScale = Vector3::LerpUnclamped(from, to, f);
}

float TweenAlpha::value() const {
  AlphaTarget* a = FindAlphaTarget(gameObject());
  return a ? a->tweenAlpha() : 1.0f;
}

void TweenAlpha::OnUpdate(float f, bool) {
  AlphaTarget* a = FindAlphaTarget(gameObject());
  if (!a) {
    if (!reported_) Debug::LogError("TweenAlpha on " + name() + ": nothing on the object has an alpha");
    reported_ = true;
    return;
  }
  a->SetTweenAlpha(from + (to - from) * f);
}

const MessageTable& Tweener::Messages() const {
  static const MessageTable t{{"PlayForward", &Tweener::PlayForward},
                              {"PlayReverse", &Tweener::PlayReverse},
                              {"Toggle", &Tweener::Toggle},
                              {"ResetToBeginning", &Tweener::ResetToBeginning}};
  return t;
}

}  // namespace engine
