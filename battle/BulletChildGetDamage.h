#pragma once
// BulletChildGetDamage: copies a parent hit box's damage and side into a child box.
#include "battle/BulletStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BulletChildGetDamage : public engine::Component {
 public:
  engine::Ref<BulletStatus> master;
  engine::Ref<BulletStatus> child_this;

  void Start() override;
};
