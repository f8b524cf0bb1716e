/*
 * Ties a collider to its object: enabling and disabling it adds it to and removes it from the
 * physics world, while its tag, layer, body and centre are looked up through the object at call
 * time.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// No exit callbacks during destruction. After an OnDisable this finds nothing left to remove.
Collider::~Collider() { physics_detail::Unregister(*this, false); }

const std::string& Collider::tag() const {
  // Static, so the returned reference outlives the call.
  static const std::string none;
  return gameObject() ? gameObject()->tag() : none;
}

bool Collider::CompareTag(std::string_view t) const { return tag() == t; }

int Collider::layer() const { return gameObject() ? gameObject()->layer : 0; }

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponent<Rigidbody>() : nullptr;
}

Vector3 Collider::worldCenter() const {
  const Transform& t = transform();
  const Vector3 s = t.lossyScale();
  return t.position() + t.rotation() * Vector3(center.x * s.x, center.y * s.y, center.z * s.z);
}

void Collider::OnEnable() { physics_detail::Register(*this); }

// Pairs end now, with exits to both sides, so a re-enable enters again.
void Collider::OnDisable() { physics_detail::Unregister(*this, true); }

}  // namespace engine
