#pragma once
// LockOn: the settings and the result of turning the player toward the nearest enemy.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

struct LockOn {
  bool enable = true;
  float radius = 5.0f;       // of the search sphere
  float lockOnRange = 4.0f;  // how far ahead of the player the sphere sits
  engine::Ref<engine::GameObject> lockTarget;
  engine::Ref<engine::GameObject> target;
};
