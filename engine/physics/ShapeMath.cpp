/*
 * Answers overlap, ray and sweep queries by reducing each pair of shapes to a point or a ray
 * against one grown shape. Box work is done in the box's own frame and the normal is turned back
 * to world space at the end. The round-surface helpers give time 0 for a start inside, so RayCast
 * and Sweep test for inside before calling them. Capsules are taken as vertical throughout; pairs
 * that need a tilted box to meet a capsule or another box return Fallback, which the caller has to
 * resolve.
 */
#include "engine/physics/ShapeMath.h"

#include <cmath>

namespace engine::physics_detail {
namespace {

// Compared with squared lengths, so it stands for a direction about 1e-6 long.
constexpr float kParallel = 1e-12f;

float Clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The axes must be unit length and perpendicular: then distances and ray times are the same in
// both frames, and DirToWorld undoes DirToLocal.
Vector3 ToLocal(const WorldShape& b, const Vector3& p) {
  const Vector3 r = p - b.c;
  return {Vector3::Dot(r, b.axis[0]), Vector3::Dot(r, b.axis[1]), Vector3::Dot(r, b.axis[2])};
}
Vector3 DirToLocal(const WorldShape& b, const Vector3& d) {
  return {Vector3::Dot(d, b.axis[0]), Vector3::Dot(d, b.axis[1]), Vector3::Dot(d, b.axis[2])};
}
Vector3 DirToWorld(const WorldShape& b, const Vector3& n) {
  return b.axis[0] * n.x + b.axis[1] * n.y + b.axis[2] * n.z;
}

// Squared distance from a point to an axis-aligned box centred at the origin.
float PointBoxDistSq(const Vector3& p, const Vector3& half) {
  float d = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float v = p[i];
    // An axis within its span adds nothing, so a result of 0 means inside or on the surface.
    if (v < -half[i]) d += (v + half[i]) * (v + half[i]);
    else if (v > half[i]) d += (v - half[i]) * (v - half[i]);
  }
  return d;
}

// Slab test against an origin-centred box: entry time in [0, tmax] and the entry face.
bool RaySlab(const Vector3& o, const Vector3& d, const Vector3& half, float tmax, float& tOut,
             Vector3& nOut) {
  float tmin = 0.0f, tfar = tmax;
  int axis = -1;
  float sign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this slab never crosses its faces; it only has to lie between them, and
    // dividing by d[i] is avoided.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < -half[i] || o[i] > half[i]) return false;
      continue;
    }
    const float inv = 1.0f / d[i];
    float t1 = (-half[i] - o[i]) * inv, t2 = (half[i] - o[i]) * inv;
    float s = -1.0f;
    // Going up the axis, the ray enters by the negative face, so the normal sign is -1; going
    // down, the times come out reversed and the sign flips. With half 1, origin -3 and direction
    // 4, t1 is 0.5 and t2 is 1.
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1.0f;
    }
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      sign = s;
    }
    if (t2 < tfar) tfar = t2;
    // The latest entry must not come after the earliest exit; tfar starts at tmax, so this also
    // drops hits beyond the range.
    if (tmin > tfar) return false;
  }
  if (axis < 0) return false;  // started inside
  tOut = tmin;
  nOut = Vector3::zero;
  nOut[axis] = sign;
  return true;
}

// The entry time of a ray into a round surface, from a t^2 + 2 b t + c = 0: the nearer root,
// 0 when the ray starts inside; false when it misses, moves away or enters past tmax.
bool EntryTime(float a, float b, float c, float tmax, float& t) {
  // c is positive outside the surface and b is positive when moving away from it.
  if (c > 0.0f && b > 0.0f) return false;
  const float disc = b * b - a * c;
  if (disc < 0.0f) return false;
  // From 5 units away, moving 10 toward radius 1: a = 100, b = -50, c = 24, disc = 100, so t = (50
  // - 10) / 100 = 0.4.
  t = (-b - std::sqrt(disc)) / a;
  if (t < 0.0f) t = 0.0f;
  return !(t > tmax);
}

// Ray against a sphere; entry only (origin assumed outside).
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& s, float r, float tmax,
               float& tOut, Vector3& nOut) {
  const Vector3 m = o - s;
  const float a = Vector3::Dot(d, d);
  if (a < kParallel) return false;
  const float b = Vector3::Dot(m, d);
  const float c = Vector3::Dot(m, m) - r * r;
  float t;
  if (!EntryTime(a, b, c, tmax, t)) return false;
  tOut = t;
  nOut = ((o + d * t) - s) / r;
  return true;
}

// Ray against an infinite cylinder along axis `ax` (0..2) through point q, radius r; the hit
// must lie within [lo, hi] along that axis.
bool RayCylinder(const Vector3& o, const Vector3& d, int ax, const Vector3& q, float r, float lo,
                 float hi, float tmax, float& tOut, Vector3& nOut) {
  const int j = (ax + 1) % 3, k = (ax + 2) % 3;
  const float oj = o[j] - q[j], ok = o[k] - q[k];
  const float a = d[j] * d[j] + d[k] * d[k];
  if (a < kParallel) return false;
  const float b = oj * d[j] + ok * d[k];
  const float c = oj * oj + ok * ok - r * r;
  float t;
  if (!EntryTime(a, b, c, tmax, t)) return false;
  // Only the entry into the endless tube is checked against the ends. A ray that comes in through
  // an open end fails here, and callers cover that case with spheres or boxes.
  const float along = o[ax] + d[ax] * t;
  if (along < lo || along > hi) return false;
  tOut = t;
  nOut = Vector3::zero;
  nOut[j] = (oj + d[j] * t) / r;
  nOut[k] = (ok + d[k] * t) / r;
  return true;
}

struct Best {
  float t = 0.0f;
  Vector3 n{};
  bool hit = false;
  void Take(float t2, const Vector3& n2) {
    // On equal times the first candidate stays.
    if (!hit || t2 < t) {
      t = t2;
      n = n2;
      hit = true;
    }
  }
};

// Ray against a vertical capsule (centre c, half segment h, radius r), origin outside.
bool RayVerticalCapsule(const Vector3& o, const Vector3& d, const Vector3& c, float h, float r,
                        float tmax, float& tOut, Vector3& nOut) {
  Best best;
  float t;
  Vector3 n;
  // A capsule is a tube plus a full sphere at each end; the inner sphere halves lie within the
  // tube, so they cannot give a false earlier hit. With h = 0 a single sphere is enough.
  if (h > 0.0f && RayCylinder(o, d, 1, c, r, c.y - h, c.y + h, tmax, t, n)) best.Take(t, n);
  if (RaySphere(o, d, {c.x, c.y + h, c.z}, r, tmax, t, n)) best.Take(t, n);
  if (h > 0.0f && RaySphere(o, d, {c.x, c.y - h, c.z}, r, tmax, t, n)) best.Take(t, n);
  if (!best.hit) return false;
  tOut = best.t;
  nOut = best.n;
  return true;
}

// Inside test and outward normal for a vertical capsule.
bool InsideVerticalCapsule(const Vector3& o, const Vector3& c, float h, float r, Vector3& n) {
  const Vector3 q{c.x, Clampf(o.y, c.y - h, c.y + h), c.z};
  const Vector3 m = o - q;
  const float d2 = m.sqrMagnitude();
  if (d2 >= r * r) return false;
  // On the centre line there is no sideways direction to normalise, so the exit is up or down by
  // the nearer end.
  n = d2 > 1e-12f ? m / std::sqrt(d2) : (o.y >= c.y ? Vector3::up : Vector3::down);
  return true;
}

// Ray (local to the box) against the box rounded by r; origin outside.
bool RayRoundedBox(const Vector3& o, const Vector3& d, const Vector3& half, float r, float tmax,
                   float& tOut, Vector3& nOut) {
  float t;
  Vector3 n;
  if (r <= 0.0f) return RaySlab(o, d, half, tmax, tOut, nOut);
  const Vector3 outer = half + Vector3(r, r, r);
  // RaySlab also fails for a start inside the outer box, for instance in the gap beside a rounded
  // corner, so the reject applies only to starts outside it.
  if (PointBoxDistSq(o, outer) > 0.0f && !RaySlab(o, d, outer, tmax, t, n))
    return false;  // quick reject
  Best best;
  // Three boxes, each grown along one axis, supply the flat faces; the cylinders below round the
  // twelve edges and the spheres the eight corners. The earliest entry into any piece is the entry
  // into the whole.
  for (int i = 0; i < 3; ++i) {
    Vector3 h = half;
    h[i] += r;
    if (RaySlab(o, d, h, tmax, t, n)) best.Take(t, n);
  }
  for (int ax = 0; ax < 3; ++ax) {
    const int j = (ax + 1) % 3, k = (ax + 2) % 3;
    for (int sj = -1; sj <= 1; sj += 2) {
      for (int sk = -1; sk <= 1; sk += 2) {
        Vector3 q;
        q[j] = half[j] * static_cast<float>(sj);
        q[k] = half[k] * static_cast<float>(sk);
        if (RayCylinder(o, d, ax, q, r, -half[ax], half[ax], tmax, t, n)) best.Take(t, n);
      }
    }
  }
  for (int cx = -1; cx <= 1; cx += 2)
    for (int cy = -1; cy <= 1; cy += 2)
      for (int cz = -1; cz <= 1; cz += 2) {
        const Vector3 corner{half.x * static_cast<float>(cx), half.y * static_cast<float>(cy),
                             half.z * static_cast<float>(cz)};
        if (RaySphere(o, d, corner, r, tmax, t, n)) best.Take(t, n);
      }
  if (!best.hit) return false;
  tOut = best.t;
  nOut = best.n;
  return true;
}

// Inside test and outward normal for an origin-centred box rounded by r (local frame).
bool InsideRoundedBox(const Vector3& o, const Vector3& half, float r, Vector3& n) {
  const Vector3 q{Clampf(o.x, -half.x, half.x), Clampf(o.y, -half.y, half.y),
                  Clampf(o.z, -half.z, half.z)};
  const Vector3 m = o - q;
  const float d2 = m.sqrMagnitude();
  if (d2 > 1e-12f) {
    if (d2 >= r * r) return false;
    n = m / std::sqrt(d2);
    return true;
  }
  // In the core box: leave through the nearest face.
  int axis = 0;
  // With half (1, 1, 1) and o = (0.5, -0.9, 0) the gaps are 0.5, 0.1 and 1, so n is (0, -1, 0).
  float best = Mathf::Infinity;
  for (int i = 0; i < 3; ++i) {
    const float gap = half[i] - std::fabs(o[i]);
    if (gap < best) {
      best = gap;
      axis = i;
    }
  }
  n = Vector3::zero;
  n[axis] = o[axis] >= 0.0f ? 1.0f : -1.0f;
  return true;
}

// Separating-axis test of two boxes that both stand upright (rectangles in x-z plus a y span).
bool UprightBoxes(const WorldShape& a, const WorldShape& b) {
  const Vector3 d = b.c - a.c;
  if (std::fabs(d.y) > a.half.y + b.half.y) return false;
  const Vector3* axes[4] = {&a.axis[0], &a.axis[2], &b.axis[0], &b.axis[2]};
  for (const Vector3* ax : axes) {
    // Each box's reach along the axis. For two boxes with half extents of 1, one turned 45
    // degrees, the reaches on the other's x axis are 1 and 1.414, so centres 3 apart on it are
    // separate.
    const float ra = a.half.x * std::fabs(Vector3::Dot(a.axis[0], *ax)) +
                     a.half.z * std::fabs(Vector3::Dot(a.axis[2], *ax));
    const float rb = b.half.x * std::fabs(Vector3::Dot(b.axis[0], *ax)) +
                     b.half.z * std::fabs(Vector3::Dot(b.axis[2], *ax));
    if (std::fabs(Vector3::Dot(d, *ax)) > ra + rb) return false;
  }
  return true;
}

}  // namespace

bool IsRound(const WorldShape& s) { return s.kind != ColliderShape::Box; }

void ComputeAabb(WorldShape& s) {
  Vector3 e;
  if (s.kind == ColliderShape::Box) {
    // Absolute values make every axis push outward, which bounds the box at any rotation.
    for (int j = 0; j < 3; ++j)
      e[j] = std::fabs(s.axis[0][j]) * s.half.x + std::fabs(s.axis[1][j]) * s.half.y +
             std::fabs(s.axis[2][j]) * s.half.z;
  } else {
    e = {s.radius, s.radius + s.halfSeg, s.radius};
  }
  s.aabbMin = s.c - e;
  s.aabbMax = s.c + e;
}

Result Overlap(const WorldShape& a, const WorldShape& b) {
  if (IsRound(a) && IsRound(b)) {
    const float dx = a.c.x - b.c.x, dz = a.c.z - b.c.z;
    // Height gap between the two vertical segments, 0 when they share a level. Centres 3 apart
    // with half segments 1 and 0.5 leave 1.5.
    const float dy = std::max(0.0f, std::fabs(a.c.y - b.c.y) - (a.halfSeg + b.halfSeg));
    const float r = a.radius + b.radius;
    return dx * dx + dz * dz + dy * dy <= r * r ? Result::Yes : Result::No;
  }
  if (IsRound(a) != IsRound(b)) {
    const WorldShape& round = IsRound(a) ? a : b;
    const WorldShape& box = IsRound(a) ? b : a;
    // Growing half.y by the segment is exact only if the box's y is world y. A sphere has no
    // segment, so any tilt will do.
    if (round.halfSeg > 0.0f && !box.upright) return Result::Fallback;
    Vector3 half = box.half;
    half.y += round.halfSeg;
    return PointBoxDistSq(ToLocal(box, round.c), half) <= round.radius * round.radius
               ? Result::Yes
               : Result::No;
  }
  if (a.upright && b.upright) return UprightBoxes(a, b) ? Result::Yes : Result::No;
  return Result::Fallback;
}

bool RayCast(const WorldShape& s, const Vector3& o, const Vector3& d, float tmax, float& t,
             Vector3& normal) {
  Vector3 n;
  if (s.kind == ColliderShape::Box) {
    const Vector3 lo = ToLocal(s, o);
    if (PointBoxDistSq(lo, s.half) <= 0.0f) return false;
    if (!RaySlab(lo, DirToLocal(s, d), s.half, tmax, t, n)) return false;
    normal = DirToWorld(s, n);
    return true;
  }
  // Without this test a start inside would come back from EntryTime as a hit at t = 0.
  if (InsideVerticalCapsule(o, s.c, s.halfSeg, s.radius, n)) return false;
  if (!RayVerticalCapsule(o, d, s.c, s.halfSeg, s.radius, tmax, t, n)) return false;
  normal = n;
  return true;
}

Result Sweep(const Vector3& p, float r, float h, const Vector3& d, const WorldShape& target,
             float& t, Vector3& normal) {
  Vector3 n;
  if (IsRound(target)) {
    // The mover shrinks to its centre and the target grows by its size. Radius 0.5 moving 4 toward
    // radius 0.5 at distance 3 gives R = 1 and contact after 2, so t = 0.5.
    const float R = r + target.radius, H = h + target.halfSeg;
    if (InsideVerticalCapsule(p, target.c, H, R, n)) {
      // Moving outward or along the surface is let through, so an overlapping mover can get free.
      if (Vector3::Dot(d, n) >= 0.0f) return Result::No;
      t = 0.0f;
      normal = n;
      return Result::Yes;
    }
    if (!RayVerticalCapsule(p, d, target.c, H, R, 1.0f, t, n)) return Result::No;
    normal = n;
    return Result::Yes;
  }
  if (h > 0.0f && !target.upright) return Result::Fallback;
  Vector3 half = target.half;
  half.y += h;
  const Vector3 lo = ToLocal(target, p), ld = DirToLocal(target, d);
  // Box counterpart of the round case: the box is made taller by h and rounded by r, and the
  // direction test uses local vectors on both sides.
  if (InsideRoundedBox(lo, half, r, n)) {
    if (Vector3::Dot(ld, n) >= 0.0f) return Result::No;
    t = 0.0f;
    normal = DirToWorld(target, n);
    return Result::Yes;
  }
  if (!RayRoundedBox(lo, ld, half, r, 1.0f, t, n)) return Result::No;
  normal = DirToWorld(target, n);
  return Result::Yes;
}

}  // namespace engine::physics_detail
