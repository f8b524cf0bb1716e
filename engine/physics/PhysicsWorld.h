#pragma once
// The collision world behind Physics, colliders and movers: the tracked colliders, the
// broadphase, the fixed step and the sweeps. Internal to the physics module; it names no
// Bullet type, so it can sit beside the public headers.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeMath.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

struct SweepHit {
  bool hit = false;
  float t = 1.0f;  // share of the move done before the contact
  Vector3 normal{};
  Collider* collider = nullptr;
};

void Register(Collider& c);
// callbacks: exits go out for every pair the collider was in (false while tearing down).
void Unregister(Collider& c, bool callbacks);
void RegisterBody(Rigidbody& rb);
void UnregisterBody(Rigidbody& rb);

// Re-reads the collider's shape from its transform; false when the world does not track it.
bool Refresh(Collider& c, WorldShape* out = nullptr);
// Earliest blocking contact of self's shape (as given, at its current place) moved by delta:
// non-trigger colliders of other objects (not self's children) on layers that touch.
SweepHit SweepCollider(const Collider& self, const WorldShape& shape, const Vector3& delta);

void Step(float dt);
void SyncAll();
void ResetWorld();

Vector3 Gravity();
void SetGravity(const Vector3& g);
void SetIgnoreLayers(int a, int b, bool ignore);
bool IgnoresLayers(int a, int b);

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
             int layerMask, bool triggers, const GameObject* ignore);
void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                   int layerMask, bool triggers);
int ColliderCount();

}  // namespace engine::physics_detail
