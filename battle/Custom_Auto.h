#pragma once
// Custom_Auto: plays the battle while auto-play is on. Picks the nearest enemy, attacks it
// within reach, otherwise steers toward it around obstacles and escapes when stuck. It only
// writes the steering vector of the run; the mover and the animation read it.
#include "battle/AIState_Player.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Custom_Auto : public engine::Component {
 public:
  static constexpr float kAttackRange = 3.0f;

  AIState_Player followState = AIState_Player::Idle;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> followTarget;
  engine::Ref<engine::GameObject> joyStick_New;
  engine::Vector3 vec3_joy{};
  bool bool_joy_move = false;
  engine::Vector3 lastAutoPosition{};
  float stuckTimer = 0.0f;
  float escapeTimer = 0.0f;
  engine::Vector3 escapeDir{};
  bool lastEscapeLeft = false;
  float stuckCheckTime = 0.6f;
  float escapeTime = 1.0f;
  float turnSpeed = 2.0f;
  float frontCheckDistance = 1.2f;
  float sideCheckDistance = 1.2f;

  void Start() override;
  void Update() override;

  void CheckAutoMove();
  void Attack_Player();
  // The stick's vector (x, y); zero when there is no stick marker.
  engine::Vector2 StickVector() const;
  // Whether a ray from origin along dir over dist hits a collider not tagged "Enemy".
  bool Blocked(engine::Vector3 origin, engine::Vector3 dir, float dist) const;
};
