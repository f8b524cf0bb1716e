#pragma once
// Closed-form tests for the shapes the world holds (upright capsules, spheres, boxes).
// Internal to the physics module; cases with no closed form here fall back to GJK.
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine::physics_detail {

// A collider's shape in world space at the last sync.
struct WorldShape {
  ColliderShape kind = ColliderShape::Sphere;
  Vector3 c{};                    // centre
  Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box axes (unit)
  Vector3 half{};                 // box half extents
  float radius = 0.0f;            // sphere and capsule
  float halfSeg = 0.0f;           // capsule: half the straight part (0 for a sphere)
  bool upright = true;            // box: its local y is world y
  Vector3 aabbMin{}, aabbMax{};
};

enum class Result { No = 0, Yes = 1, Fallback = -1 };

void ComputeAabb(WorldShape& s);
bool IsRound(const WorldShape& s);  // sphere or capsule

// Whether two shapes intersect (touching counts).
Result Overlap(const WorldShape& a, const WorldShape& b);

// Ray o + t*d, t in [0, tmax]; a shape the ray starts inside is not hit.
bool RayCast(const WorldShape& s, const Vector3& o, const Vector3& d, float tmax, float& t,
             Vector3& normal);

// An upright round mover (centre p, radius r, half segment h) swept by d against target,
// t in [0, 1]. Starting inside: a hit at t = 0 when d points into the target, else none.
// normal points from the target toward the mover.
Result Sweep(const Vector3& p, float r, float h, const Vector3& d, const WorldShape& target,
             float& t, Vector3& normal);

}  // namespace engine::physics_detail
