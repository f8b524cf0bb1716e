#pragma once
// RigPose: poses a fighter's rig from its animator. The combo steps swing the weapon arm in
// arcs, the cast raises both arms, the roll tucks and spins the body, the block lifts the
// shield arm, a jump tucks the legs, a flinch leans back, death topples the body; moving
// strides and bobs, standing breathes. Every frame the parts turn part of the way toward
// the wanted pose, so a change of state blends over a few frames. Holder objects (weapon,
// costumes, the trail) follow the part they hang on as if fixed to it.
//
// The parts it knows by name (any may be missing): "Hips" (the root the legs and body hang
// on), "Body", "Head", "Arm_L", "Arm_R", "Hand_R", "Leg_L", "Leg_R"; the enemies' figures
// also "Neck", "Tail", "Wing_L", "Wing_R", the hind legs "Hind_L", "Hind_R", a bow's "Grip"
// and its "String".
//
// An enemy family's style gives it its own gait, blow, flinch and fall. Its blow follows the
// brain's timing: the wind-up fills the time up to the moment the hit box appears and peaks
// just before it, the strike lands on that moment, then it recovers; through the wind-up the
// eyes and weapon glow (the tell), and are put back after. A dead enemy's figure comes to rest
// on the ground, never through it.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class MeshRenderer;
}
class AIenemy;
class Status;

class RigPose : public engine::Component {
 public:
  enum Joint {
    Hips, Body, Head, ArmL, ArmR, HandR, LegL, LegR,
    Neck, Tail, WingL, WingR, HindL, HindR, Grip, String,
    kJoints
  };
  // Fighter is the player's rig; the rest are the enemies' look families (Biped: a kind
  // without a family of its own).
  enum class Style { Fighter, Biped, Slime, Goblin, Skeleton, Archer, Orc, Mage, Wolf, Golem, Dragon, DeathKnight };

  engine::Ref<engine::Animator> animator;     // the state source; the object's own when not set
  engine::Ref<engine::MeshRenderer> rig;      // the posed parts; the object's own when not set
  // 0 standing to 1 full stride. Below 0 the pose measures it from how fast the object
  // moves (runSpeed world units a second is a full stride).
  float moveAmount = -1.0f;
  bool airborne = false;  // set by the movement driver
  float runSpeed = 4.0f;
  float blendTime = 0.07f;  // seconds for about two thirds of the way to a new pose
  Style style = Style::Fighter;
  bool dead = false;  // lies dead without a Status (a corpse)
  // What the tell adds to the glow of the eyes and weapon at the wind-up's peak.
  static constexpr engine::Color kTellGlow{1.0f, 0.5f, 0.15f, 1.0f};
  // Seconds after which a dead enemy's fall is over and its pose is left as it lies.
  static constexpr float kFallen = 1.6f;

  // holder follows the part as if fixed to it, from where both are now.
  void Attach(engine::GameObject* holder, std::string_view part);

  void Start() override;
  void LateUpdate() override;

  // The middle of the tucked roll, from the hips' joint in their own space.
  static constexpr engine::Vector3 kRollMiddle{0.0f, 0.45f, 0.1f};

  // The wanted pose: turns (degrees, x y z) and shifts of each joint from its rest place.
  // squash scales the body's shape (and moves what sits on it along), for a slime's give;
  // tell is how far the eyes and weapon glow up, 0..1.
  struct Pose {
    std::array<engine::Vector3, kJoints> turn{};
    std::array<engine::Vector3, kJoints> shift{};
    engine::Vector3 squash{1.0f, 1.0f, 1.0f};
    float tell = 0.0f;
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
    // The enemies' styles only:
    Style style = Style::Fighter;
    float height = 1.0f;        // the body's height at rest; shifts scale with it
    float attackLength = 0.6f;  // seconds of the attack state
    float strikeAt = 0.3f;      // seconds into it when the blow lands
    float hurtTime = 0.0f;      // seconds since the flinch began
    engine::Vector3 knock{0.0f, 0.0f, -1.0f};  // the push of the blow, in the figure's own space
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
  static Pose FighterWant(const Input& in);
  static Pose FoeWant(const Input& in);
  static Pose FoeWalk(const Input& in);
  static void FoeBlow(Style style, float height, Pose& windUp, Pose& strike);
  static void FoeFlinch(const Input& in, Pose& p);
  static Pose FoeDeath(const Input& in);
  // The part's joint in object space (position and turn, through its parents).
  void Chain(int part, engine::Vector3& position, engine::Quaternion& rotation) const;
  // How far the posed figure's lowest point lies above its object's ground: of every shape,
  // or (quicker) of the body and the posed joints' own shapes.
  float Lowest(bool whole) const;
  void Glow(float tell);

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
  float hurtTime_ = 0.0f;
  float settling_ = 0.0f;  // seconds left of keeping the figure out of the ground
  float height_ = 1.0f;
  // The body's rest shape and what sits directly on it, which a squash moves along.
  engine::Vector3 bodySize_, bodyOffset_;
  std::vector<std::pair<int, engine::Vector3>> onBody_;
  // The tell's parts and their own glow.
  std::vector<std::pair<int, engine::Color>> tellParts_;
  float tellShown_ = 0.0f;
  std::vector<int> probes_;
  mutable std::vector<engine::Vector3> jointAt_;
  mutable std::vector<engine::Quaternion> jointTurn_;
  engine::Ref<AIenemy> ai_;
};
