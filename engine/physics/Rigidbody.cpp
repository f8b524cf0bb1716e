/*
 * Gathers forces and velocity changes for a body until the physics step, and adds it to or removes
 * it from the physics world with its lifecycle.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() { physics_detail::UnregisterBody(*this); }

void Rigidbody::OnEnable() { physics_detail::RegisterBody(*this); }
void Rigidbody::OnDisable() { physics_detail::UnregisterBody(*this); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // Checked first, because a NaN added to velocity or pendingForce_ would survive all later
  // additions.
  if (!std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(force.z)) {
    Debug::LogError("Rigidbody.AddForce: a force that is not finite is ignored");
    return;
  }
  if (isKinematic) return;
  // A mass of zero or less counts as 1; Force 10 on mass 2 adds 5.
  const float m = mass > 0.0f ? mass : 1.0f;
  switch (mode) {
    case ForceMode::Force: pendingForce_ += force / m; break;
    case ForceMode::Acceleration: pendingForce_ += force; break;
    case ForceMode::Impulse: velocity += force / m; break;
    case ForceMode::VelocityChange: velocity += force; break;
  }
  Wake();
}

void Rigidbody::Sleep() {
  sleeping_ = true;
  velocity = Vector3::zero;
  pendingForce_ = Vector3::zero;
}

void Rigidbody::WakeUp() { Wake(); }

void Rigidbody::Wake() {
  sleeping_ = false;
  restFrames_ = 0;
}

}  // namespace engine
