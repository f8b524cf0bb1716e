#pragma once
// Legacy clip player: clips by name, one plays at a time. Steps in LateUpdate on scaled time.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds
  bool loop = false;
};

// The run-time state of one clip on a player (its speed is kept between plays).
struct AnimationState {
  AnimationClip clip;
  float speed = 1.0f;
  float time = 0.0f;
  bool playing = false;
  const std::string& name() const { return clip.name; }
};

class Animation : public Component {
 public:
  // The clip played by playAutomatically when the object wakes.
  AnimationClip clip;
  bool playAutomatically = false;

  void AddClip(const AnimationClip& c);  // replaces a clip of the same name
  bool HasClip(std::string_view name) const;
  // Null when there is no clip of that name.
  AnimationState* GetState(std::string_view name);
  AnimationState* operator[](std::string_view name) { return GetState(name); }

  // Plays the clip from its start and stops every other one; false (logged) when unknown.
  bool Play(std::string_view name);
  bool Play();  // the default clip
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  void Awake() override;
  void LateUpdate() override;
  void Advance(float dt);

 private:
  std::vector<AnimationState> states_;
};

}  // namespace engine
