#pragma once
// BulletShot: flies a projectile hit box in a straight line for its lifetime and stops it
// at walls.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

class BulletShot : public engine::Component {
 public:
  bool Bool_Range = false;  // "Wall_Range" also stops it
  float Speed = 20.0f;
  engine::Vector3 relativeDirection = engine::Vector3::forward;  // in the box's own frame
  float duration = 1.0f;
  std::string hitEffect;  // taken from the BulletStatus of the same object at start

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
