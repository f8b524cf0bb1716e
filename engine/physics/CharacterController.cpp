#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using physics_detail::SweepHit;
using physics_detail::WorldShape;

int Classify(const Vector3& n) {
  if (n.y > 0.1f) return CollisionFlags_Below;
  if (n.y < -0.1f) return CollisionFlags_Above;
  return CollisionFlags_Sides;
}

// Collide and slide: moves shape.c by up to delta, sliding along what it meets.
// walkable: surfaces at least this flat may be climbed; steeper ones act as walls.
int SlideMove(const CharacterController& self, WorldShape& shape, Vector3 delta, float skin,
              float walkable, bool horizontalOnly) {
  int flags = CollisionFlags_None;
  Vector3 firstNormal{};
  for (int iter = 0; iter < 4; ++iter) {
    const float len = delta.magnitude();
    if (len < 1e-6f) break;
    const SweepHit hit = physics_detail::SweepCollider(self, shape, delta);
    if (!hit.hit) {
      shape.c += delta;
      break;
    }
    Vector3 n = hit.normal;
    flags |= Classify(n);
    // Back off so the gap to the surface stays near the skin width, however glancing.
    const Vector3 dir = delta / len;
    const float into = std::max(0.05f, -Vector3::Dot(dir, n));
    const float travel = std::max(0.0f, hit.t * len - skin / into);
    shape.c += dir * std::min(travel, len);
    delta -= dir * std::min(travel, len);
    if (horizontalOnly && n.y < walkable) {
      // Too steep to walk up: slide as along a wall.
      n.y = 0.0f;
      n = n.sqrMagnitude() > 1e-8f ? n.normalized() : -dir;
    }
    if (iter == 0) {
      firstNormal = n;
      delta -= n * Vector3::Dot(delta, n);
    } else {
      // Wedged between two surfaces: follow their crease.
      Vector3 crease = Vector3::Cross(firstNormal, n);
      if (crease.sqrMagnitude() > 1e-8f) {
        crease.Normalize();
        delta = crease * Vector3::Dot(delta, crease);
      } else {
        delta -= n * Vector3::Dot(delta, n);
      }
    }
    if (horizontalOnly) delta.y = 0.0f;
  }
  return flags;
}

}  // namespace

int CharacterController::Move(const Vector3& motion) {
  if (!isActiveAndEnabled()) return CollisionFlags_None;
  if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
    Debug::LogError("CharacterController.Move: a motion that is not finite is ignored");
    return CollisionFlags_None;
  }
  WorldShape shape;
  if (!physics_detail::Refresh(*this, &shape)) return CollisionFlags_None;
  if (motion.sqrMagnitude() < minMoveDistance * minMoveDistance) return flags_;

  const Vector3 start = shape.c;
  const float skin = std::max(skinWidth, 1e-4f);
  const float walkable = std::cos(Mathf::Clamp(slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);
  const Vector3 horizontal{motion.x, 0.0f, motion.z};
  const bool moving = horizontal.sqrMagnitude() > 1e-12f;
  const float step = (grounded_ && moving && motion.y <= 0.0f) ? std::max(0.0f, stepOffset) : 0.0f;
  int flags = CollisionFlags_None;

  // Up: the rising part of the motion plus the step height.
  const float up = std::max(0.0f, motion.y) + step;
  float raised = 0.0f;
  if (up > 0.0f) {
    const float before = shape.c.y;
    flags |= SlideMove(*this, shape, {0.0f, up, 0.0f}, skin, walkable, false) &
             CollisionFlags_Above;
    raised = shape.c.y - before;
  }
  if (moving) flags |= SlideMove(*this, shape, horizontal, skin, walkable, true);
  // Down: back off the step, then the falling part of the motion.
  const float stepBack = std::min(raised, step);
  const float down = stepBack + std::max(0.0f, -motion.y);
  if (down > 0.0f) {
    const int f = SlideMove(*this, shape, {0.0f, -down, 0.0f}, skin, walkable, false);
    flags |= f;
  }

  const Vector3 moved = shape.c - start;
  Transform& t = transform();
  t.SetPosition(t.position() + moved);
  physics_detail::Refresh(*this);
  flags_ = flags;
  grounded_ = (flags & CollisionFlags_Below) != 0;
  const float dt = Time::deltaTime;
  velocity_ = dt > 0.0f ? moved / dt : Vector3::zero;
  return flags;
}

}  // namespace engine
