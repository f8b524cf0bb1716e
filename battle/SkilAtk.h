#pragma once
// SkilAtk: one configured skill slot of the player's cast.
#include <string>

#include "engine/anim/Animation.h"

struct SkilAtk {
  std::string icon;         // sprite name
  std::string skillPrefab;  // hit box template; empty = none
  engine::AnimationClip skillAnimation;  // its name is the animator state
  float skillAnimationSpeed = 1.0f;
  int manaCost = 10;
};
