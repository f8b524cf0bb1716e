#pragma once
// PatrollingAi: makes an idle enemy wander: stand, turn to a random heading, walk, stand.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AIenemy;

class PatrollingAi : public engine::Component {
 public:
  float speed = 4.0f;
  float idleDuration = 2.0f;
  float moveDuration = 3.0f;
  int walkState = 0;  // 0 standing, 1 walking
  float timer = 0.0f;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<AIenemy> ai_;
  engine::Ref<engine::Animator> animator_;
  void SetRun(bool on);
};
