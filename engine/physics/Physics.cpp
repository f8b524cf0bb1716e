/*
 * Public front of the physics world: apart from RaycastHit::transform, the calls pass their
 * arguments on to physics_detail, which holds all the state. The registered reset clears that
 * world first and then hooks Simulate into the engine frame. The queries turn the trigger option
 * into a bool, and both overlap calls take one path, through a vector that the world fills.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Transform* RaycastHit::transform() const {
  // A default hit has no collider, and a collider may have no object; both give null instead of a
  // dereference.
  return collider && collider->gameObject() ? &collider->transform() : nullptr;
}

void Physics::Install() {
  Engine::SetPhysicsHook([](float dt) { Physics::Simulate(dt); });
}

void Physics::Reset() { physics_detail::ResetWorld(); }

// Engine::Init drops every hook: the physics reset puts a fresh world back and hooks its step
// into the frame again, so no session or fixture can forget it.
ENGINE_REGISTER_RESET("physics", [] {
  Physics::Reset();
  Physics::Install();
});
void Physics::Simulate(float dt) { physics_detail::Step(dt); }
void Physics::SyncTransforms() { physics_detail::SyncAll(); }

Vector3 Physics::gravity() { return physics_detail::Gravity(); }
void Physics::SetGravity(const Vector3& g) { physics_detail::SetGravity(g); }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  physics_detail::SetIgnoreLayers(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) { return physics_detail::IgnoresLayers(a, b); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                      const GameObject* ignore) {
  // Cleared first, so a miss leaves no collider or distance from an earlier call.
  hit = RaycastHit{};
  return physics_detail::Raycast(origin, direction, &hit, maxDistance, layerMask,
                                 triggers == QueryTriggerInteraction::Collide, ignore);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers, const GameObject* ignore) {
  // The null hit pointer tells the world query that only the yes or no answer is wanted.
  return physics_detail::Raycast(origin, direction, nullptr, maxDistance, layerMask,
                                 triggers == QueryTriggerInteraction::Collide, ignore);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  OverlapSphereNonAlloc(center, radius, out, layerMask, triggers);
  return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius,
                                   std::vector<Collider*>& results, int layerMask,
                                   QueryTriggerInteraction triggers) {
  // Empties results even when it rejects the input, so the count below covers this query alone.
  physics_detail::OverlapSphere(center, radius, results, layerMask,
                                triggers == QueryTriggerInteraction::Collide);
  return static_cast<int>(results.size());
}

int Physics::colliderCount() { return physics_detail::ColliderCount(); }

}  // namespace engine
