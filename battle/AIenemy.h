#pragma once
// AIenemy: the brain of a spawned enemy: picks the nearest player-side target, chases it,
// attacks in a fixed rhythm (wind-up, hit box, recovery), backs off while knocked back and
// gives up (healing fully) when the target runs far away.
#include <string>
#include <string_view>

#include "battle/AIState.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Status;

class AIenemy : public engine::Component {
 public:
  static constexpr std::string_view kRoutineAttack = "Wait_Attack";
  static constexpr std::string_view kParamRun = "run";
  static constexpr std::string_view kParamHurt = "hurt";
  static constexpr std::string_view kStateAttack = "attack";
  static constexpr float kBackOffSpeed = 5.0f;
  static constexpr float kWakeHeight = 4.0f;

  engine::Ref<Status> stat;
  engine::Ref<engine::GameObject> attackPoint;
  std::string bulletPrefab;  // hit box template
  engine::Ref<engine::AudioSource> Audio_Source;
  bool useMecanim = true;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> followTarget;
  float approachDistance = 2.0f;
  float speed = 4.0f;
  float attackCast = 0.3f;
  float attackDelay = 0.5f;
  bool freeze = false;
  float detectRange = 15.0f;
  float lostSight = 100.0f;
  AIState followState = AIState::Idle;
  float distance = 0.0f;
  bool cancelAttack = false;
  bool attacking = false;
  engine::AudioClip attackVoice;
  engine::AudioClip hurtVoice;

  void Start() override;
  void Update() override;

  void FindTarget();
  void Attack();
  void CheckDistance();

 private:
  engine::Routine Wait_Attack();
  void Move(const engine::Vector3& delta);
  void FaceTarget();
  void SetRun(bool on);
  void StepMoving();
  void StepPausing();
  void StepIdle();
};
