/*
 * Keeps one shared table of collider bodies with cached world-space shapes, and answers sweeps,
 * rays, sphere queries and trigger events from it. Register gives a collider a slot index that the
 * collider, the broadphase and the pair lists all use; Refresh and SyncAll bring shape and box up
 * to date with the transform. A query first takes slot indices from the broadphase, then decides
 * with closed-form tests or, where those decline, Bullet's GJK. Step syncs, moves rigid bodies,
 * compares trigger overlaps with the last step's, and runs callbacks last because they may change
 * the table. Rays and sphere queries do not sync, so they see the shapes of the last sync.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {
namespace {

// Controller is kept apart from Capsule although both report a capsule shape: its dimensions live
// in another class, and it is never treated as a trigger.
enum class BodyKind { Box, Sphere, Capsule, Controller };

// What a collider's world shape is made from: its transform chain's local values and its own
// dimensions. When none of them changed since the last build the shape is the same, so the
// rebuild (and the broadphase update) is skipped: walls and resting pickups cost nothing.
struct ShapeInputs {
  // Counts the collider's own transform, so a chain of eight is remembered and a ninth link forces
  // a rebuild at every sync.
  static constexpr int kMaxDepth = 8;
  struct Link {
    const Transform* t = nullptr;
    Vector3 lp{}, ls{};
    Quaternion lr{};
  };
  // links[0] is the collider's own transform, followed by its parents up to the root; only the
  // first depth entries mean anything.
  Link links[kMaxDepth];
  int depth = -1;  // -1: unknown (rebuild)
  Vector3 center{}, size{};
  float radius = 0.0f, height = 0.0f;
};

// Exact comparison on purpose: a tiny move still counts as a change, and a NaN never equals
// itself, so such inputs are rebuilt each time.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// One slot of State::bodies. Slots are reused after Unregister, so an index held across callbacks
// must be checked together with its serial (see StillTracked).
struct Body {
  Collider* collider = nullptr;
  GameObject* object = nullptr;
  ObjectId id;
  uint64_t serial = 0;  // registration order; pairs and query results sort by it
  bool inBroadphase = false;
  WorldShape shape;
  BodyKind kind = BodyKind::Box;
  // trigger and layer are copies taken by ReadRole. The pair filters read these, so a change on
  // the collider counts from its next sync.
  bool trigger = false;
  int layer = 0;
  bool used = false;
  ShapeInputs inputs;
};

// An overlap keyed by serials alone; ia is the slot of sa and ib the slot of sb. Slot numbers take
// no part in ordering or equality, so slot reuse cannot reorder the merge in Step.
struct PairRec {
  uint64_t sa, sb;  // sa < sb
  int ia, ib;
  bool operator<(const PairRec& o) const { return sa != o.sa ? sa < o.sa : sb < o.sb; }
  bool operator==(const PairRec& o) const { return sa == o.sa && sb == o.sb; }
};

enum class EventKind { Enter, Stay, Exit };

// Carries two ways to check that a side still exists: slot plus serial for Enter and Stay, the
// World entries for Exit.
struct Event {
  EventKind kind;
  int ia, ib;
  uint64_t sa, sb;
  World::Entry a, b;  // the colliders, generation-checked
};

struct RigidEntry {
  Rigidbody* rb;
  ObjectId id;
};

btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 Ours(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Maps a layer outside 0..31 to layer 0, which keeps the shifts below defined: layer 40 is
// filtered as layer 0.
int LayerBit(int layer) { return (layer >= 0 && layer < 32) ? layer : 0; }

struct State;
inline State& S();

// Broadphase boxes are the shapes' boxes grown by this much, so shapes the narrow phase
// counts as touching (GJK allows 1e-4) always come out as candidates.
constexpr float kBoxPad = 1e-3f;

struct State {
  State() {
    for (uint32_t& m : touch) m = 0xffffffffu;
  }
  Broadphase broadphase;
  std::vector<Body> bodies;
  std::vector<int> freeSlots;
  std::vector<int> order;  // tracked bodies, registration order
  std::vector<RigidEntry> rigidbodies;
  uint64_t nextSerial = 1;
  uint32_t touch[32];  // bit j of touch[i]: layers i and j touch
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  // Both are sorted when Step merges them. prev outlives the step, and Unregister prunes it so
  // that it never names a freed slot.
  std::vector<PairRec> prev, cur;
  std::vector<Event> events;
  // Shared by the sweeps, rays and sphere queries, so a list returned by Gather lasts only until
  // the next query.
  std::vector<int> candidates;
  std::vector<std::pair<int, int>> boxPairs;
  // Per callback depth; held by pointer so growth keeps the outer levels' references.
  std::vector<std::unique_ptr<std::vector<World::Entry>>> scratch;
  // Number of Deliver calls now running callbacks; it picks the scratch list of the next one.
  int depth = 0;
  bool refilter = false;  // the layer matrix changed: every box's filter is stale
};

// Made at the first use and never destroyed; a plain pointer so the accessor inlines.
State* g_state = nullptr;
[[gnu::noinline]] State& MakeState() {
  g_state = new State;
  return *g_state;
}
inline State& S() { return g_state ? *g_state : MakeState(); }

bool LayersTouch(int a, int b) { return (S().touch[LayerBit(a)] >> LayerBit(b)) & 1u; }

// Which box pairs become trigger pairs.
bool NeedsPair(const Body& a, const Body& b) {
  // Two colliders on the same object never trigger each other.
  if (!a.used || !b.used || a.object == b.object) return false;
  if (!a.trigger && !b.trigger) return false;  // only triggers need pairs; movers sweep
  return LayersTouch(a.layer, b.layer);
}

// True when go is root itself or a descendant of it; a null root contains nothing.
bool IsUnder(const GameObject* go, const GameObject* root) {
  if (!root) return false;
  for (const Transform* t = &go->transform(); t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

// The collider's own dimensions, by kind.
void ReadDimensions(const Body& b, Vector3& size, float& radius, float& height) {
  const Collider* c = b.collider;
  // Cleared first, so dimensions a kind lacks are equal in RecordInputs and InputsUnchanged.
  size = Vector3::zero;
  radius = height = 0.0f;
  switch (b.kind) {
    case BodyKind::Box: size = static_cast<const BoxCollider*>(c)->size; break;
    case BodyKind::Sphere: radius = static_cast<const SphereCollider*>(c)->radius; break;
    case BodyKind::Capsule:
      radius = static_cast<const CapsuleCollider*>(c)->radius;
      height = static_cast<const CapsuleCollider*>(c)->height;
      break;
    case BodyKind::Controller:
      radius = static_cast<const CharacterController*>(c)->radius;
      height = static_cast<const CharacterController*>(c)->height;
      break;
  }
}

// Walks the live parent chain beside the recorded links. Comparing the transform pointers as well
// as the values catches a reparenting that leaves the local values alone.
bool InputsUnchanged(const Body& b) {
  const ShapeInputs& in = b.inputs;
  if (in.depth < 0) return false;
  const Collider* c = b.collider;
  int i = 0;
  for (const Transform* t = &c->transform(); t; t = t->parent(), ++i) {
    if (i >= in.depth) return false;
    const ShapeInputs::Link& l = in.links[i];
    if (l.t != t || !Same(l.lp, t->localPosition) || !Same(l.ls, t->localScale) ||
        !Same(l.lr, t->localRotation))
      return false;
  }
  // Catches a chain that became shorter: with three links recorded and one parent gone, the loop
  // can end at i = 2 without a mismatch.
  if (i != in.depth || !Same(in.center, c->center)) return false;
  Vector3 size;
  float radius, height;
  ReadDimensions(b, size, radius, height);
  return Same(size, in.size) && radius == in.radius && height == in.height;
}

void RecordInputs(Body& b) {
  ShapeInputs& in = b.inputs;
  const Collider* c = b.collider;
  int i = 0;
  for (const Transform* t = &c->transform(); t; t = t->parent(), ++i) {
    if (i >= ShapeInputs::kMaxDepth) {
      in.depth = -1;  // too deep to remember: always rebuilt
      return;
    }
    in.links[i] = {t, t->localPosition, t->localScale, t->localRotation};
  }
  in.depth = i;
  in.center = c->center;
  ReadDimensions(b, in.size, in.radius, in.height);
}

// Rebuilds the world shape and records the inputs it came from, so that the next InputsUnchanged
// compares against exactly this build. Needs b.kind and b.collider to be set.
void ComputeShape(Body& b) {
  RecordInputs(b);
  Collider* c = b.collider;
  const Transform& t = c->transform();
  const Vector3 p = t.position();
  const Quaternion q = t.rotation();
  const Vector3 s = t.lossyScale();
  const Vector3 as{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  WorldShape& w = b.shape;
  // The signed scale is used here, so a mirrored object mirrors the offset too; the extents below
  // use the absolute scale and stay non-negative.
  const Vector3 off{c->center.x * s.x, c->center.y * s.y, c->center.z * s.z};
  w.c = p + q * off;
  switch (b.kind) {
    case BodyKind::Box: {
      const Vector3 size = static_cast<BoxCollider*>(c)->size;
      w.kind = ColliderShape::Box;
      w.half = {std::fabs(size.x) * as.x * 0.5f, std::fabs(size.y) * as.y * 0.5f,
                std::fabs(size.z) * as.z * 0.5f};
      w.axis[0] = (q * Vector3::right).normalized();
      w.axis[1] = (q * Vector3::up).normalized();
      w.axis[2] = (q * Vector3::forward).normalized();
      // If the rotation yields a zero axis, the box falls back to the world axes, since the tests
      // need three usable directions.
      if (w.axis[0].sqrMagnitude() == 0.0f || w.axis[1].sqrMagnitude() == 0.0f ||
          w.axis[2].sqrMagnitude() == 0.0f) {
        w.axis[0] = Vector3::right;
        w.axis[1] = Vector3::up;
        w.axis[2] = Vector3::forward;
      }
      // Holds when the box's y axis is within about a quarter of a degree of vertical, pointing up
      // or down.
      w.upright = std::fabs(w.axis[1].y) > 0.99999f;
      w.radius = 0.0f;
      w.halfSeg = 0.0f;
      break;
    }
    case BodyKind::Sphere:
      // Takes the largest axis scale so the shape stays a sphere: radius 0.5 under scale (1, 2, 1)
      // becomes 1.
      w.kind = ColliderShape::Sphere;
      w.radius = std::fabs(static_cast<SphereCollider*>(c)->radius) *
                 std::max(as.x, std::max(as.y, as.z));
      w.halfSeg = 0.0f;
      break;
    case BodyKind::Capsule:
    case BodyKind::Controller: {
      float r, h;
      if (b.kind == BodyKind::Capsule) {
        r = static_cast<CapsuleCollider*>(c)->radius;
        h = static_cast<CapsuleCollider*>(c)->height;
      } else {
        r = static_cast<CharacterController*>(c)->radius;
        h = static_cast<CharacterController*>(c)->height;
      }
      w.kind = ColliderShape::Capsule;
      // The capsule stays along world y: rotation moves its centre offset but never tilts it. That
      // is why the radius scales with x and z and the height with y.
      w.radius = std::fabs(r) * std::max(as.x, as.z);
      // Half the straight part between the cap centres. Height 2 and radius 0.5 give 1 - 0.5 =
      // 0.5; height 0.8 gives 0.4 - 0.5, clamped to 0, which leaves a plain sphere.
      w.halfSeg = std::max(0.0f, std::fabs(h) * as.y * 0.5f - w.radius);
      break;
    }
  }
  // A centre that is not finite becomes the origin before the box is derived from it.
  if (!std::isfinite(w.c.x) || !std::isfinite(w.c.y) || !std::isfinite(w.c.z)) w.c = Vector3::zero;
  ComputeAabb(w);
}

// The broadphase filter: group bit = layer, moved to the high half for triggers. A trigger
// pairs with either half of the layers it touches, anything else only with the high half,
// so box pairs come out only where a trigger meets a touching layer.
void PlaceBox(int index) {
  State& s = S();
  Body& b = s.bodies[static_cast<size_t>(index)];
  const Vector3 pad{kBoxPad, kBoxPad, kBoxPad};
  const int layer = LayerBit(b.layer);
  const uint64_t touch = s.touch[layer];
  // A solid on layer 3 gets bit 3 and a trigger on layer 3 gets bit 35. The solid's mask covers
  // only the high half, so two solids never match each other.
  const uint64_t group = uint64_t{1} << (layer + (b.trigger ? 32 : 0));
  const uint64_t mask = b.trigger ? (touch | touch << 32) : touch << 32;
  // The slot index is the box's key, which is why broadphase results can index bodies directly.
  s.broadphase.Set(index, b.shape.aabbMin - pad, b.shape.aabbMax + pad, group, mask);
  b.inBroadphase = true;
}

// A controller counts as solid whatever its isTrigger says. SyncBody repeats this rule when it
// looks for a role change, so the two must stay alike.
void ReadRole(Body& b) {
  b.trigger = b.collider->isTrigger && b.kind != BodyKind::Controller;
  b.layer = b.collider->layer();
}

void RemoveBox(int index) {
  State& s = S();
  Body& b = s.bodies[static_cast<size_t>(index)];
  if (!b.inBroadphase) return;
  s.broadphase.Remove(index);
  b.inBroadphase = false;
}

// Brings one body up to date, doing nothing when role, inputs and box all still hold. The slot
// must be in use, because the collider pointer is followed unchecked.
void SyncBody(int index) {
  State& s = S();
  Body& b = s.bodies[static_cast<size_t>(index)];
  const bool trigger = b.collider->isTrigger && b.kind != BodyKind::Controller;
  const bool sameRole = trigger == b.trigger && b.collider->layer() == b.layer;
  if (sameRole && b.inBroadphase && InputsUnchanged(b)) return;
  ComputeShape(b);
  // Must run before PlaceBox, which builds the filter bits from the cached trigger and layer.
  if (!sameRole) ReadRole(b);  // pairs are filtered at every step, so the role is all there is
  PlaceBox(index);
}

// Bullet stand-ins for the cases without a closed form (tilted boxes against capsules or boxes).
struct BtShapeHolder {
  // Builds all three Bullet shapes and points at the one that applies. Sizes are raised to at
  // least 1e-4, so a flat box or a zero radius still gives GJK some volume.
  explicit BtShapeHolder(const WorldShape& w)
      : box(btVector3(std::max(w.half.x, 1e-4f), std::max(w.half.y, 1e-4f),
                      std::max(w.half.z, 1e-4f))),
        sphere(std::max(w.radius, 1e-4f)),
        capsule(std::max(w.radius, 1e-4f), 2.0f * w.halfSeg) {
    box.setMargin(0.001f);
    if (w.kind == ColliderShape::Box) {
      shape = &box;
      // btMatrix3x3 takes its values row by row, so the box axes are laid out here as columns.
      xf.setBasis(btMatrix3x3(w.axis[0].x, w.axis[1].x, w.axis[2].x, w.axis[0].y, w.axis[1].y,
                              w.axis[2].y, w.axis[0].z, w.axis[1].z, w.axis[2].z));
    } else {
      // Bullet's capsule runs along its local y, which matches the upright capsule under an
      // identity basis; one without a straight part is handled as a sphere.
      shape = w.halfSeg > 0.0f ? static_cast<btConvexShape*>(&capsule) : &sphere;
      xf.setIdentity();
    }
    xf.setOrigin(Bt(w.c));
  }
  btBoxShape box;
  btSphereShape sphere;
  btCapsuleShape capsule;
  // Points into this same object, so a holder must not be copied or moved.
  btConvexShape* shape = nullptr;
  btTransform xf;
};

// The penetration solver lets the detector report a distance for overlapping shapes as well,
// negative when they penetrate, so one threshold covers both touching and deep overlap.
bool GjkOverlap(const WorldShape& a, const WorldShape& b) {
  BtShapeHolder sa(a), sb(b);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver epa;
  btGjkPairDetector gjk(sa.shape, sb.shape, &simplex, &epa);
  btGjkPairDetector::ClosestPointInput in;
  in.m_transformA = sa.xf;
  in.m_transformB = sb.xf;
  btPointCollector out;
  gjk.getClosestPoints(in, out, nullptr);
  return out.m_hasResult && out.m_distance <= 1e-4f;
}

// Tries the closed-form test first and pays for GJK only when that one declines.
bool TestOverlap(const WorldShape& a, const WorldShape& b) {
  const Result r = Overlap(a, b);
  if (r == Result::Fallback) return GjkOverlap(a, b);
  return r == Result::Yes;
}

Result GjkSweep(const WorldShape& mover, const Vector3& delta, const WorldShape& target, float& t,
                Vector3& normal) {
  if (GjkOverlap(mover, target)) {
    // Already touching: block only motion toward the target's centre.
    Vector3 away = mover.c - target.c;
    // With coinciding centres there is no direction to leave by, so up is taken and only downward
    // motion is blocked.
    if (away.sqrMagnitude() < 1e-12f) away = Vector3::up;
    away.Normalize();
    // Motion sideways or outward stays free, so a mover that starts in contact can get out instead
    // of sticking at t = 0.
    if (Vector3::Dot(delta, away) >= 0.0f) return Result::No;
    t = 0.0f;
    normal = away;
    return Result::Yes;
  }
  BtShapeHolder sm(mover), st(target);
  btVoronoiSimplexSolver simplex;
  btGjkConvexCast cast(sm.shape, st.shape, &simplex);
  btConvexCast::CastResult res;
  res.m_fraction = 1.0f;
  btTransform to = sm.xf;
  to.setOrigin(Bt(mover.c + delta));
  // The target gets the same transform for start and end: only the mover travels, and the fraction
  // is measured along delta.
  if (!cast.calcTimeOfImpact(sm.xf, to, st.xf, st.xf, res)) return Result::No;
  if (res.m_fraction < 0.0f || res.m_fraction > 1.0f) return Result::No;
  t = res.m_fraction;
  Vector3 n = Ours(res.m_normal).normalized();
  // Callers expect a normal that faces against the motion, so it is flipped if needed; a zero
  // normal is replaced by the reversed direction of travel.
  if (Vector3::Dot(n, delta) > 0.0f) n = -n;
  normal = n.sqrMagnitude() > 0.0f ? n : (-delta).normalized();
  return Result::Yes;
}

// Candidates whose boxes meet [lo, hi]; sorted by registration order when asked (sweeps
// pick the earliest hit with the order as tie-break, so they need no sort).
std::vector<int>& Gather(const Vector3& lo, const Vector3& hi, bool sorted) {
  State& s = S();
  s.candidates.clear();
  s.broadphase.Query(lo, hi, s.candidates);
  if (sorted)
    std::sort(s.candidates.begin(), s.candidates.end(), [&](int a, int b) {
      return s.bodies[static_cast<size_t>(a)].serial < s.bodies[static_cast<size_t>(b)].serial;
    });
  return s.candidates;
}

bool Receives(const Component* c) { return c && !c->IsDestroyed(); }

// To every component of the receiver's object (copied first: a callback may add or destroy).
void Deliver(EventKind kind, Collider* receiver, Collider* other) {
  State& s = S();
  World& w = World::Get();
  GameObject* go = receiver->gameObject();
  if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
  // Each nesting level has its own list. A callback that disables a collider can reach Deliver
  // again through Unregister, and that inner call must not overwrite the list being walked here.
  if (static_cast<int>(s.scratch.size()) <= s.depth)
    s.scratch.push_back(std::make_unique<std::vector<World::Entry>>());
  std::vector<World::Entry>& list = *s.scratch[static_cast<size_t>(s.depth)];
  list.clear();
  // Only the types that declare a trigger callback; for the rest the call would do nothing.
  for (const auto& c : go->components())
    if (c->HandlesTriggers()) list.push_back({c.get(), c->id()});
  if (list.empty()) return;
  ++s.depth;
  const World::Entry otherEntry{other, other->id()};
  for (size_t i = 0; i < list.size(); ++i) {
    const World::Entry e = list[i];
    // Checked before every call, because an earlier callback in this loop may have destroyed the
    // receiver or the other collider.
    if (!w.Alive(e) || !w.Alive(otherEntry)) continue;
    auto* comp = static_cast<Component*>(e.object);
    if (!Receives(comp) || !go->activeInHierarchy()) continue;
    switch (kind) {
      case EventKind::Enter: comp->OnTriggerEnter(*other); break;
      case EventKind::Stay: comp->OnTriggerStay(*other); break;
      case EventKind::Exit: comp->OnTriggerExit(*other); break;
    }
  }
  --s.depth;
}

// True while the slot still holds the collider with that serial. One that was disabled and enabled
// again into the same slot also passes, as it keeps its serial.
bool StillTracked(int index, uint64_t serial) {
  const State& s = S();
  if (index < 0 || index >= static_cast<int>(s.bodies.size())) return false;
  const Body& b = s.bodies[static_cast<size_t>(index)];
  return b.used && b.serial == serial;
}

void MoveRigidbodies(float dt) {
  State& s = S();
  World& w = World::Get();
  for (size_t i = 0; i < s.rigidbodies.size(); ++i) {
    const RigidEntry e = s.rigidbodies[i];
    // The id is looked up before the pointer is followed, so an entry whose Rigidbody is gone is
    // skipped.
    if (w.Lookup(e.id) != e.rb) continue;
    Rigidbody& rb = *e.rb;
    if (rb.IsDestroyed() || !rb.isActiveAndEnabled() || rb.isKinematic || rb.sleeping_) continue;
    Vector3 v = rb.velocity;
    if (rb.useGravity) v += s.gravity * dt;
    // The pending force acts as an acceleration, with no mass involved, for this one step and is
    // then cleared.
    v += rb.pendingForce_ * dt;
    rb.pendingForce_ = Vector3::zero;
    // With drag 2 and dt 1/60 about 3.3% of the speed is lost. The clamp keeps a large drag * dt
    // from reversing the motion.
    if (rb.drag > 0.0f) v *= std::max(0.0f, 1.0f - rb.drag * dt);
    Collider* col = rb.gameObject()->GetComponent<Collider>();
    Vector3 remaining = v * dt, moved{};
    bool resting = false;
    WorldShape shape;
    // Without a collider, or with a trigger one, the body moves by v * dt and nothing stops it.
    if (col && !col->isTrigger && Refresh(*col, &shape)) {
      for (int iter = 0; iter < 4 && remaining.sqrMagnitude() > 1e-14f; ++iter) {
        const SweepHit hit = SweepCollider(*col, shape, remaining);
        if (!hit.hit) {
          moved += remaining;
          shape.c += remaining;
          break;
        }
        const float len = remaining.magnitude();
        // Stops 1e-3 short of the surface along the path, and never steps backwards when already
        // closer than that.
        const float travel = std::max(0.0f, hit.t * len - 1e-3f);
        const Vector3 step = remaining * (travel / len);
        moved += step;
        shape.c += step;
        const Vector3 n = hit.normal;
        const float vn = Vector3::Dot(v, n);
        if (vn < 0.0f) {
          v -= n * vn;
          // An upward normal above 0.5 means a surface less than 60 degrees from level; only such
          // surfaces cause friction and count as support.
          if (n.y > 0.5f) {
            // Sliding loss: proportional to how hard it pressed into the surface.
            Vector3 tangent = v - n * Vector3::Dot(v, n);
            const float tl = tangent.magnitude();
            const float loss = rb.friction * -vn;
            // Hitting ground at 2 units/s with friction 0.4 gives a loss of 0.8: a slide of 3
            // slows to 2.2, while one of 0.5 stops rather than reversing.
            v -= tl > loss ? tangent * (loss / tl) : tangent;
          }
        }
        if (n.y > 0.5f) resting = true;
        remaining -= step;
        remaining -= n * Vector3::Dot(remaining, n);
      }
    } else {
      moved = remaining;
    }
    rb.velocity = v;
    if (moved.sqrMagnitude() > 0.0f) {
      Transform& t = rb.transform();
      t.SetPosition(t.position() + moved);
    }
    rb.lastPosition_ = rb.transform().position();
    rb.hasLastPosition_ = true;
    // Updates the collider's box at once, so bodies later in this loop and the overlap tests in
    // Step meet it at its new place.
    if (col) Refresh(*col);
    // Needs 30 supported steps in a row below 0.1 units/s, half a second at 1/60; any other step
    // restarts the count. A sleeping body is then skipped at the top of the loop.
    if (resting && v.sqrMagnitude() < 0.01f) {
      if (++rb.restFrames_ >= 30) {
        rb.sleeping_ = true;
        rb.velocity = Vector3::zero;
      }
    } else {
      rb.restFrames_ = 0;
    }
  }
}

}  // namespace

// Starts tracking a collider and does nothing if it already has a slot. A freed slot is used
// before the table grows; growing can move every Body, so no reference to one may be held across
// this call.
void Register(Collider& c) {
  State& s = S();
  if (c.bodyIndex_ >= 0) return;
  int index;
  if (!s.freeSlots.empty()) {
    index = s.freeSlots.back();
    s.freeSlots.pop_back();
  } else {
    index = static_cast<int>(s.bodies.size());
    s.bodies.emplace_back();
  }
  Body& b = s.bodies[static_cast<size_t>(index)];
  b = Body{};
  b.collider = &c;
  b.object = c.gameObject();
  b.id = c.id();
  // Given once and kept when the collider is disabled and enabled again, so its place in sorted
  // results does not change.
  if (c.physicsSerial_ == 0) c.physicsSerial_ = s.nextSerial++;
  b.serial = c.physicsSerial_;
  if (dynamic_cast<CharacterController*>(&c)) b.kind = BodyKind::Controller;
  else if (dynamic_cast<BoxCollider*>(&c)) b.kind = BodyKind::Box;
  else if (dynamic_cast<SphereCollider*>(&c)) b.kind = BodyKind::Sphere;
  else b.kind = BodyKind::Capsule;
  b.used = true;
  c.bodyIndex_ = index;
  // The order matters: the kind must be set before the shape is built, and PlaceBox needs both the
  // shape and the role.
  ComputeShape(b);
  ReadRole(b);
  PlaceBox(index);
  s.order.push_back(index);
}

// Drops the collider from the table and, if callbacks is set, reports Exit for each overlap it
// had. The removal is finished first, so callbacks may register or unregister colliders
// themselves.
void Unregister(Collider& c, bool callbacks) {
  State& s = S();
  const int index = c.bodyIndex_;
  if (index < 0 || index >= static_cast<int>(s.bodies.size())) return;
  Body& b = s.bodies[static_cast<size_t>(index)];
  if (!b.used || b.collider != &c) return;
  std::vector<World::Entry> others;
  // The predicate also collects the partners of the removed pairs, while their slots can still be
  // read.
  auto it = std::remove_if(s.prev.begin(), s.prev.end(), [&](const PairRec& p) {
    if (p.ia != index && p.ib != index) return false;
    const int o = p.ia == index ? p.ib : p.ia;
    Collider* oc = s.bodies[static_cast<size_t>(o)].collider;
    others.push_back({oc, oc->id()});
    return true;
  });
  s.prev.erase(it, s.prev.end());
  RemoveBox(index);
  b = Body{};
  c.bodyIndex_ = -1;
  s.freeSlots.push_back(index);
  s.order.erase(std::find(s.order.begin(), s.order.end(), index));
  if (!callbacks) return;
  World& w = World::Get();
  for (const World::Entry& e : others) {
    if (!w.Alive(e)) continue;
    auto* other = static_cast<Collider*>(e.object);
    Deliver(EventKind::Exit, other, &c);
    // The first callback may have destroyed the partner, so it is checked again before the reverse
    // call.
    if (w.Alive(e)) Deliver(EventKind::Exit, &c, other);
  }
}

void RegisterBody(Rigidbody& rb) {
  State& s = S();
  for (const RigidEntry& e : s.rigidbodies)
    if (e.rb == &rb && e.id == rb.id()) return;
  s.rigidbodies.push_back({&rb, rb.id()});
}

// Matches by pointer alone, whereas RegisterBody compares the id too when it rejects duplicates.
void UnregisterBody(Rigidbody& rb) {
  State& s = S();
  s.rigidbodies.erase(std::remove_if(s.rigidbodies.begin(), s.rigidbodies.end(),
                                     [&](const RigidEntry& e) { return e.rb == &rb; }),
                      s.rigidbodies.end());
}

// Syncs a single collider and, if asked, copies its shape out. Returns false for an untracked
// collider and leaves out untouched.
bool Refresh(Collider& c, WorldShape* out) {
  State& s = S();
  const int index = c.bodyIndex_;
  if (index < 0 || index >= static_cast<int>(s.bodies.size())) return false;
  if (!s.bodies[static_cast<size_t>(index)].used) return false;
  SyncBody(index);
  if (out) *out = s.bodies[static_cast<size_t>(index)].shape;
  return true;
}

// Finds the earliest solid that blocks shape along delta; best.t is a fraction of delta, not a
// distance. Triggers, layers that do not touch, and colliders on the mover's own object or its
// children are passed over.
SweepHit SweepCollider(const Collider& self, const WorldShape& shape, const Vector3& delta) {
  State& s = S();
  SweepHit best;
  if (delta.sqrMagnitude() <= 0.0f) return best;
  Vector3 lo = shape.aabbMin - shape.c, hi = shape.aabbMax - shape.c;  // extents
  const Vector3 a = shape.c, b = shape.c + delta;
  const Vector3 mn{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
  const Vector3 mx{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
  const Vector3 pad{1e-3f, 1e-3f, 1e-3f};
  std::vector<int>& cands = Gather(mn + lo - pad, mx + hi + pad, false);
  const GameObject* selfObject = self.gameObject();
  const int selfLayer = self.layer();
  uint64_t bestSerial = 0;
  for (int ci : cands) {
    const Body& other = s.bodies[static_cast<size_t>(ci)];
    if (!other.used || other.collider == &self || other.trigger) continue;
    if (!LayersTouch(selfLayer, other.layer)) continue;
    if (IsUnder(other.object, selfObject)) continue;
    float t = 1.0f;
    Vector3 n;
    // The closed-form sweep takes only round movers; a box mover goes straight to GJK.
    Result r = IsRound(shape) ? Sweep(shape.c, shape.radius, shape.halfSeg, delta, other.shape, t, n)
                              : Result::Fallback;
    if (r == Result::Fallback) r = GjkSweep(shape, delta, other.shape, t, n);
    if (r != Result::Yes) continue;
    // Equal fractions go to the lower serial, so the result does not depend on the order of the
    // candidates.
    if (!best.hit || t < best.t || (t == best.t && other.serial < bestSerial)) {
      best.hit = true;
      best.t = t;
      best.normal = n;
      best.collider = other.collider;
      bestSerial = other.serial;
    }
  }
  return best;
}

void SyncAll() {
  State& s = S();
  // A changed layer matrix leaves transforms alone, so SyncBody would skip those boxes; all are
  // placed again to renew their masks.
  if (s.refilter) {
    s.refilter = false;
    for (int index : s.order) PlaceBox(index);
  }
  for (int index : s.order) SyncBody(index);
}

void Step(float dt) {
  State& s = S();
  if (!std::isfinite(dt) || dt <= 0.0f) return;
  SyncAll();
  MoveRigidbodies(dt);

  s.cur.clear();
  s.boxPairs.clear();
  s.broadphase.ForEachPair([&](int ia, int ib) {
    if (NeedsPair(s.bodies[static_cast<size_t>(ia)], s.bodies[static_cast<size_t>(ib)]))
      s.boxPairs.emplace_back(ia, ib);
  });
  for (const auto& [ia, ib] : s.boxPairs) {
    const Body& a = s.bodies[static_cast<size_t>(ia)];
    const Body& b = s.bodies[static_cast<size_t>(ib)];
    if (!TestOverlap(a.shape, b.shape)) continue;
    // The lower serial goes first, so a pair gives the same record in every step whichever way
    // round the broadphase reports it.
    if (a.serial < b.serial) s.cur.push_back({a.serial, b.serial, ia, ib});
    else s.cur.push_back({b.serial, a.serial, ib, ia});
  }
  std::sort(s.cur.begin(), s.cur.end());

  // Merge with the last step's overlaps, in pair order.
  s.events.clear();
  auto entryOf = [&](int i) {
    Collider* c = s.bodies[static_cast<size_t>(i)].collider;
    return World::Entry{c, c->id()};
  };
  size_t i = 0, j = 0;
  // Walks both sorted lists together. With prev holding 1-2 and 1-3, and cur holding 1-3 and 2-4,
  // the events are Exit 1-2, Stay 1-3, Enter 2-4.
  while (i < s.prev.size() || j < s.cur.size()) {
    if (j >= s.cur.size() || (i < s.prev.size() && s.prev[i] < s.cur[j])) {
      const PairRec& p = s.prev[i++];
      s.events.push_back({EventKind::Exit, p.ia, p.ib, p.sa, p.sb, entryOf(p.ia), entryOf(p.ib)});
    } else if (i >= s.prev.size() || s.cur[j] < s.prev[i]) {
      const PairRec& p = s.cur[j++];
      s.events.push_back({EventKind::Enter, p.ia, p.ib, p.sa, p.sb, entryOf(p.ia), entryOf(p.ib)});
    } else {
      const PairRec& p = s.cur[j++];
      ++i;
      s.events.push_back({EventKind::Stay, p.ia, p.ib, p.sa, p.sb, entryOf(p.ia), entryOf(p.ib)});
    }
  }
  // Done before any callback, so an Unregister from inside one prunes the overlaps of this step.
  s.prev.swap(s.cur);

  // Callbacks may disable, destroy or create colliders: the list is fixed above, and each
  // event checks that both sides are still there.
  World& w = World::Get();
  const size_t count = s.events.size();
  for (size_t k = 0; k < count; ++k) {
    const Event e = s.events[k];
    auto tracked = [&] {
      // An Exit needs only both colliders alive, since one may have left the table by now; Enter
      // and Stay need both still registered.
      return e.kind == EventKind::Exit ? (w.Alive(e.a) && w.Alive(e.b))
                                       : (StillTracked(e.ia, e.sa) && StillTracked(e.ib, e.sb));
    };
    if (!tracked()) continue;
    auto* ca = static_cast<Collider*>(e.a.object);
    auto* cb = static_cast<Collider*>(e.b.object);
    Deliver(e.kind, ca, cb);
    // The first side's callbacks may have removed either collider, so the check is repeated.
    if (!tracked()) continue;
    Deliver(e.kind, cb, ca);
  }
}

// Empties the world without sending Exit events. Each tracked collider gets its index set back to
// -1, as Register would otherwise take it for registered.
void ResetWorld() {
  State& s = S();
  for (int index : std::vector<int>(s.order)) {
    Body& b = s.bodies[static_cast<size_t>(index)];
    if (b.collider) b.collider->bodyIndex_ = -1;
    b = Body{};
  }
  s.bodies.clear();
  s.freeSlots.clear();
  s.order.clear();
  s.rigidbodies.clear();
  s.prev.clear();
  s.cur.clear();
  s.events.clear();
  s.nextSerial = 1;
  for (uint32_t& m : s.touch) m = 0xffffffffu;
  s.gravity = {0.0f, -9.81f, 0.0f};
  s.broadphase.Clear();
  s.refilter = false;
}

Vector3 Gravity() { return S().gravity; }
void SetGravity(const Vector3& g) { S().gravity = g; }

void SetIgnoreLayers(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Debug::LogError("Physics: layer outside 0..31 ignored");
    return;
  }
  State& s = S();
  if (ignore) {
    // The matrix is kept symmetric: ignoring layers 2 and 5 clears bit 5 of touch[2] and bit 2 of
    // touch[5], so LayersTouch gives one answer for both orders.
    s.touch[a] &= ~(1u << b);
    s.touch[b] &= ~(1u << a);
  } else {
    s.touch[a] |= 1u << b;
    s.touch[b] |= 1u << a;
  }
  // Sweeps read the matrix directly and follow at once; the broadphase masks wait for the next
  // SyncAll.
  s.refilter = true;
}

bool IgnoresLayers(int a, int b) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return !LayersTouch(a, b);
}

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
             int layerMask, bool triggers, const GameObject* ignore) {
  State& s = S();
  const Vector3 d = direction.normalized();
  // Written as a negated comparison so that a NaN distance is rejected along with zero and
  // negative ones.
  if (d.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
  // Caps an infinite range so that the end point handed to the broadphase stays finite.
  const float dist = std::min(maxDistance, 1.0e5f);
  const Vector3 to = origin + d * dist;
  s.candidates.clear();
  s.broadphase.QueryRay(origin, to, s.candidates);
  bool found = false;
  float bestT = 0.0f;
  uint64_t bestSerial = 0;
  RaycastHit best;
  for (int ci : s.candidates) {
    const Body& b = s.bodies[static_cast<size_t>(ci)];
    if (!b.used || (b.trigger && !triggers)) continue;
    if (!((static_cast<uint32_t>(layerMask) >> LayerBit(b.layer)) & 1u)) continue;
    if (ignore && IsUnder(b.object, ignore)) continue;
    float t;
    Vector3 n;
    if (!RayCast(b.shape, origin, d, dist, t, n)) continue;
    // Here t is a distance along the unit direction, unlike the fraction in a sweep; ties again go
    // to the lower serial.
    if (!found || t < bestT || (t == bestT && b.serial < bestSerial)) {
      found = true;
      bestT = t;
      bestSerial = b.serial;
      best.collider = b.collider;
      best.distance = t;
      best.point = origin + d * t;
      best.normal = n;
    }
  }
  // hit may be null when only the answer matters, and it is left unchanged on a miss.
  if (found && hit) *hit = best;
  return found;
}

void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, int layerMask,
                   bool triggers) {
  State& s = S();
  out.clear();
  // A negative or NaN radius, or a centre that is not finite, gives an empty result; a zero radius
  // is a valid point probe.
  if (!(radius >= 0.0f) || !std::isfinite(center.x + center.y + center.z)) return;
  WorldShape probe;
  probe.kind = ColliderShape::Sphere;
  probe.c = center;
  probe.radius = radius;
  ComputeAabb(probe);
  // Sorted by serial, which gives callers the results in a stable order.
  std::vector<int>& cands = Gather(probe.aabbMin, probe.aabbMax, true);
  for (int ci : cands) {
    const Body& b = s.bodies[static_cast<size_t>(ci)];
    if (!b.used || (b.trigger && !triggers)) continue;
    if (!((static_cast<uint32_t>(layerMask) >> LayerBit(b.layer)) & 1u)) continue;
    if (TestOverlap(probe, b.shape)) out.push_back(b.collider);
  }
}

int ColliderCount() { return static_cast<int>(S().order.size()); }

}  // namespace engine::physics_detail
