#pragma once
// Walking and jumping on top of the object's CharacterController: game code sets the move
// input every frame and asks for jumps; the motor adds gravity and moves in its Update.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class CharacterController;

class CharacterMotor : public Component {
 public:
  // Off: the move input and jump requests are ignored (gravity still acts).
  bool canControl = true;
  // Wanted horizontal velocity in units per second (y is ignored).
  Vector3 inputMoveDirection{};
  // Held jump request; a press within jumping.bufferTime before landing still jumps.
  bool inputJump = false;

  struct Movement {
    float maxGroundAcceleration = 60.0f;  // units/s² toward the wanted velocity on ground
    float maxAirAcceleration = 20.0f;
    float gravity = 20.0f;                // units/s², downward
    float maxFallSpeed = 30.0f;
    Vector3 velocity{};                   // current velocity (run-time)
  } movement;

  struct Jumping {
    bool enabled = true;
    float baseHeight = 1.0f;        // apex height of a jump
    float bufferTime = 0.2f;        // how long a press waits for the ground
    double lastButtonDownTime = -100.0;  // game time of the last press
    double lastStartTime = -100.0;       // game time the last jump left the ground
    bool jumping = false;                // airborne from a jump (run-time)
  } jumping;

  bool grounded() const { return grounded_; }
  // Control on and jumping enabled.
  bool CanJump() const { return canControl && jumping.enabled; }
  // When CanJump: sets the jump input and stamps its press time with the game time.
  void Jump();
  bool IsJumping() const { return jumping.jumping; }
  void SetVelocity(const Vector3& v) { movement.velocity = v; }

  void Awake() override;
  void Update() override;

 private:
  Ref<CharacterController> controller_;
  bool grounded_ = false;
};

}  // namespace engine
