/*
 * Resets the scale to one, then changes x and y by speed each second, keeping y from going
 * negative.
 */
#include "battle/Slash.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Slash::Awake() { transform().localScale = {1.0f, 1.0f, 1.0f}; }

void Slash::Update() {
  engine::Vector3& s = transform().localScale;
  float dt = engine::Time::deltaTime;
  s.x += speed.x * dt;
  s.y = std::max(0.0f, s.y + speed.y * dt);
  s.z = 1.0f;
}
