#pragma once
// Item_AddForce: throws a new pickup into the air when it starts and lets it come to rest on
// the ground under it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

class Item_AddForce : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> Rig;
  float Speed_X = 0.0f, Speed_Y = 0.0f, Speed_Z = 0.0f;
  bool Random_Add = false;
  engine::Vector3 Add_Vec3{};

  void Start() override;
  void LateUpdate() override;

  bool Landed() const { return landed_; }

 private:
  engine::Rigidbody* Body();
  engine::Vector3 last_{};
  bool hasLast_ = false;
  bool landed_ = false;
};
