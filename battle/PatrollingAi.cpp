/*
 * Alternates an enemy between standing and walking while its AI is idle. walkState and timer hold
 * the phase; when the AI leaves Idle, Update returns early and both stay frozen until it comes
 * back.
 */
#include "battle/PatrollingAi.h"

#include "battle/AIenemy.h"
#include "battle/Status.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"

void PatrollingAi::Start() { ai_ = gameObject()->GetComponent<AIenemy>(); }

void PatrollingAi::SetRun(bool on) {
  AIenemy* ai = ai_.get();
  if (!ai || !ai->useMecanim) return;
  // Looked up on first use and kept; Status is the fallback when the AI has no animator.
  if (!animator_) {
    animator_ = ai->animator;
    if (!animator_)
      if (Status* s = gameObject()->GetComponent<Status>()) animator_ = s->mainModel_Animator;
  }
  if (engine::Animator* a = animator_.get(); a && a->HasParameter(AIenemy::kParamRun))
    a->SetBool(AIenemy::kParamRun, on);
}

void PatrollingAi::Update() {
  AIenemy* ai = ai_.get();
  if (!ai || ai->followState != AIState::Idle) return;
  const float dt = engine::Time::deltaTime;
  if (walkState == 1) {
    const engine::Vector3 step = transform().forward() * (speed * dt);
    if (auto* cc = gameObject()->GetComponent<engine::CharacterController>())
      cc->Move(step);
    else
      transform().SetPosition(transform().position() + step);
  }
  if (walkState == 0 && timer >= idleDuration) {
    const engine::Vector3 e = transform().eulerAngles();
    // The heading alone changes; pitch and roll are kept.
    transform().SetEulerAngles({e.x, static_cast<float>(engine::Random::Range(0, 360)), e.z});
    SetRun(true);
    timer = 0.0f;
    walkState = 1;
  } else if (walkState == 1 && timer >= moveDuration) {
    SetRun(false);
    timer = 0.0f;
    walkState = 0;
  }
  // Added after the checks, so the frame that switches phase already counts toward the new one.
  timer += dt;
}
