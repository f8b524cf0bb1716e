#pragma once
// Base of every collision shape on an object. The physics world tracks it while it is
// enabled and its object is active; its shape follows the object's world transform.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;

// Which shape a collider is; the controller is an upright capsule.
enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger reports enter/stay/exit and never blocks moves, rays or sphere queries.
  bool isTrigger = false;
  // Shape offset in the object's local space (scaled and rotated with it).
  Vector3 center{};

  virtual ColliderShape shape() const = 0;

  // The object's tag and layer; read live, so a retag takes effect at once.
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;
  int layer() const;
  // The Rigidbody on this object, or null.
  Rigidbody* attachedRigidbody() const;
  // Centre of the shape in world space.
  Vector3 worldCenter() const;

  void OnEnable() override;
  void OnDisable() override;

  // Physics-world bookkeeping (not for game code).
  int32_t bodyIndex_ = -1;
  uint64_t physicsSerial_ = 0;  // first registration order, kept for the collider's life
};

// Axis-aligned in the object's space; size is the full extent.
class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};
  ColliderShape shape() const override { return ColliderShape::Box; }
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  ColliderShape shape() const override { return ColliderShape::Sphere; }
};

// Upright (along world y); height is the full height including both caps.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  ColliderShape shape() const override { return ColliderShape::Capsule; }
};

}  // namespace engine
