#pragma once
// World queries and settings of the collision world. The world steps at the engine's fixed
// 1/60 s (Install hooks it into the frame); trigger callbacks run inside the step.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point{};
  Vector3 normal{};
  float distance = 0.0f;
  Transform* transform() const;  // the hit collider's transform (null when nothing was hit)
};

// Whether a query reports triggers.
enum class QueryTriggerInteraction { Ignore, Collide };

class Physics {
 public:
  static constexpr int AllLayers = ~0;
  static constexpr int IgnoreRaycastLayer = 2;  // objects on this layer are skipped by rays
  static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

  // Hooks the fixed step into the engine frame. Engine::Init does it (with Reset) through
  // the module's registered reset; calling it again is harmless.
  static void Install();
  // Forgets every tracked collider, the layer matrix and gravity (no callbacks).
  static void Reset();
  // One fixed step: sync colliders to their transforms, move rigid bodies, then trigger
  // enter/stay/exit. The engine hook calls it; tests may call it directly.
  static void Simulate(float dt);
  // Pushes moved transforms into the world now (queries otherwise see the last step).
  static void SyncTransforms();

  static Vector3 gravity();
  static void SetGravity(const Vector3& g);

  // Layer pairs that never touch (neither blocking nor triggers); layers 0..31.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // First non-trigger collider along the ray within maxDistance; a collider the ray starts
  // inside is not hit. ignore: colliders on that object and its children are skipped.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore,
                      const GameObject* ignore = nullptr);
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore,
                      const GameObject* ignore = nullptr);

  // Colliders touching the sphere, in creation order (stable, so "first found" is defined).
  static std::vector<Collider*> OverlapSphere(
      const Vector3& center, float radius, int layerMask = AllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // The same into a caller's vector (cleared first), for per-frame use without allocation.
  static int OverlapSphereNonAlloc(const Vector3& center, float radius,
                                   std::vector<Collider*>& results, int layerMask = AllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

  // Number of colliders the world tracks (tests, bench).
  static int colliderCount();
};

}  // namespace engine
