#pragma once
// An upright capsule moved only by Move: swept against non-trigger colliders so it slides
// along walls and never passes through them, climbs steps up to stepOffset, and knows
// whether it stands on ground. Triggers see it like any collider.
#include "engine/physics/Collider.h"

namespace engine {

// What the last Move touched.
enum CollisionFlags : int {
  CollisionFlags_None = 0,
  CollisionFlags_Sides = 1,
  CollisionFlags_Above = 2,
  CollisionFlags_Below = 4,
};

class CharacterController : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;        // full height including both caps
  float stepOffset = 0.3f;    // highest ledge climbed without a jump
  float slopeLimit = 45.0f;   // steepest walkable surface, degrees
  float skinWidth = 0.02f;    // gap kept to surfaces
  float minMoveDistance = 0.0f;

  ColliderShape shape() const override { return ColliderShape::Capsule; }

  // Moves by motion (world units) and returns what it touched. Ignored while the
  // component is disabled or its object inactive.
  int Move(const Vector3& motion);

  bool isGrounded() const { return grounded_; }
  int collisionFlags() const { return flags_; }
  // The last Move's displacement over the frame time.
  Vector3 velocity() const { return velocity_; }

  // Physics-world bookkeeping (not for game code).
  bool grounded_ = false;
  int flags_ = CollisionFlags_None;
  Vector3 velocity_{};
};

}  // namespace engine
