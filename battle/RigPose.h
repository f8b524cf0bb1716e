#pragma once
// RigPose: poses a fighter's rig from its animator. The combo steps swing the weapon arm in
// arcs, the cast raises both arms, the roll tucks and spins the body, the block lifts the
// shield arm, a jump tucks the legs, a flinch leans back, death topples the body; moving
// strides and bobs, standing breathes. Every frame the parts turn part of the way toward
// the wanted pose, so a change of state blends over a few frames. Holder objects (weapon,
// costumes, the trail) follow the part they hang on as if fixed to it.
//
// The parts it knows by name (any may be missing): "Hips" (the root the legs and body hang
// on), "Body", "Head", "Arm_L", "Arm_R", "Hand_R", "Leg_L", "Leg_R".
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class MeshRenderer;
}
class Status;

class RigPose : public engine::Component {
 public:
  enum Joint { Hips, Body, Head, ArmL, ArmR, HandR, LegL, LegR, kJoints };

  engine::Ref<engine::Animator> animator;     // the state source; the object's own when not set
  engine::Ref<engine::MeshRenderer> rig;      // the posed parts; the object's own when not set
  // 0 standing to 1 full stride. Below 0 the pose measures it from how fast the object
  // moves (runSpeed world units a second is a full stride).
  float moveAmount = -1.0f;
  bool airborne = false;  // set by the movement driver
  float runSpeed = 4.0f;
  float blendTime = 0.07f;  // seconds for about two thirds of the way to a new pose

  // holder follows the part as if fixed to it, from where both are now.
  void Attach(engine::GameObject* holder, std::string_view part);

  void Start() override;
  void LateUpdate() override;

  // The middle of the tucked roll, from the hips' joint in their own space.
  static constexpr engine::Vector3 kRollMiddle{0.0f, 0.45f, 0.1f};

  // The wanted pose: turns (degrees, x y z) and shifts of each joint from its rest place.
  struct Pose {
    std::array<engine::Vector3, kJoints> turn{};
    std::array<engine::Vector3, kJoints> shift{};
  };
  // What the state asks for: the state's name, its normalised time, the stride phase and
  // amount, and the flags.
  struct Input {
    std::string_view state;
    float time = 0.0f;       // 0..1 through the state
    float clock = 0.0f;      // seconds, for breathing
    float stride = 0.0f;     // phase in radians
    float move = 0.0f;       // 0..1
    bool airborne = false;
    bool hurt = false;
    bool dead = false;
    float deadTime = 0.0f;   // seconds since death
  };
  static Pose Want(const Input& in);

  // One step of dt seconds toward want (also what LateUpdate does).
  void Step(float dt);
  const Pose& current() const { return pose_; }

 private:
  struct Rest {
    int part = -1;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::Identity();
  };
  struct Follower {
    engine::Ref<engine::GameObject> object;
    int part = -1;
    engine::Vector3 position;  // the holder's rest place, object space
    engine::Quaternion rotation = engine::Quaternion::Identity();
    engine::Vector3 partPosition;  // the part's rest place, object space
    engine::Quaternion partRotation = engine::Quaternion::Identity();
  };
  void Bind();
  // The part's joint in object space (position and turn, through its parents).
  void Chain(int part, engine::Vector3& position, engine::Quaternion& rotation) const;

  bool bound_ = false;
  std::array<Rest, kJoints> rest_{};
  std::vector<Follower> followers_;
  Pose pose_;
  engine::Ref<Status> status_;
  engine::Vector3 lastPosition_;
  bool hasLast_ = false;
  float stride_ = 0.0f;
  float clock_ = 0.0f;
  float deadTime_ = 0.0f;
  float moveSmoothed_ = 0.0f;
};
