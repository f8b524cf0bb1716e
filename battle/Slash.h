#pragma once
// Slash: a slash effect that widens and shrinks over time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Slash : public engine::Component {
 public:
  engine::Vector3 speed{1.0f, 1.0f, 1.0f};
  void Awake() override;
  void Update() override;
};
