#pragma once
// A body moved by the physics step: gravity, forces and velocity, swept against
// non-trigger colliders so it never passes through them. Rotation is not simulated.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ForceMode {
  Force,           // mass-scaled, over one step
  Acceleration,    // over one step, mass ignored
  Impulse,         // mass-scaled, at once
  VelocityChange,  // at once, mass ignored
};

class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  float drag = 0.0f;          // linear damping per second
  float friction = 0.6f;      // sliding loss while resting on a surface
  bool useGravity = true;
  // Kinematic: follows its transform; game code moves it, forces are ignored.
  bool isKinematic = false;
  Vector3 velocity{};

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  // Asleep: not moved until a force, a velocity change or WakeUp.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const { return sleeping_; }

  ~Rigidbody() override;
  void OnEnable() override;
  void OnDisable() override;

  // Physics-world bookkeeping (not for game code).
  Vector3 pendingForce_{};     // Force/Acceleration accumulated for the next step (as acceleration)
  Vector3 lastPosition_{};     // where the step last put the transform
  bool hasLastPosition_ = false;
  bool sleeping_ = false;
  int restFrames_ = 0;

 private:
  void Wake();
};

}  // namespace engine
