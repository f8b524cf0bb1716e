/*
 * Poses a jointed mesh in code. LateUpdate runs Step, which gathers the animator's state and time,
 * movement, flinch and death into an Input; Want turns that into target joint turns and shifts,
 * and Step blends the held pose toward them and writes the mesh parts. Written values are offsets
 * from the rest pose Bind captured, so Bind must first succeed while the mesh is still at rest.
 * Objects registered through Attach are then carried along with their part.
 */
#include "battle/RigPose.h"

#include <algorithm>
#include <cmath>

#include "battle/Status.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// The order must match the joint indices used in Want, because rest_, turn and shift are indexed
// by the same number.
constexpr const char* kJointNames[RigPose::kJoints] = {"Hips", "Body", "Head", "Arm_L", "Arm_R", "Hand_R", "Leg_L", "Leg_R"};

// Smooth start and stop, clamped to 0..1: 0.25 gives about 0.16, 0.5 gives 0.5.
float Ease(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

bool Starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

void RigPose::Bind() {
  if (bound_) return;
  if (!rig) rig = gameObject()->GetComponent<engine::MeshRenderer>();
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
  status_ = gameObject()->GetComponent<Status>();
  engine::MeshRenderer* r = rig.get();
  // bound_ stays false without a renderer, so a later Step or Attach tries again.
  if (!r) return;
  for (int j = 0; j < kJoints; ++j) {
    rest_[j].part = r->FindPart(kJointNames[j]);
    if (rest_[j].part >= 0) {
      const engine::MeshPart& p = r->parts[rest_[j].part];
      rest_[j].position = p.localPosition;
      rest_[j].rotation = p.localRotation;
    }
  }
  bound_ = true;
}

void RigPose::Chain(int part, Vector3& position, Quaternion& rotation) const {
  position = Vector3{};
  rotation = Quaternion::Identity();
  engine::MeshRenderer* r = rig.get();
  if (!r) return;
  // Walk up to the root, then apply from the root down.
  int chain[32];
  int n = 0;
  // Collects the part first and its ancestors after it; the count limit keeps the walk inside the
  // array even if parents form a loop.
  for (int i = part; i >= 0 && i < static_cast<int>(r->parts.size()) && n < 32; i = r->parts[i].parent) chain[n++] = i;
  for (int k = n - 1; k >= 0; --k) {
    const engine::MeshPart& p = r->parts[chain[k]];
    position = position + rotation * p.localPosition;
    rotation = rotation * p.localRotation;
  }
}

void RigPose::Attach(engine::GameObject* holder, std::string_view part) {
  Bind();
  engine::MeshRenderer* r = rig.get();
  if (!holder || !r) return;
  Follower f;
  f.object = holder;
  f.part = r->FindPart(part);
  if (f.part < 0) return;
  f.position = holder->transform().localPosition;
  f.rotation = holder->transform().localRotation;
  // The part's pose at this moment is the reference: the holder must already sit where it belongs,
  // since Step applies just the later changes of the part.
  Chain(f.part, f.partPosition, f.partRotation);
  followers_.push_back(f);
}

void RigPose::Start() {
  Bind();
  lastPosition_ = transform().position();
  hasLast_ = true;
}

RigPose::Pose RigPose::Want(const Input& in) {
  Pose p;
  auto& t = p.turn;
  auto& s = p.shift;
  const float m = std::clamp(in.move, 0.0f, 1.0f);
  if (in.dead) {
    // Topples backwards and lies still.
    const float k = Ease(in.deadTime / 0.5f);
    // The fall takes 0.5 s: at 0.25 s k is 0.5, which tilts the hips by -42.5 degrees and lowers
    // them by 0.3.
    t[Hips] = {-85.0f * k, 0.0f, 0.0f};
    s[Hips] = {0.0f, -0.6f * k, 0.0f};
    t[ArmL] = {-40.0f * k, 0.0f, -50.0f * k};
    t[ArmR] = {-40.0f * k, 0.0f, 50.0f * k};
    t[LegL] = {-15.0f * k, 0.0f, 0.0f};
    return p;
  }
  // Moving or standing: the base every other pose adds to.
  const float sw = std::sin(in.stride);
  // The legs swing in opposition, scaled by the move amount: at full speed with sw at 1 they stand
  // at -38 and 38 degrees, at rest at zero.
  t[LegL] = {-38.0f * m * sw, 0.0f, 0.0f};
  t[LegR] = {38.0f * m * sw, 0.0f, 0.0f};
  t[ArmL] = {30.0f * m * sw, 0.0f, -4.0f - 2.0f * std::sin(in.clock * 2.0f)};
  t[ArmR] = {-15.0f - 25.0f * m * sw, 0.0f, 4.0f + 2.0f * std::sin(in.clock * 2.0f)};
  t[Body] = {10.0f * m, 0.0f, 0.0f};
  s[Hips] = {0.0f, 0.07f * m * std::abs(std::sin(in.stride)) + 0.015f * std::sin(in.clock * 2.0f) * (1.0f - m), 0.0f};

  const std::string_view st = in.state;
  const float u = std::clamp(in.time, 0.0f, 1.0f);
  if (Starts(st, "Attack") || st == "attack") {
    const char step = st.empty() ? '1' : st.back();
    // The combo strokes finish at 60% of the state's time and then hold; in step 2 the arm turns
    // from -70 to 70 degrees.
    const float a = Ease(u / 0.6f);
    if (st == "attack") {
      // An enemy's blow: wind up, then lunge.
      const float lunge = u < 0.35f ? -Ease(u / 0.35f) : Ease((u - 0.35f) / 0.3f);
      t[Body] = {20.0f * lunge, 0.0f, 0.0f};
      s[Hips] = {0.0f, 0.0f, 0.25f * std::max(0.0f, lunge)};
      t[ArmL] = {-60.0f - 40.0f * lunge, 0.0f, 0.0f};
      t[ArmR] = {-60.0f - 40.0f * lunge, 0.0f, 0.0f};
    } else if (step == '2') {
      // Backhand: left to right.
      t[ArmR] = {-80.0f, -70.0f + 140.0f * a, 0.0f};
      t[HandR] = {70.0f, 0.0f, 0.0f};
      t[Body] = {5.0f, -30.0f + 55.0f * a, 0.0f};
      t[LegL] = {-20.0f, 0.0f, 0.0f};
    } else if (step == '3') {
      // Overhead chop with a step in.
      t[ArmR] = {-170.0f + 130.0f * a, 0.0f, 0.0f};
      t[HandR] = {40.0f, 0.0f, 0.0f};
      t[Body] = {-10.0f + 30.0f * a, 0.0f, 0.0f};
      s[Hips] = {0.0f, -0.12f * a, 0.1f * a};
      t[LegL] = {-30.0f * a, 0.0f, 0.0f};
      t[LegR] = {20.0f * a, 0.0f, 0.0f};
    } else {
      // Forehand: right to left.
      t[ArmR] = {-85.0f, 75.0f - 145.0f * a, 0.0f};
      t[HandR] = {70.0f, 0.0f, 0.0f};
      t[Body] = {5.0f, 25.0f - 55.0f * a, 0.0f};
      t[LegR] = {-20.0f, 0.0f, 0.0f};
    }
  } else if (st == "Skill") {
    // Both arms up, then thrust forward.
    const float a = Ease(u / 0.5f), b = Ease((u - 0.5f) / 0.3f);
    t[ArmL] = {-160.0f * a + 70.0f * b, 0.0f, -15.0f};
    t[ArmR] = {-160.0f * a + 70.0f * b, 0.0f, 15.0f};
    t[Body] = {-10.0f * a + 20.0f * b, 0.0f, 0.0f};
  } else if (st == "Roll") {
    // A forward roll: tucked into a ball that turns once over about its own middle (above
    // the hips), which sinks low halfway, so the head never goes through the ground.
    const float a = Ease(u);
    const float over = 360.0f * a;
    t[Hips] = {over, 0.0f, 0.0f};
    // Turning about the hips would carry the middle away; adding the middle minus the turned
    // middle puts it back. At the end the turn is 360 degrees and the sink zero, so the shift
    // returns to zero.
    s[Hips] = kRollMiddle - Quaternion::Euler(over, 0.0f, 0.0f) * kRollMiddle +
              Vector3{0.0f, -0.45f * std::sin(a * 3.14159265f), 0.0f};
    t[LegL] = t[LegR] = {-100.0f, 0.0f, 0.0f};
    t[ArmL] = t[ArmR] = {-90.0f, 0.0f, 0.0f};
    t[Body] = {55.0f, 0.0f, 0.0f};
    t[Head] = {25.0f, 0.0f, 0.0f};
  } else if (st == "Block") {
    t[ArmL] = {-85.0f, 35.0f, 0.0f};
    t[Body] = {10.0f, 0.0f, 0.0f};
    s[Hips] = {0.0f, -0.1f, 0.0f};
  }
  if (in.airborne && st != "Roll") {
    t[LegL] = {-55.0f, 0.0f, 0.0f};
    t[LegR] = {-20.0f, 0.0f, 0.0f};
    if (!Starts(st, "Attack")) {
      t[ArmL] = {-30.0f, 0.0f, -40.0f};
      t[ArmR] = {-30.0f, 0.0f, 40.0f};
    }
  }
  if (in.hurt) {
    // Added to the body and arms so the flinch shows on top of the current pose; the head is
    // overwritten.
    t[Body] = t[Body] + Vector3{-20.0f, 0.0f, 0.0f};
    t[Head] = {-18.0f, 0.0f, 0.0f};
    t[ArmL] = t[ArmL] + Vector3{-25.0f, 0.0f, -20.0f};
    t[ArmR] = t[ArmR] + Vector3{-25.0f, 0.0f, 20.0f};
  }
  return p;
}

void RigPose::Step(float dt) {
  Bind();
  engine::MeshRenderer* r = rig.get();
  // Written this way round so that a NaN step is refused along with a negative one.
  if (!r || !(dt >= 0.0f)) return;
  engine::Animator* anim = animator.get();
  Status* st = status_.get();
  clock_ += dt;

  float move = moveAmount;
  const Vector3 here = transform().position();
  if (move < 0.0f) {
    // Measured: the ground speed over a full stride's speed, smoothed against one-frame jumps.
    float speed = 0.0f;
    if (hasLast_ && dt > 0.0f) {
      const Vector3 d = here - lastPosition_;
      speed = std::sqrt(d.x * d.x + d.z * d.z) / dt;
    }
    const float raw = runSpeed > 0.0f ? std::clamp(speed / runSpeed, 0.0f, 1.0f) : 0.0f;
    // At 0.02 s this closes a fifth of the gap; from 0.1 s on it closes the whole gap.
    moveSmoothed_ += (raw - moveSmoothed_) * std::clamp(dt * 10.0f, 0.0f, 1.0f);
    move = moveSmoothed_;
  }
  lastPosition_ = here;
  hasLast_ = true;
  // The phase runs at 7 to 12 radians per second and wraps after one full turn, which the sines in
  // Want do not notice.
  stride_ = std::fmod(stride_ + dt * (7.0f + 5.0f * std::clamp(move, 0.0f, 1.0f)), 6.2831853f);

  Input in;
  if (anim) {
    in.state = anim->currentStateName();
    in.time = anim->normalizedTime();
    if (anim->HasParameter("hurt")) in.hurt = anim->GetBool("hurt");
  }
  if (st) {
    in.hurt = in.hurt || st->flinch;
    in.dead = st->dead;
  }
  // Reset when no longer dead, so another death topples from the start.
  deadTime_ = in.dead ? deadTime_ + dt : 0.0f;
  in.deadTime = deadTime_;
  in.clock = clock_;
  in.stride = stride_;
  in.move = move;
  in.airborne = airborne;
  const Pose want = Want(in);

  // Part of the way there: 1 - e^(-dt / blend) of what is left.
  const float k = blendTime > 0.0f ? 1.0f - std::exp(-dt / blendTime) : 1.0f;
  // With dt equal to blendTime, k is about 0.63. Joints the mesh lacks are blended too, because
  // the Body case below needs the Hips values.
  for (int j = 0; j < kJoints; ++j) {
    Vector3& a = pose_.turn[j];
    const Vector3& b = want.turn[j];
    a = {engine::Mathf::LerpAngle(a.x, b.x, k), engine::Mathf::LerpAngle(a.y, b.y, k),
         engine::Mathf::LerpAngle(a.z, b.z, k)};
    pose_.shift[j] = pose_.shift[j] + (want.shift[j] - pose_.shift[j]) * k;
    const Rest& rs = rest_[j];
    if (rs.part < 0) continue;
    engine::MeshPart& part = r->parts[rs.part];
    part.localRotation = rs.rotation * Quaternion::Euler(a);
    part.localPosition = rs.position + pose_.shift[j];
    if (j == Body && rest_[Hips].part < 0) {
      // A rig without hips: its body bobs, rolls and topples in their place.
      part.localRotation = rs.rotation * Quaternion::Euler(pose_.turn[Hips]) * Quaternion::Euler(a);
      part.localPosition = part.localPosition + pose_.shift[Hips];
    }
  }
  // Runs after the joints are written, because Chain reads their new local poses.
  for (const Follower& f : followers_) {
    engine::GameObject* go = f.object.get();
    if (!go) continue;
    Vector3 pp;
    Quaternion pr;
    Chain(f.part, pp, pr);
    // The turn the part has made since Attach; the holder's original offset from the part is
    // rotated by it.
    const Quaternion delta = pr * Quaternion::Inverse(f.partRotation);
    go->transform().localPosition = pp + delta * (f.position - f.partPosition);
    go->transform().localRotation = delta * f.rotation;
  }
}

void RigPose::LateUpdate() { Step(engine::Time::deltaTime); }
