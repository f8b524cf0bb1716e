/*
 * Plays for the user while ALPHAGOMODE is on. Each Update picks the nearest enemy, and
 * CheckAutoMove then decides in a fixed order: the user's stick wins, an enemy in range is
 * attacked, and otherwise the player walks towards it. Walking is expressed only through the
 * shared X_MOVE and Y_MOVE, which also serve as the heading the next frame turns from. Two timers
 * carry state between frames: one measures standing still, the other holds an escape direction.
 */
#include "battle/Custom_Auto.h"

#include "battle/AttackTrigger.h"
#include "battle/GameScript.h"
#include "battle/TaggedObjects.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

constexpr std::string_view kTagPlayer = "Player";
constexpr std::string_view kTagEnemy = "Enemy";
constexpr std::string_view kStickMarker = "POS_JOY";

// Takes a direction on the ground plane; Y_MOVE carries the world z part.
void Steer(float x, float z) {
  GameScript::X_MOVE = x;
  GameScript::Y_MOVE = z;
}

}  // namespace

void Custom_Auto::Start() {
  if (!player) player = engine::FindWithTag(kTagPlayer);
  if (!joyStick_New) joyStick_New = engine::Find(kStickMarker);
}

void Custom_Auto::Update() {
  GameScript* run = GameScript::instance.get();
  if (!run || !run->ALPHAGOMODE) return;
  engine::GameObject* me = player.get();
  if (!me) return;

  const engine::Vector3 at = me->transform().position();
  engine::GameObject* nearest = nullptr;
  float best = 0.0f;
  tagged_objects::ForEach(tagged_objects::kEnemy, [&](engine::GameObject* e) {
    // Squared distances order the enemies just as true distances would, without a root for each
    // one.
    const float d = (e->transform().position() - at).sqrMagnitude();
    if (!nearest || d < best) {
      nearest = e;
      best = d;
    }
  });
  if (!nearest) {
    Steer(0.0f, 0.0f);
    return;
  }
  followTarget = nearest;
  CheckAutoMove();
}

engine::Vector2 Custom_Auto::StickVector() const {
  engine::GameObject* marker = joyStick_New.get();
  if (!marker) return {0.0f, 0.0f};
  const engine::Vector3 p = marker->transform().localPosition;
  return {p.x, p.y};
}

// Trigger colliders are ignored, so projectile boxes, which BulletShot turns into triggers, do not
// count as obstacles.
bool Custom_Auto::Blocked(engine::Vector3 origin, engine::Vector3 dir, float dist) const {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, dir, hit, dist, engine::Physics::DefaultRaycastLayers,
                                engine::QueryTriggerInteraction::Ignore, player.get())) {
    return false;
  }
  // Enemies do not block: the player walks into packs rather than around them.
  return !(hit.collider && hit.collider->CompareTag(kTagEnemy));
}

void Custom_Auto::CheckAutoMove() {
  GameScript* run = GameScript::instance.get();
  engine::GameObject* me = player.get();
  if (!run || !me) return;

  const engine::Vector2 stick = StickVector();
  vec3_joy = {stick.x, stick.y, 0.0f};
  // With the stick in use, X_MOVE and Y_MOVE are not written here. Clearing the timers keeps an
  // old escape from resuming once the stick is released.
  if (stick.x != 0.0f || stick.y != 0.0f) {
    bool_joy_move = true;
    run->ALPHAGO_ATTACKING = false;
    stuckTimer = 0.0f;
    escapeTimer = 0.0f;
    return;
  }
  bool_joy_move = false;

  engine::GameObject* target = followTarget.get();
  if (!target) {
    run->ALPHAGO_ATTACKING = false;
    Steer(0.0f, 0.0f);
    return;
  }
  const engine::Vector3 pos = me->transform().position();
  const engine::Vector3 tpos = target->transform().position();
  // This distance includes height, while the walking direction below is flattened to the ground.
  if (engine::Vector3::Distance(pos, tpos) <= kAttackRange) {
    run->ALPHAGO_ATTACKING = true;
    stuckTimer = 0.0f;
    escapeTimer = 0.0f;
    Steer(0.0f, 0.0f);
    Attack_Player();
    return;
  }
  run->ALPHAGO_ATTACKING = false;

  engine::Vector3 dir = tpos - pos;
  dir.y = 0.0f;
  // The enemy is almost straight above or below, so there is no usable direction to normalize.
  if (dir.sqrMagnitude() < 0.001f) {
    Steer(0.0f, 0.0f);
    return;
  }
  dir = dir.normalized();

  engine::Vector3 cur{GameScript::X_MOVE, 0.0f, GameScript::Y_MOVE};
  // From a standstill the turn starts already facing the enemy, since a heading near zero cannot
  // be normalized.
  if (cur.sqrMagnitude() < 0.01f) cur = dir;
  cur = cur.normalized();

  // Quarter turns on the ground: facing (0, 0, 1), right is (1, 0, 0) and left is (-1, 0, 0).
  const engine::Vector3 right = engine::Vector3{dir.z, 0.0f, -dir.x}.normalized();
  const engine::Vector3 left = engine::Vector3{-dir.z, 0.0f, dir.x}.normalized();
  const engine::Vector3 back = -dir;
  // The rays start half a unit above the player's position so that they do not run along the
  // floor.
  const engine::Vector3 origin = pos + engine::Vector3{0.0f, 0.5f, 0.0f};

  engine::Vector3 desired = dir;
  // During an escape the obstacle and stuck checks are skipped; otherwise the route could flip
  // back towards the obstacle on the next frame.
  if (escapeTimer > 0.0f) {
    escapeTimer -= engine::Time::deltaTime;
    desired = escapeDir;
  } else {
    if (Blocked(origin, dir, frontCheckDistance)) {
      const bool rightBlocked = Blocked(origin, right, sideCheckDistance);
      const bool leftBlocked = Blocked(origin, left, sideCheckDistance);
      // With the front blocked, a single free side is taken, and with both sides blocked the
      // player backs away.
      if (!rightBlocked && leftBlocked) {
        desired = right;
      } else if (rightBlocked && !leftBlocked) {
        desired = left;
      } else if (!rightBlocked && !leftBlocked) {
        const float dr = (pos + right - tpos).sqrMagnitude();
        const float dl = (pos + left - tpos).sqrMagnitude();
        desired = dr < dl ? right : left;
      } else {
        desired = back;
      }
    }

    // Only unbroken standstill counts: one frame with a move of 0.01 or more sets the timer back
    // to 0.
    if ((pos - lastAutoPosition).magnitude() < 0.01f) {
      stuckTimer += engine::Time::deltaTime;
    } else {
      stuckTimer = 0.0f;
    }
    lastAutoPosition = pos;

    if (stuckTimer >= stuckCheckTime) {
      const bool rightBlocked = Blocked(origin, right, sideCheckDistance);
      const bool leftBlocked = Blocked(origin, left, sideCheckDistance);
      if (!rightBlocked && leftBlocked) {
        escapeDir = right;
        // The flag is true after an escape to the right, so it marks left as the side due next.
        // When both sides are free, escapes therefore alternate instead of repeating one that may
        // have failed.
        lastEscapeLeft = true;
      } else if (rightBlocked && !leftBlocked) {
        escapeDir = left;
        lastEscapeLeft = false;
      } else if (rightBlocked && leftBlocked) {
        escapeDir = back;
      } else if (lastEscapeLeft) {
        escapeDir = left;
        lastEscapeLeft = false;
      } else {
        escapeDir = right;
        lastEscapeLeft = true;
      }
      stuckTimer = 0.0f;
      escapeTimer = escapeTime;
      // The escape direction applies at once, and the return skips the gradual turn below, which
      // would first keep part of the blocked heading.
      Steer(escapeDir.x, escapeDir.z);
      return;
    }
  }

  // Blends the headings and restores length 1, so turning does not slow the walk: halfway from (1,
  // 0, 0) to (0, 0, 1) gives about (0.71, 0, 0.71).
  const engine::Vector3 v = engine::Vector3::Lerp(cur, desired, turnSpeed * engine::Time::deltaTime).normalized();
  Steer(v.x, v.z);
}

void Custom_Auto::Attack_Player() {
  engine::GameObject* me = player.get();
  engine::GameObject* target = followTarget.get();
  if (!me || !target) return;
  engine::Vector3 look = target->transform().position();
  // Levels the aim so the player turns without tilting. The length check below skips the turn when
  // both stand on the same spot and no direction exists.
  look.y = me->transform().position().y;
  if ((look - me->transform().position()).sqrMagnitude() > 0.0f) me->transform().LookAt(look);
  AttackTrigger* trigger = me->GetComponent<AttackTrigger>();
  if (!trigger) {
    // The run's reference serves as a fallback when the player object itself carries no trigger
    // component.
    if (GameScript* run = GameScript::instance.get()) trigger = run->Player_AttackTrigger.get();
  }
  if (trigger) trigger->TriggerAttack();
}
