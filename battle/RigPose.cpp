#include "battle/RigPose.h"

#include <algorithm>
#include <cmath>

#include <limits>

#include "battle/AIenemy.h"
#include "battle/Status.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr const char* kJointNames[RigPose::kJoints] = {"Hips",   "Body",   "Head",   "Arm_L",  "Arm_R",  "Hand_R",
                                                         "Leg_L",  "Leg_R",  "Neck",   "Tail",   "Wing_L", "Wing_R",
                                                         "Hind_L", "Hind_R", "Grip",   "String"};
// The parts that glow up with an enemy's tell.
constexpr std::string_view kTellParts[] = {"Eye",    "Eye_L", "Pupil",  "Pupil_L", "Weapon", "Bow",
                                           "String", "Heart", "Jewel", "Fist",    "Belly"};

// Smooth start and stop, clamped to 0..1: 0.25 gives about 0.16, 0.5 gives 0.5.
float Ease(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

bool Starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Quaternion::Euler without the sines of the axes that do not turn (most joints turn about
// one): the same product, as the unturned factors are exactly the identity.
Quaternion Turn(const Vector3& deg) {
  if (deg.y == 0.0f && deg.z == 0.0f) {
    if (deg.x == 0.0f) return Quaternion::Identity();
    const float h = deg.x * engine::Mathf::Deg2Rad * 0.5f;
    return {std::sin(h), 0.0f, 0.0f, std::cos(h)};
  }
  if (deg.x == 0.0f && deg.y == 0.0f) {
    const float h = deg.z * engine::Mathf::Deg2Rad * 0.5f;
    return {0.0f, 0.0f, std::sin(h), std::cos(h)};
  }
  return Quaternion::Euler(deg);
}

// How far a shape of half sizes h reaches below its centre when its own axes point up by m
// (the up row of its turn): the lowest of its corners, rims and round sides.
float Reach(engine::MeshPrimitive shape, Vector3 m, Vector3 h) {
  h = {std::abs(h.x), std::abs(h.y), std::abs(h.z)};
  const float rim = std::sqrt(m.x * m.x * h.x * h.x + m.z * m.z * h.z * h.z);  // a round end's
  const float axis = m.y * h.y;  // the top's height over the centre
  switch (shape) {
    case engine::MeshPrimitive::Sphere: return std::sqrt(rim * rim + axis * axis);
    case engine::MeshPrimitive::Capsule:
      return std::max(h.y - h.x, 0.0f) * std::abs(m.y) + std::sqrt(rim * rim + m.y * m.y * h.x * h.x);
    case engine::MeshPrimitive::Cylinder: return std::abs(axis) + rim;
    case engine::MeshPrimitive::Cone: return std::max(-axis, axis + rim);
    case engine::MeshPrimitive::Frustum: return std::max(-axis + 0.5f * rim, axis + rim);
    case engine::MeshPrimitive::Dome:
      return std::max(axis + rim, axis + std::sqrt(rim * rim + 4.0f * axis * axis) - 2.0f * std::max(axis, 0.0f));
    case engine::MeshPrimitive::Wedge: {
      // A flat triangle, its point up: the base corners and the point.
      const float side = std::abs(m.x) * h.x + std::abs(m.z) * h.z;
      return std::max(axis + side, -axis + std::abs(m.z) * h.z);
    }
    default: return std::abs(m.x) * h.x + std::abs(axis) + std::abs(m.z) * h.z;
  }
}

}  // namespace

void RigPose::Bind() {
  if (bound_) return;
  if (!rig) rig = gameObject()->GetComponent<engine::MeshRenderer>();
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
  status_ = gameObject()->GetComponent<Status>();
  engine::MeshRenderer* r = rig.get();
  if (!r) return;
  for (int j = 0; j < kJoints; ++j) {
    rest_[j].part = r->FindPart(kJointNames[j]);
    if (rest_[j].part >= 0) {
      const engine::MeshPart& p = r->parts[rest_[j].part];
      rest_[j].position = p.localPosition;
      rest_[j].rotation = p.localRotation;
    }
  }
  ai_ = gameObject()->GetComponent<AIenemy>();
  if (style != Style::Fighter) {
    const int body = rest_[Body].part >= 0 ? rest_[Body].part : 0;
    if (!r->parts.empty()) height_ = std::max(r->parts[body].size.y, 0.1f);
    // A slime's body gives: its shape scales and what sits on it moves along.
    if (style == Style::Slime && rest_[Hips].part < 0 && !r->parts.empty()) {
      bodySize_ = r->parts[body].size;
      bodyOffset_ = r->parts[body].offset;
      for (int i = 0; i < static_cast<int>(r->parts.size()); ++i)
        if (r->parts[i].parent == body) onBody_.emplace_back(i, r->parts[i].localPosition);
    }
    for (int i = 0; i < static_cast<int>(r->parts.size()); ++i)
      for (std::string_view n : kTellParts)
        if (r->parts[i].name == n) tellParts_.emplace_back(i, r->parts[i].material.emissive);
    jointAt_.resize(r->parts.size());
    jointTurn_.resize(r->parts.size());
    probes_.push_back(body);
    for (const Rest& rs : rest_)
      if (rs.part >= 0 && rs.part != body) probes_.push_back(rs.part);
  }
  bound_ = true;
}

namespace {

// The lowest point of a part's shape, its joint at `at` turned by q in the object's space.
float LowestOf(const engine::MeshPart& p, const Vector3& at, const Quaternion& q) {
  const float centre = (at + q * p.offset).y;
  // How far the shape reaches down: the up row of its turn against its half sizes.
  const float mx = 2.0f * (q.x * q.y + q.w * q.z);
  const float my = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  const float mz = 2.0f * (q.y * q.z - q.w * q.x);
  return centre - Reach(p.primitive, {mx, my, mz}, p.size * 0.5f);
}

bool Shown(const engine::MeshPart& p) { return p.visible && p.material.color.a > 0.0f; }

}  // namespace

float RigPose::Lowest(bool whole) const {
  const engine::MeshRenderer* r = rig.get();
  if (!r || r->parts.empty()) return 0.0f;
  float low = std::numeric_limits<float>::max();
  if (!whole) {
    // The body and the posed joints: what a blow or a flinch can swing into the ground.
    // Most joints hang straight from the body, whose own place is found once.
    const int body = probes_.empty() ? -1 : probes_[0];
    Vector3 bodyAt, at;
    Quaternion bodyTurn, q;
    if (body >= 0 && body < static_cast<int>(r->parts.size())) Chain(body, bodyAt, bodyTurn);
    for (int i : probes_) {
      if (i >= static_cast<int>(r->parts.size())) continue;
      const engine::MeshPart& p = r->parts[i];
      if (!Shown(p)) continue;
      if (i == body) {
        at = bodyAt, q = bodyTurn;
      } else if (p.parent == body) {
        at = bodyAt + bodyTurn * p.localPosition;
        q = bodyTurn * p.localRotation;
      } else {
        Chain(i, at, q);
      }
      low = std::min(low, LowestOf(p, at, q));
    }
    return low == std::numeric_limits<float>::max() ? 0.0f : low;
  }
  const size_t n = r->parts.size();
  if (jointAt_.size() < n) {
    jointAt_.resize(n);
    jointTurn_.resize(n);
  }
  for (size_t i = 0; i < n; ++i) {
    const engine::MeshPart& p = r->parts[i];
    if (p.parent >= 0 && static_cast<size_t>(p.parent) < i) {
      const size_t up = static_cast<size_t>(p.parent);
      jointAt_[i] = jointAt_[up] + jointTurn_[up] * p.localPosition;
      jointTurn_[i] = jointTurn_[up] * p.localRotation;
    } else {
      jointAt_[i] = p.localPosition;
      jointTurn_[i] = p.localRotation;
    }
    if (Shown(p)) low = std::min(low, LowestOf(p, jointAt_[i], jointTurn_[i]));
  }
  return low == std::numeric_limits<float>::max() ? 0.0f : low;
}

void RigPose::Glow(float tell) {
  if (tell == tellShown_) return;
  tellShown_ = tell;
  engine::MeshRenderer* r = rig.get();
  if (!r) return;
  for (const auto& [i, own] : tellParts_) {
    if (i >= static_cast<int>(r->parts.size())) continue;
    engine::Color& e = r->parts[i].material.emissive;
    e = own + kTellGlow * tell;
    e.a = own.a;
  }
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
  return in.style == Style::Fighter ? FighterWant(in) : FoeWant(in);
}

RigPose::Pose RigPose::FighterWant(const Input& in) {
  Pose p;
  auto& t = p.turn;
  auto& s = p.shift;
  const float m = std::clamp(in.move, 0.0f, 1.0f);
  if (in.dead) {
    // Topples backwards and lies still.
    const float k = Ease(in.deadTime / 0.5f);
    t[Hips] = {-85.0f * k, 0.0f, 0.0f};
    s[Hips] = {0.0f, -0.6f * k, 0.0f};
    t[ArmL] = {-40.0f * k, 0.0f, -50.0f * k};
    t[ArmR] = {-40.0f * k, 0.0f, 50.0f * k};
    t[LegL] = {-15.0f * k, 0.0f, 0.0f};
    return p;
  }
  // Moving or standing: the base every other pose adds to.
  const float sw = std::sin(in.stride);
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
    t[Body] = t[Body] + Vector3{-20.0f, 0.0f, 0.0f};
    t[Head] = {-18.0f, 0.0f, 0.0f};
    t[ArmL] = t[ArmL] + Vector3{-25.0f, 0.0f, -20.0f};
    t[ArmR] = t[ArmR] + Vector3{-25.0f, 0.0f, 20.0f};
  }
  return p;
}

// ---- the enemies' styles ----

namespace {

using Style = RigPose::Style;

// One pose moved toward another by k (0..1), angle numbers and all, so a swing from high
// behind the head to low in front passes over the top.
void Mix(RigPose::Pose& a, const RigPose::Pose& b, float k) {
  if (k <= 0.0f) return;
  for (int j = 0; j < RigPose::kJoints; ++j) {
    a.turn[j] = a.turn[j] + (b.turn[j] - a.turn[j]) * k;
    a.shift[j] = a.shift[j] + (b.shift[j] - a.shift[j]) * k;
  }
  a.squash = a.squash + (b.squash - a.squash) * k;
}

// A squash to sy of the height that keeps the volume.
Vector3 Squash(float sy) {
  sy = std::max(sy, 0.05f);
  const float w = 1.0f / std::sqrt(sy);
  return {w, sy, w};
}

// How fast a family's gait cycles against a biped's.
float StrideRate(Style s) {
  switch (s) {
    case Style::Slime: return 0.75f;
    case Style::Wolf: return 1.15f;
    case Style::Golem: return 0.6f;
    case Style::Dragon: return 0.7f;
    default: return 1.0f;
  }
}

}  // namespace

RigPose::Pose RigPose::FoeWalk(const Input& in) {
  Pose p;
  auto& t = p.turn;
  auto& s = p.shift;
  const float m = std::clamp(in.move, 0.0f, 1.0f);
  const float h = in.height;
  const float sw = std::sin(in.stride), cw = std::cos(in.stride);
  const float breathe = std::sin(in.clock * 2.0f);
  switch (in.style) {
    case Style::Slime: {
      // Hops: squashed on the ground, stretched in the air.
      const float up = std::max(0.0f, sw), down = std::max(0.0f, -sw);
      s[Hips] = {0.0f, 0.3f * h * m * up, 0.0f};
      t[Hips] = {8.0f * m * cw, 0.0f, 0.0f};
      p.squash = Squash(1.0f + 0.04f * breathe * (1.0f - m) + m * (0.14f * up - 0.28f * down));
      break;
    }
    case Style::Wolf: {
      // A gallop: the front legs together, the hind ones together against them; the back level.
      const float g = 42.0f * m * sw;
      t[LegL] = t[LegR] = {-g, 0.0f, 0.0f};
      t[HindL] = t[HindR] = {g, 0.0f, 0.0f};
      s[Hips] = {0.0f, h * (0.06f * m * std::abs(cw) + 0.01f * breathe * (1.0f - m)), 0.0f};
      t[Head] = {6.0f * m * cw, 0.0f, 0.0f};
      t[Tail] = {30.0f * m, 20.0f * std::sin(in.clock * 5.0f) * (1.0f - m), 0.0f};
      break;
    }
    case Style::Golem: {
      // Slow heavy steps that thud down on each foot, swaying over it.
      t[LegL] = {-24.0f * m * sw, 0.0f, 0.0f};
      t[LegR] = {24.0f * m * sw, 0.0f, 0.0f};
      t[ArmL] = {14.0f * m * sw, 0.0f, -5.0f};
      t[ArmR] = {-14.0f * m * sw, 0.0f, 5.0f};
      t[Hips] = {4.0f * m, 0.0f, 6.0f * m * sw};
      s[Hips] = {0.0f, h * (0.05f * m * std::abs(cw) + 0.006f * breathe * (1.0f - m)), 0.0f};
      t[Head] = {4.0f * m * std::abs(cw), 0.0f, 0.0f};
      break;
    }
    case Style::Mage: {
      // Glides a little above the ground, swaying, without steps.
      s[Hips] = {0.0f, h * (0.03f + 0.02f * std::sin(in.clock * 2.2f)), 0.0f};
      t[Hips] = {8.0f * m, 0.0f, 3.0f * std::sin(in.clock * 1.3f)};
      t[ArmL] = {-8.0f - 6.0f * breathe, 0.0f, -10.0f};
      t[ArmR] = {-10.0f, 0.0f, 5.0f};
      t[Grip] = {10.0f, 0.0f, 0.0f};
      break;
    }
    case Style::Dragon: {
      // Strides with the wings beating, faster when it moves; the tail sways.
      t[LegL] = {-24.0f * m * sw, 0.0f, 0.0f};
      t[LegR] = {24.0f * m * sw, 0.0f, 0.0f};
      const float beat = (8.0f + 22.0f * m) * std::sin(in.stride);
      t[WingR] = {0.0f, 0.0f, beat};
      t[WingL] = {0.0f, 0.0f, -beat};
      t[Tail] = {0.0f, 12.0f * std::sin(in.clock * 1.6f), 0.0f};
      t[Neck] = {3.0f * breathe, 0.0f, 0.0f};
      s[Hips] = {0.0f, h * (0.03f * m * std::abs(sw) + 0.005f * breathe), 0.0f};
      break;
    }
    default: {
      // Bipeds stride as the player does.
      t[LegL] = {-38.0f * m * sw, 0.0f, 0.0f};
      t[LegR] = {38.0f * m * sw, 0.0f, 0.0f};
      t[ArmL] = {30.0f * m * sw, 0.0f, -4.0f - 2.0f * breathe};
      t[ArmR] = {-15.0f - 25.0f * m * sw, 0.0f, 4.0f + 2.0f * breathe};
      t[Body] = {10.0f * m, 0.0f, 0.0f};
      s[Hips] = {0.0f, h * (0.04f * m * std::abs(sw) + 0.008f * breathe * (1.0f - m)), 0.0f};
      break;
    }
  }
  return p;
}

// The top of each family's wind-up and the end of its strike, over the walk pose both start
// from; joints not named keep the walk's.
void RigPose::FoeBlow(Style style, float h, Pose& w, Pose& k) {
  auto& wt = w.turn;
  auto& ws = w.shift;
  auto& kt = k.turn;
  auto& ks = k.shift;
  switch (style) {
    case Style::Slime:
      // Squashes down, then springs forward stretched.
      w.squash = Squash(0.6f);
      ws[Hips] = {0.0f, 0.0f, -0.06f * h};
      wt[Hips] = {-8.0f, 0.0f, 0.0f};
      k.squash = Squash(1.3f);
      ks[Hips] = {0.0f, 0.25f * h, 0.5f * h};
      kt[Hips] = {20.0f, 0.0f, 0.0f};
      break;
    case Style::Goblin:
      // The club high behind the head, then a bonk down in front.
      wt[ArmR] = {-170.0f, 0.0f, 10.0f};
      wt[ArmL] = {-35.0f, 0.0f, -25.0f};
      wt[Hips] = {-12.0f, 0.0f, 0.0f};
      wt[Head] = {-12.0f, 0.0f, 0.0f};
      kt[ArmR] = {-15.0f, 0.0f, 0.0f};
      kt[ArmL] = {25.0f, 0.0f, -15.0f};
      kt[Hips] = {18.0f, 0.0f, 0.0f};
      ks[Hips] = {0.0f, 0.0f, 0.18f * h};
      kt[LegL] = {-30.0f, 0.0f, 0.0f};
      kt[LegR] = {15.0f, 0.0f, 0.0f};
      kt[Head] = {10.0f, 0.0f, 0.0f};
      break;
    case Style::Skeleton:
      // The blade over the right shoulder with the body turned, then a slash across.
      wt[ArmR] = {-170.0f, 35.0f, 0.0f};
      wt[ArmL] = {-50.0f, 0.0f, -20.0f};
      wt[Hips] = {-8.0f, 25.0f, 0.0f};
      kt[ArmR] = {-20.0f, -35.0f, 0.0f};
      kt[ArmL] = {-40.0f, 0.0f, -10.0f};
      kt[Hips] = {14.0f, -25.0f, 0.0f};
      ks[Hips] = {0.0f, 0.0f, 0.15f * h};
      kt[LegL] = {-25.0f, 0.0f, 0.0f};
      break;
    case Style::Orc:
      // Both hands heave the weapon up and back, then a heavy chop with a step in.
      wt[ArmR] = {-175.0f, 0.0f, -10.0f};
      wt[ArmL] = {-170.0f, 0.0f, 10.0f};
      wt[Hips] = {-16.0f, 0.0f, 0.0f};
      ws[Hips] = {0.0f, 0.03f * h, -0.05f * h};
      wt[Head] = {-10.0f, 0.0f, 0.0f};
      kt[ArmR] = {-20.0f, 0.0f, -5.0f};
      kt[ArmL] = {-25.0f, 0.0f, 5.0f};
      kt[Hips] = {26.0f, 0.0f, 0.0f};
      ks[Hips] = {0.0f, -0.03f * h, 0.22f * h};
      kt[LegL] = {-35.0f, 0.0f, 0.0f};
      kt[LegR] = {20.0f, 0.0f, 0.0f};
      break;
    case Style::DeathKnight:
      // The great sword raised two-handed over the head, then cleaved down.
      wt[ArmR] = {-175.0f, -20.0f, 15.0f};
      wt[ArmL] = {-165.0f, 20.0f, -15.0f};
      wt[Hips] = {-14.0f, 15.0f, 0.0f};
      wt[Head] = {-8.0f, 0.0f, 0.0f};
      kt[ArmR] = {-20.0f, 10.0f, 0.0f};
      kt[ArmL] = {-25.0f, -10.0f, 0.0f};
      kt[Hips] = {22.0f, -10.0f, 0.0f};
      ks[Hips] = {0.0f, -0.03f * h, 0.2f * h};
      kt[LegL] = {-30.0f, 0.0f, 0.0f};
      kt[LegR] = {15.0f, 0.0f, 0.0f};
      break;
    case Style::Archer:
      // The bow raised and held upright, the string drawn back, then let go.
      wt[ArmL] = {-88.0f, 0.0f, 0.0f};
      wt[Grip] = {88.0f, 0.0f, 0.0f};
      ws[String] = {0.0f, 0.0f, -0.32f};
      wt[ArmR] = {-92.0f, -28.0f, 0.0f};
      wt[Hips] = {-5.0f, -10.0f, 0.0f};
      wt[Head] = {-4.0f, 0.0f, 0.0f};
      kt[ArmL] = {-98.0f, 0.0f, 0.0f};
      kt[Grip] = {88.0f, 0.0f, 0.0f};
      ks[String] = {0.0f, 0.0f, 0.03f};
      kt[ArmR] = {-60.0f, 25.0f, 45.0f};
      kt[Hips] = {4.0f, 5.0f, 0.0f};
      break;
    case Style::Mage:
      // The staff raised high and held while the spell gathers, then thrust forward.
      wt[ArmR] = {-160.0f, 0.0f, 10.0f};
      wt[Grip] = {150.0f, 0.0f, 0.0f};
      wt[ArmL] = {-150.0f, 0.0f, -30.0f};
      wt[Head] = {-15.0f, 0.0f, 0.0f};
      wt[Hips] = {-8.0f, 0.0f, 0.0f};
      ws[Hips] = {0.0f, 0.1f * h, 0.0f};
      kt[ArmR] = {-85.0f, 0.0f, 0.0f};
      kt[Grip] = {170.0f, 0.0f, 0.0f};
      kt[ArmL] = {-80.0f, 0.0f, -10.0f};
      kt[Hips] = {12.0f, 0.0f, 0.0f};
      ks[Hips] = {0.0f, 0.05f * h, 0.1f * h};
      kt[Head] = {5.0f, 0.0f, 0.0f};
      break;
    case Style::Wolf:
      // Drawn back in a stalking crouch, chest low and rump high (the body stays on its feet:
      // a tilt back would stand it on its rump with the forelegs in the air), head level and
      // snarling, then pounces stretched out.
      wt[Hips] = {10.0f, 0.0f, 0.0f};
      ws[Hips] = {0.0f, 0.0f, -0.1f * h};
      wt[HindL] = wt[HindR] = {15.0f, 0.0f, 0.0f};
      wt[LegL] = wt[LegR] = {-25.0f, 0.0f, 0.0f};
      wt[Head] = {-22.0f, 0.0f, 0.0f};
      wt[Tail] = {-25.0f, 0.0f, 0.0f};
      kt[Hips] = {8.0f, 0.0f, 0.0f};
      ks[Hips] = {0.0f, 0.22f * h, 0.6f * h};
      kt[LegL] = kt[LegR] = {-75.0f, 0.0f, 0.0f};
      kt[HindL] = kt[HindR] = {55.0f, 0.0f, 0.0f};
      kt[Head] = {-10.0f, 0.0f, 0.0f};
      kt[Tail] = {25.0f, 0.0f, 0.0f};
      break;
    case Style::Golem:
      // Both fists overhead, then slammed down in front.
      wt[ArmR] = {-185.0f, 0.0f, -12.0f};
      wt[ArmL] = {-185.0f, 0.0f, 12.0f};
      wt[Hips] = {-10.0f, 0.0f, 0.0f};
      ws[Hips] = {0.0f, 0.04f * h, 0.0f};
      wt[Head] = {-10.0f, 0.0f, 0.0f};
      kt[ArmR] = {-65.0f, 0.0f, -8.0f};
      kt[ArmL] = {-65.0f, 0.0f, 8.0f};
      kt[Hips] = {24.0f, 0.0f, 0.0f};
      ks[Hips] = {0.0f, -0.04f * h, 0.12f * h};
      kt[LegL] = {-20.0f, 0.0f, 0.0f};
      kt[LegR] = {10.0f, 0.0f, 0.0f};
      kt[Head] = {12.0f, 0.0f, 0.0f};
      break;
    case Style::Dragon:
      // Rears back, head up and wings spread, then lunges with the head down and forward.
      wt[Hips] = {-22.0f, 0.0f, 0.0f};
      ws[Hips] = {0.0f, 0.05f * h, -0.1f * h};
      wt[Neck] = {-35.0f, 0.0f, 0.0f};
      wt[Head] = {-15.0f, 0.0f, 0.0f};
      wt[WingR] = {0.0f, 0.0f, 40.0f};
      wt[WingL] = {0.0f, 0.0f, -40.0f};
      wt[Tail] = {40.0f, 0.0f, 0.0f};
      kt[Hips] = {14.0f, 0.0f, 0.0f};
      ks[Hips] = {0.0f, 0.0f, 0.25f * h};
      kt[Neck] = {28.0f, 0.0f, 0.0f};
      kt[Head] = {10.0f, 0.0f, 0.0f};
      kt[WingR] = {0.0f, 0.0f, -25.0f};
      kt[WingL] = {0.0f, 0.0f, 25.0f};
      kt[Tail] = {-10.0f, 0.0f, 0.0f};
      break;
    case Style::Biped:
    case Style::Fighter:
      // Both arms back, then a lunge.
      wt[ArmL] = {-20.0f, 0.0f, -10.0f};
      wt[ArmR] = {-20.0f, 0.0f, 10.0f};
      wt[Hips] = {-15.0f, 0.0f, 0.0f};
      kt[ArmL] = kt[ArmR] = {-100.0f, 0.0f, 0.0f};
      kt[Hips] = {20.0f, 0.0f, 0.0f};
      ks[Hips] = {0.0f, 0.0f, 0.25f * h};
      break;
  }
}

// A flinch: the figure recoils away from the blow; a slime wobbles, a wolf cowers.
void RigPose::FoeFlinch(const Input& in, Pose& p) {
  auto& t = p.turn;
  auto& s = p.shift;
  const float h = in.height;
  // The top leans along the push, and the figure gives a little way.
  const Vector3 k{in.knock.x, 0.0f, in.knock.z};
  const Vector3 lean{18.0f * k.z, 0.0f, -18.0f * k.x};
  switch (in.style) {
    case Style::Slime: {
      const float wob = std::sin(in.hurtTime * 45.0f) * std::exp(-in.hurtTime * 5.0f);
      p.squash = Squash(0.8f + 0.3f * wob);
      t[Hips] = lean * 0.6f + Vector3{0.0f, 0.0f, 12.0f * wob};
      s[Hips] = k * (0.1f * h);
      break;
    }
    case Style::Wolf:
      // A yelp: ducks low, head down and the tail tucked.
      t[Hips] = lean * 0.5f + Vector3{-6.0f, 0.0f, 0.0f};
      s[Hips] = Vector3{0.0f, -0.1f * h, 0.0f} + k * (0.08f * h);
      t[Head] = {22.0f, 0.0f, 0.0f};
      t[Tail] = {-40.0f, 0.0f, 0.0f};
      // The legs splay under it, so it sinks low.
      t[HindL] = t[HindR] = {-45.0f, 0.0f, 0.0f};
      t[LegL] = t[LegR] = {40.0f, 0.0f, 0.0f};
      break;
    case Style::Golem:
      // Barely rocks.
      t[Hips] = t[Hips] + lean * 0.4f;
      t[Head] = t[Head] + Vector3{-8.0f, 0.0f, 0.0f};
      break;
    case Style::Dragon:
      t[Hips] = t[Hips] + lean * 0.5f;
      t[Neck] = t[Neck] + Vector3{-25.0f, 0.0f, 0.0f};
      t[Head] = t[Head] + Vector3{-15.0f, 0.0f, 0.0f};
      t[WingR] = t[WingR] + Vector3{0.0f, 0.0f, 25.0f};
      t[WingL] = t[WingL] + Vector3{0.0f, 0.0f, -25.0f};
      break;
    default:
      t[Hips] = t[Hips] + lean;
      s[Hips] = s[Hips] + k * (0.06f * h);
      t[Head] = {-18.0f, 0.0f, 0.0f};
      t[ArmL] = t[ArmL] + Vector3{-25.0f, 0.0f, -20.0f};
      t[ArmR] = t[ArmR] + Vector3{-25.0f, 0.0f, 20.0f};
      break;
  }
}

// Each family falls its own way; Step then rests the figure on the ground.
RigPose::Pose RigPose::FoeDeath(const Input& in) {
  Pose p;
  auto& t = p.turn;
  auto& s = p.shift;
  const float d = in.deadTime;
  switch (in.style) {
    case Style::Slime: {
      // Spreads out flat into a puddle, with a last wobble.
      const float k = Ease(d / 0.45f);
      const float wob = 0.08f * std::sin(d * 30.0f) * std::exp(-d * 6.0f);
      const float sy = 1.0f - 0.88f * k + wob;
      const float wide = 1.0f + 0.9f * k - wob;
      p.squash = {wide, sy, wide};
      break;
    }
    case Style::Skeleton: {
      // The legs give way, then the bones fall back into a heap; the skull rolls off.
      const float a = Ease(d / 0.25f), b = Ease((d - 0.15f) / 0.45f);
      t[LegL] = {-95.0f * a, 0.0f, -20.0f * a};
      t[LegR] = {-85.0f * a, 0.0f, 25.0f * a};
      t[Hips] = {15.0f * a - 95.0f * b, 0.0f, 10.0f * b};
      t[ArmL] = {-30.0f * b, 0.0f, -80.0f * b};
      t[ArmR] = {-50.0f * b, 0.0f, 75.0f * b};
      t[Head] = {40.0f * b, 0.0f, 50.0f * b};
      s[Head] = Vector3{0.25f, -0.15f, 0.3f} * (b * in.height * 0.3f);
      break;
    }
    case Style::Wolf: {
      // Falls over on its side, legs out stiff.
      const float k = Ease(d / 0.5f);
      t[Hips] = {0.0f, 0.0f, 88.0f * k};
      t[LegL] = t[LegR] = {-25.0f * k, 0.0f, 0.0f};
      t[HindL] = t[HindR] = {25.0f * k, 0.0f, 0.0f};
      t[Head] = {15.0f * k, 0.0f, 0.0f};
      t[Tail] = {-20.0f * k, 0.0f, 0.0f};
      break;
    }
    case Style::Golem: {
      // Tips forward slowly, then crashes down heavily with a small rebound.
      const float u = std::clamp(d / 0.8f, 0.0f, 1.0f);
      const float fall = u * u * u;
      const float rebound = d > 0.8f ? 5.0f * std::sin((d - 0.8f) * 18.0f) * std::exp(-(d - 0.8f) * 8.0f) : 0.0f;
      t[Hips] = {88.0f * fall - std::abs(rebound), 0.0f, 0.0f};
      t[ArmL] = {-150.0f * fall, 0.0f, -35.0f * fall};
      t[ArmR] = {-150.0f * fall, 0.0f, 35.0f * fall};
      t[Head] = {-30.0f * fall, 0.0f, 0.0f};
      break;
    }
    case Style::Dragon: {
      // Slumps onto its belly, the wings spread limp on the ground and the neck laid down in
      // front.
      const float k = Ease(d / 0.7f);
      t[Hips] = {10.0f * k, 0.0f, 0.0f};
      // Each wing turned flat about its length, its tip down on the ground.
      t[WingL] = {-55.0f * k, 90.0f * k, 0.0f};
      t[WingR] = {-55.0f * k, -90.0f * k, 0.0f};
      t[Neck] = {50.0f * k, 0.0f, 0.0f};
      t[Head] = {30.0f * k, 0.0f, 0.0f};
      t[Tail] = {15.0f * k, 0.0f, 0.0f};
      t[LegL] = t[LegR] = {-60.0f * k, 0.0f, 0.0f};
      break;
    }
    default: {
      // Topples backwards, the arms thrown out and turned so what they hold lies flat.
      const float k = Ease(d / 0.5f);
      t[Hips] = {-85.0f * k, 0.0f, 0.0f};
      t[ArmL] = {-25.0f * k, -85.0f * k, 0.0f};
      t[ArmR] = {-25.0f * k, 85.0f * k, 0.0f};
      t[LegL] = {-15.0f * k, 0.0f, 0.0f};
      t[Head] = {-15.0f * k, 0.0f, 0.0f};
      break;
    }
  }
  return p;
}

RigPose::Pose RigPose::FoeWant(const Input& in) {
  if (in.dead) return FoeDeath(in);
  Pose p = FoeWalk(in);
  if (in.state == AIenemy::kStateAttack) {
    // Seconds into the blow: wind up to a peak before the strike and hold it, swing so the
    // strike ends as the blow lands, hold, recover over what is left of the state.
    const float L = std::max(in.attackLength, 0.05f);
    const float S = std::clamp(in.strikeAt, 0.05f, L);
    const float t = std::clamp(in.time, 0.0f, 1.0f) * L;
    const float swing = std::min(0.1f, 0.35f * S), lead = 0.3f * swing;
    const float windEnd = S - swing;
    const float w = Ease(t / (0.7f * windEnd));
    const float a = Ease((t - windEnd) / (swing - lead));
    const float holdEnd = std::min(S + 0.08f, L);
    const float r = L - holdEnd > 1e-3f ? Ease((t - holdEnd) / (L - holdEnd)) : (t >= L ? 1.0f : 0.0f);
    const Pose walk = p;
    Pose up = walk, down = walk;
    FoeBlow(in.style, in.height, up, down);
    Mix(p, up, w);
    Mix(p, down, a);
    Mix(p, walk, r);
    p.tell = in.hurt ? 0.0f : w * (1.0f - r);
  }
  if (in.hurt) FoeFlinch(in, p);
  return p;
}

void RigPose::Step(float dt) {
  Bind();
  engine::MeshRenderer* r = rig.get();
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
    moveSmoothed_ += (raw - moveSmoothed_) * std::clamp(dt * 10.0f, 0.0f, 1.0f);
    move = moveSmoothed_;
  }
  lastPosition_ = here;
  hasLast_ = true;
  stride_ = std::fmod(stride_ + dt * StrideRate(style) * (7.0f + 5.0f * std::clamp(move, 0.0f, 1.0f)), 6.2831853f);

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
  in.dead = in.dead || dead;
  deadTime_ = in.dead ? deadTime_ + dt : 0.0f;
  in.deadTime = deadTime_;
  const bool foe = style != Style::Fighter;
  // A fallen enemy has come to rest (every fall is over within a second and a half): it lies
  // as it is, at no cost, while it dissolves.
  if (foe && in.dead && deadTime_ > kFallen) return;
  if (foe) {
    in.style = style;
    in.height = height_;
    hurtTime_ = in.hurt ? hurtTime_ + dt : 0.0f;
    in.hurtTime = hurtTime_;
    if (in.hurt && st && st->knock.sqrMagnitude() > 1e-6f) {
      const Vector3 k = Quaternion::Inverse(transform().rotation()) * st->knock;
      const float len = std::sqrt(k.x * k.x + k.z * k.z);
      if (len > 1e-3f) in.knock = {k.x / len, 0.0f, k.z / len};
    }
    if (anim && in.state == AIenemy::kStateAttack) {
      // The blow's timing is the brain's: the state's length in seconds, the cast to the hit box.
      if (const engine::AnimatorController* c = anim->controller().get())
        if (const engine::AnimatorState* as = c->FindState(in.state))
          in.attackLength = as->length / std::max(anim->speed * as->speed, 1e-3f);
      if (AIenemy* ai = ai_.get()) in.strikeAt = ai->attackCast;
    }
  }
  in.clock = clock_;
  in.stride = stride_;
  in.move = move;
  in.airborne = airborne;
  const Pose want = Want(in);

  // Part of the way there: 1 - e^(-dt / blend) of what is left. An enemy's blow follows
  // closely, so its strike lands with the hit box rather than a few frames late.
  const bool blow = foe && in.state == AIenemy::kStateAttack;
  const float blend = blow ? std::min(blendTime, 0.025f) : blendTime;
  const float k = blend > 0.0f ? 1.0f - std::exp(-dt / blend) : 1.0f;
  pose_.squash = pose_.squash + (want.squash - pose_.squash) * k;
  for (int j = 0; j < kJoints; ++j) {
    const Rest& rs = rest_[j];
    if (rs.part < 0 && j != Hips) continue;  // the hips' pose also moves a hipless body
    Vector3& a = pose_.turn[j];
    const Vector3& b = want.turn[j];
    a = {engine::Mathf::LerpAngle(a.x, b.x, k), engine::Mathf::LerpAngle(a.y, b.y, k),
         engine::Mathf::LerpAngle(a.z, b.z, k)};
    pose_.shift[j] = pose_.shift[j] + (want.shift[j] - pose_.shift[j]) * k;
    if (rs.part < 0) continue;
    engine::MeshPart& part = r->parts[rs.part];
    part.localPosition = rs.position + pose_.shift[j];
    if (j == Body && rest_[Hips].part < 0) {
      // A rig without hips: its body bobs, rolls and topples in their place.
      part.localRotation = rs.rotation * Turn(pose_.turn[Hips]) * Turn(a);
      part.localPosition = part.localPosition + pose_.shift[Hips];
    } else {
      part.localRotation = rs.rotation * Turn(a);
    }
  }
  if (foe) {
    if (!onBody_.empty()) {
      const Vector3 q = pose_.squash;
      const int body = rest_[Body].part >= 0 ? rest_[Body].part : 0;
      engine::MeshPart& b = r->parts[body];
      b.size = {bodySize_.x * q.x, bodySize_.y * q.y, bodySize_.z * q.z};
      b.offset = {bodyOffset_.x * q.x, bodyOffset_.y * q.y, bodyOffset_.z * q.z};
      for (const auto& [i, at] : onBody_) r->parts[i].localPosition = {at.x * q.x, at.y * q.y, at.z * q.z};
    }
    // The dead rest on the ground; a blow or flinch that tips the figure never digs it in,
    // nor does the blend back from one.
    settling_ = blow || in.hurt ? 0.3f : std::max(settling_ - dt, 0.0f);
    if (in.dead || settling_ > 0.0f) {
      const int root = rest_[Hips].part >= 0 ? rest_[Hips].part : rest_[Body].part;
      if (root >= 0) {
        const float low = Lowest(in.dead);
        if (in.dead || low < 0.0f) r->parts[root].localPosition.y -= low;
      }
    }
    Glow(want.tell);
  }
  for (const Follower& f : followers_) {
    engine::GameObject* go = f.object.get();
    if (!go) continue;
    Vector3 pp;
    Quaternion pr;
    Chain(f.part, pp, pr);
    const Quaternion delta = pr * Quaternion::Inverse(f.partRotation);
    go->transform().localPosition = pp + delta * (f.position - f.partPosition);
    go->transform().localRotation = delta * f.rotation;
  }
}

void RigPose::LateUpdate() { Step(engine::Time::deltaTime); }
