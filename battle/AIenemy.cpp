/*
 * Runs an enemy as a small state machine stepped once a frame, with the swing itself in a
 * coroutine. Update refreshes the target, lets a flinch override everything else, then hands over
 * to the step for followState. While a swing runs, freeze keeps the state machine still, and
 * attacking keeps a second swing from starting. When the swing ends, CheckDistance either chains
 * the next one or sends the enemy back to chasing.
 */
#include "battle/AIenemy.h"

#include "battle/BulletStatus.h"
#include "battle/Status.h"
#include "battle/TaggedObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"

namespace {

engine::Vector3 Flat(const engine::Vector3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void AIenemy::Start() {
  engine::GameObject* go = gameObject();
  go->SetTag(BulletStatus::kTagEnemy);
  if (!attackPoint) attackPoint = go;
  stat = go->GetComponent<Status>();
  if (Status* s = stat.get()) {
    animator = s->mainModel_Animator;
    Audio_Source = s->Audio_Source;
    if (hurtVoice) s->hurtVoice = hurtVoice;
  }
  followState = AIState::Idle;
}

// Compares squared distances, which gives the same order without a square root; on a tie the first
// one visited stays. If nothing is found, the previous followTarget is kept.
void AIenemy::FindTarget() {
  const engine::Vector3 me = transform().position();
  engine::GameObject* best = nullptr;
  float bestSq = 0.0f;
  tagged_objects::ForEach(tagged_objects::kPlayer, [&](engine::GameObject* p) {
    const float sq = (p->transform().position() - me).sqrMagnitude();
    if (!best || sq < bestSq) {
      best = p;
      bestSq = sq;
    }
  });
  if (best) followTarget = best;
}

void AIenemy::SetRun(bool on) {
  if (!useMecanim) return;
  if (engine::Animator* a = animator.get(); a && a->HasParameter(kParamRun)) a->SetBool(kParamRun, on);
}

void AIenemy::Move(const engine::Vector3& delta) {
  if (auto* cc = gameObject()->GetComponent<engine::CharacterController>())
    cc->Move(delta);
  else
    transform().SetPosition(transform().position() + delta);
}

void AIenemy::FaceTarget() {
  engine::GameObject* t = followTarget.get();
  if (!t) return;
  const engine::Vector3 me = transform().position();
  const engine::Vector3 to = t->transform().position();
  // Straight above or below the target there is no horizontal direction to face, so the rotation
  // is left alone.
  if (Flat(to - me).sqrMagnitude() <= 1e-8f) return;
  // Using its own height for the look point keeps the enemy upright, turning only around the
  // vertical axis.
  transform().LookAt(engine::Vector3(to.x, me.y, to.z));
}

void AIenemy::Update() {
  Status* s = stat.get();
  if (!s || s->dead) return;
  FindTarget();
  if (useMecanim)
    if (engine::Animator* a = animator.get(); a && a->HasParameter(kParamHurt)) a->SetBool(kParamHurt, s->flinch);
  // Comes before the freeze test, so a hit pushes the enemy back even in mid-swing. cancelAttack
  // outlasts the flinch: a wind-up that ends after the flinch is over still places no hit box.
  if (s->flinch) {
    cancelAttack = true;
    Move(transform().forward() * (-kBackOffSpeed * engine::Time::deltaTime));
    followState = AIState::Moving;
    return;
  }
  if (freeze || s->freeze || !followTarget) return;
  switch (followState) {
    case AIState::Moving: StepMoving(); break;
    case AIState::Pausing: StepPausing(); break;
    case AIState::Idle: StepIdle(); break;
    case AIState::Patrol: break;
  }
}

void AIenemy::StepMoving() {
  Status* s = stat.get();
  engine::GameObject* t = followTarget.get();
  if (!s || !t) return;
  SetRun(true);
  const float d = engine::Vector3::Distance(transform().position(), t->transform().position());
  if (d <= approachDistance) {
    followState = AIState::Pausing;
    // The flat distance used by StepPausing is never longer than the full distance tested here, so
    // that call turns the enemy without undoing Pausing.
    Attack();
    StepPausing();
  } else if (d >= lostSight) {
    // Healing has to come before StepIdle, which wakes any enemy below full health and would
    // restart the chase at once.
    s->health = s->maxHealth;
    SetRun(false);
    followState = AIState::Idle;
    StepIdle();
  } else {
    Move(transform().forward() * (speed * engine::Time::deltaTime * s->Speed_Move));
    FaceTarget();
  }
}

void AIenemy::StepPausing() {
  engine::GameObject* t = followTarget.get();
  if (!t) return;
  SetRun(false);
  FaceTarget();
  distance = Flat(t->transform().position() - transform().position()).magnitude();
  if (distance > approachDistance) followState = AIState::Moving;
}

// With the defaults, a target 10 units away and 3 up wakes the enemy, while one 5 up does not. A
// wounded enemy wakes at any distance or height.
void AIenemy::StepIdle() {
  Status* s = stat.get();
  engine::GameObject* t = followTarget.get();
  if (!s || !t) return;
  const engine::Vector3 me = transform().position();
  const engine::Vector3 to = t->transform().position();
  distance = Flat(to - me).magnitude();
  const float dy = to.y - me.y;
  if ((distance < detectRange && dy <= kWakeHeight && dy >= -kWakeHeight) || s->health < s->maxHealth)
    followState = AIState::Moving;
}

void AIenemy::Attack() {
  Status* s = stat.get();
  if (!s || s->flinch || s->freeze || freeze || attacking) return;
  StartCoroutine(kRoutineAttack, Wait_Attack());
}

// With the defaults and a Speed_Attack of 1, the hit box appears after 0.3 s and control returns
// 0.5 s later. Speed_Attack multiplies the recovery wait, so 2 makes it 1 s; the wind-up is
// unaffected.
engine::Routine AIenemy::Wait_Attack() {
  cancelAttack = false;
  freeze = true;
  attacking = true;
  if (useMecanim)
    if (engine::Animator* a = animator.get()) a->Play(kStateAttack);
  co_await engine::WaitForSeconds(attackCast);

  Status* s = stat.get();
  if (!s) co_return;
  // Still flinching when the wind-up ends: the swing is dropped without recovery, and both flags
  // must be released or the enemy could neither move nor attack again.
  if (s->flinch) {
    freeze = false;
    attacking = false;
    co_return;
  }
  if (!cancelAttack) {
    if (attackVoice)
      if (engine::AudioSource* src = Audio_Source.get()) src->PlayOneShot(attackVoice);
    if (!bulletPrefab.empty()) {
      if (engine::GameObject* box = engine::Instantiate(bulletPrefab)) {
        engine::GameObject* at = attackPoint.get();
        const engine::Transform& where = at ? at->transform() : transform();
        box->transform().SetPosition(where.position());
        box->transform().SetRotation(where.rotation());
        if (auto* bs = box->GetComponent<BulletStatus>())
          bs->Setting_Damage(s->atk, std::string(BulletStatus::kTagEnemy), gameObject());
      }
    }
  }
  const float factor = s->Speed_Attack;
  co_await engine::WaitForSeconds(attackDelay * factor);
  freeze = false;
  attacking = false;
  // Must follow the two resets, because Attack refuses to start while either flag is set.
  CheckDistance();
}

void AIenemy::CheckDistance() {
  if (engine::GameObject* t = followTarget.get()) {
    const float d = engine::Vector3::Distance(transform().position(), t->transform().position());
    if (d <= approachDistance) {
      FaceTarget();
      Attack();
    } else {
      followState = AIState::Moving;
      SetRun(true);
    }
  } else {
    SetRun(false);
    followState = AIState::Idle;
  }
}
