/*
 * Turns a wished direction and jump presses into a velocity and moves the CharacterController by
 * it once per Update. Jump only records the press; Update steers, applies jump and gravity, calls
 * Move, and uses the returned flags to set grounded_ for the next frame.
 */
#include "engine/physics/CharacterMotor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"

namespace engine {

void CharacterMotor::Awake() { controller_ = gameObject()->GetComponent<CharacterController>(); }

void CharacterMotor::Jump() {
  if (!CanJump()) return;
  inputJump = true;
  jumping.lastButtonDownTime = Time::time;
}

void CharacterMotor::Update() {
  if (!controller_) controller_ = gameObject()->GetComponent<CharacterController>();
  CharacterController* cc = controller_.get();
  const float dt = Time::deltaTime;
  if (!cc || !(dt > 0.0f)) return;

  Vector3 v = movement.velocity;
  const Vector3 wanted = canControl ? Vector3(inputMoveDirection.x, 0.0f, inputMoveDirection.z)
                                    : Vector3::zero;
  const float accel = grounded_ ? movement.maxGroundAcceleration : movement.maxAirAcceleration;
  Vector3 h{v.x, 0.0f, v.z};
  const Vector3 change = wanted - h;
  const float maxChange = std::max(0.0f, accel) * dt;
  // Moves toward the wanted velocity without overshooting: from 0 to 6 at acceleration 30 and dt
  // 0.02, one frame adds 0.6.
  h = change.magnitude() <= maxChange ? wanted : h + change.normalized() * maxChange;

  const float g = std::max(0.0f, movement.gravity);
  if (grounded_) {
    v.y = std::min(v.y, 0.0f);
    const bool pressedRecently = Time::time - jumping.lastButtonDownTime <= jumping.bufferTime;
    if (inputJump && canControl && jumping.enabled && pressedRecently) {
      // Launch speed that reaches baseHeight under g: gravity 20 and height 1.6 give sqrt(64) = 8.
      v.y = std::sqrt(2.0f * g * std::max(0.0f, jumping.baseHeight));
      jumping.jumping = true;
      jumping.lastStartTime = Time::time;
      inputJump = false;
      grounded_ = false;
    }
  }
  // With bufferTime 0.2, a press at 10.0 still jumps if grounded at 10.15 but is forgotten by
  // 10.25.
  if (inputJump && Time::time - jumping.lastButtonDownTime > jumping.bufferTime) inputJump = false;
  // Gravity acts on the ground too; the small downward motion lets Move find the floor and report
  // Below while standing still.
  v.y = std::max(v.y - g * dt, -std::max(0.0f, movement.maxFallSpeed));
  v.x = h.x;
  v.z = h.z;

  const int flags = cc->Move(v * dt);
  if (flags & CollisionFlags_Below) {
    grounded_ = true;
    jumping.jumping = false;
    if (v.y < 0.0f) v.y = 0.0f;
  } else {
    grounded_ = false;
  }
  if ((flags & CollisionFlags_Above) && v.y > 0.0f) v.y = 0.0f;
  movement.velocity = v;
}

}  // namespace engine
