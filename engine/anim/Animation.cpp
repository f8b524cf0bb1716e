/*
 * Keeps a list of clip states found by name and moves the playing one forward each frame. Play
 * rewinds every state before it marks one as playing, which is what keeps two clips from running
 * together. LateUpdate passes the frame time to Advance, which wraps looping clips and ends the
 * others.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::AddClip(const AnimationClip& c) {
  if (c.name.empty()) return;
  if (AnimationState* s = GetState(c.name)) {
    // Only the clip data is replaced; speed, time and the playing flag carry on.
    s->clip = c;
    return;
  }
  // Growing the vector may move the states, so a pointer taken from GetState must not be kept
  // across an added clip.
  states_.push_back({c});
}

bool Animation::HasClip(std::string_view n) const {
  for (const AnimationState& s : states_)
    if (s.clip.name == n) return true;
  return false;
}

AnimationState* Animation::GetState(std::string_view n) {
  for (AnimationState& s : states_)
    if (s.clip.name == n) return &s;
  return nullptr;
}

void Animation::Awake() {
  if (clip.name.empty()) return;
  AddClip(clip);
  if (playAutomatically) Play(clip.name);
}

bool Animation::Play(std::string_view n) {
  AnimationState* target = GetState(n);
  if (!target) {
    Debug::LogError("Animation " + (gameObject() ? name() : std::string()) + ": no clip " +
                    std::string(n));
    return false;
  }
  for (AnimationState& s : states_) {
    s.playing = false;
    s.time = 0.0f;
  }
  target->playing = true;
  if (target->speed < 0.0f) target->time = target->clip.length;  // backwards from the end
  return true;
}

bool Animation::Play() {
  if (clip.name.empty()) {
    Debug::LogError("Animation " + (gameObject() ? name() : std::string()) + ": no default clip");
    return false;
  }
  // A clip already registered under this name wins over the data in the clip field.
  if (!HasClip(clip.name)) AddClip(clip);
  return Play(clip.name);
}

void Animation::Stop() {
  for (AnimationState& s : states_) {
    s.playing = false;
    s.time = 0.0f;
  }
}

void Animation::Stop(std::string_view n) {
  if (AnimationState* s = GetState(n)) {
    s->playing = false;
    s->time = 0.0f;
  }
}

bool Animation::IsPlaying(std::string_view n) const {
  for (const AnimationState& s : states_)
    if (s.clip.name == n) return s.playing;
  return false;
}

bool Animation::isPlaying() const {
  for (const AnimationState& s : states_)
    if (s.playing) return true;
  return false;
}

void Animation::Advance(float dt) {
  for (AnimationState& s : states_) {
    if (!s.playing) continue;
    s.time += dt * s.speed;
    // With length 2, time 2.2 wraps to 0.2, and -0.2 on a backward clip becomes 1.8. Zero length
    // skips fmod, which would give NaN.
    if (s.clip.loop) {
      if (s.clip.length > 0.0f) s.time = std::fmod(s.time, s.clip.length);
      if (s.time < 0.0f) s.time += s.clip.length;
    } else if ((s.speed >= 0.0f && s.time >= s.clip.length) || s.time < 0.0f) {
      // The end test above depends on direction: a backward clip starts at its full length, and a
      // step of zero time must not finish it there.
      s.playing = false;
      s.time = 0.0f;
    }
  }
}

void Animation::LateUpdate() { Advance(Time::deltaTime); }

}  // namespace engine
