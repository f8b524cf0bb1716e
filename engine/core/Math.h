/*
 * Provides the value types for geometry and colour, with their arithmetic done inline on plain
 * floats. Mathf holds the scalar rules, and the vector, quaternion and colour code builds on its
 * clamping and angle constants. Degenerate input mostly yields a neutral value instead of a
 * division by zero: a tiny vector normalises to zero, and the rotation builders turn that into
 * identity. Products of quaternions or matrices apply the right-hand operand first. Matrix4 takes
 * a Quaternion through Rotate and TRS, which expect it to have unit length.
 */
#pragma once
// Vectors, rotations, matrices and colours. Left-handed, y up, z forward; angles in degrees
// at the API, radians inside.
#include <algorithm>
#include <cmath>

namespace engine {

// Scalar helpers, also reachable as free functions below.
struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest normal float, not the rounding step near 1: adding it to 1 changes nothing.
  static constexpr float Epsilon = 1.17549435e-38f;
  static constexpr float Infinity = HUGE_VALF;

  // A NaN fails both comparisons and comes back unchanged, so clamping does not remove it.
  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  // t outside 0..1 is held at the ends; use LerpUnclamped to overshoot.
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float v) {
    // The range may run downwards: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75. Equal ends
    // would divide by zero, so they give 0.
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
  }
  static float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself makes the last step land exactly, with no overshoot. A negative
    // maxDelta never passes this test and moves away: from 0 towards 10 with -3 gives -3.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude: around 1000 it is about 0.001. The Epsilon
    // term keeps it above zero when both values are 0, where the strict comparison would otherwise
    // fail.
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  // Zero counts as positive, so the result is never 0.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Repeat(float t, float length) {
    // floor rounds down for negatives too, so -30 with length 360 becomes -30 + 360 = 330. The
    // clamp catches rounding that lands just outside the range. length must be positive.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds a sawtooth of twice the length into a triangle wave: t = 5 with length 3 stays 5 after
    // Repeat, then gives 3 - |5 - 3| = 1.
    return length - std::fabs(t - length);
  }
  static float DeltaAngle(float current, float target) {
    // The signed short way round, above -180 and up to 180. From 350 to 10 the difference -340
    // repeats to 20; a difference of 270 becomes -90.
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
  }
  // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    // Within reach, target is returned as the caller wrote it, even if it is a full turn away from
    // current numerically.
    if (-maxDelta < d && d < maxDelta) return target;
    // The goal is restated as current + d so that the step takes the short way: from 350 towards
    // 10 by 5 gives 355, where the raw target would lead down to 345.
    return MoveTowards(current, current + d, maxDelta);
  }
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ has zero slope at both ends, so motion eases in and out: t = 0.25
    // becomes 0.15625, and 0.5 stays 0.5.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  // Rounds towards minus infinity, unlike a bare cast: -1.5 gives -2, not -1. The value must fit
  // an int, as the conversion is undefined otherwise.
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
  // Halves go to the even neighbour, as the usual engines round.
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
};

inline constexpr float Deg2Rad = Mathf::Deg2Rad;
inline constexpr float Rad2Deg = Mathf::Rad2Deg;
inline float Clamp(float v, float lo, float hi) { return Mathf::Clamp(v, lo, hi); }
// With both overloads present, mixed arguments such as Clamp(1, 0.0f, 1.0f) are ambiguous and do
// not compile.
inline int Clamp(int v, int lo, int hi) { return Mathf::Clamp(v, lo, hi); }
inline float Clamp01(float v) { return Mathf::Clamp01(v); }
inline float Lerp(float a, float b, float t) { return Mathf::Lerp(a, b, t); }
inline float InverseLerp(float a, float b, float v) { return Mathf::InverseLerp(a, b, v); }
inline float MoveTowards(float c, float t, float d) { return Mathf::MoveTowards(c, t, d); }
inline bool Approximately(float a, float b) { return Mathf::Approximately(a, b); }

struct Vector2 {
  float x = 0.0f, y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  // Only declared here because the type is still incomplete inside its own body; the inline
  // constexpr definitions follow the struct.
  static const Vector2 zero, one, up, down, left, right;

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector2 normalized() const {
    float m = magnitude();
    // Lengths of 1e-5 or less give the zero vector, so a caller can meet a result that is not of
    // unit length.
    return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
  }
  void Normalize() { *this = normalized(); }

  static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b) {
    return Vector2(a.x - b.x, a.y - b.y).magnitude();
  }
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    t = Mathf::Clamp01(t);
    return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
    Vector2 d(target.x - current.x, target.y - current.y);
    float m = d.magnitude();
    // The zero test matters when maxDelta is negative: the first test then fails even at zero
    // distance, and the division below would produce NaN.
    if (m <= maxDelta || m == 0.0f) return target;
    // Steps along the unit direction: from (0, 0) towards (3, 4) with maxDelta 1 gives (0.6, 0.8).
    return Vector2(current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta);
  }

  Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
  Vector2 operator-() const { return {-x, -y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
  // Approximate, as the usual engines compare vectors.
  bool operator==(const Vector2& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
  // Shares the tolerance of ==: points less than 1e-5 apart are not different, because the squared
  // distance is held against 1e-10. The relation is not transitive, so it does not suit hashing or
  // use as a map key.
  bool operator!=(const Vector2& o) const { return !(*this == o); }
};
inline Vector2 operator*(float s, const Vector2& v) { return v * s; }
inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

struct Vector3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
  // Explicit, so a Vector2 does not silently become a point at z = 0.
  constexpr explicit Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

  static const Vector3 zero, one, up, down, left, right, forward, back;

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    float m = magnitude();
    // The exact zero returned for tiny lengths is what AngleAxis and LookRotation test for to spot
    // a missing direction.
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
  }
  void Normalize() { *this = normalized(); }
  Vector2 xy() const { return {x, y}; }

  // There is no range check: any index other than 0 or 1 reaches z.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // s is a copy, so v /= v.x divides all three components by the original x.
  Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  // Approximate, as the usual engines compare vectors.
  bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
  // The tolerance is an absolute distance of 1e-5, as for Vector2, so at large coordinates, where
  // floats lie further apart than that, it amounts to an exact comparison.
  bool operator!=(const Vector3& o) const { return !(*this == o); }

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    // Swapping the arguments flips the sign. Cross(right, up) is forward and Cross(up, forward) is
    // right, the order LookRotation relies on.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
  }
  static Vector3 Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
  }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // Also covers current equal to target with a negative maxDelta, which would otherwise divide
    // by zero below.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = v.sqrMagnitude();
    // Comparing squares avoids the root for vectors already short enough, and a zero vector leaves
    // here before the division. (3, 4, 0) held to 2 becomes (1.2, 1.6, 0).
    if (sq <= maxLength * maxLength) return v;
    return v / std::sqrt(sq) * maxLength;
  }
  static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sq = onNormal.sqrMagnitude();
    if (sq < 1e-12f) return zero;
    // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) on (0, 5,
    // 0) gives 15 / 25 = 0.6, hence (0, 3, 0).
    return onNormal * (Dot(v, onNormal) / sq);
  }
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // With a near-zero normal Project returns zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
  }
  static Vector3 Reflect(const Vector3& dir, const Vector3& normal) {
    // normal must have unit length, or the correction is scaled wrongly. (1, -1, 0) against up has
    // dot -1 and becomes (1, 1, 0).
    return dir - normal * (2.0f * Dot(normal, dir));
  }
  // Unsigned angle in degrees.
  static float Angle(const Vector3& a, const Vector3& b) {
    float den = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (den < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN;
    // the clamp prevents that.
    return std::acos(Mathf::Clamp(Dot(a, b) / den, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float a = Angle(from, to);
    // Positive when the turn's cross product points along axis: forward to right about up is +90.
    // A zero dot, as for exactly opposite vectors, keeps the positive sign.
    return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
  }
};
inline Vector3 operator*(float s, const Vector3& v) { return v * s; }
inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};

struct Quaternion {
  // The scalar part w comes last, and the defaults form the identity. Rotating a vector or
  // building a matrix assumes unit length.
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  // Degrees; applied z, then x, then y (roll, pitch, yaw).
  static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    // Quaternions hold the sine and cosine of half the angle, hence the 0.5.
    float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f,
          hz = zDeg * Mathf::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
    Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
    Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
    // The rightmost factor acts first, and eulerAngles takes the product apart on this order, so
    // the two must change together. Euler(0, 90, 0) turns forward into right.
    return qy * qx * qz;
  }
  static Quaternion Euler(const Vector3& deg) { return Euler(deg.x, deg.y, deg.z); }

  static Quaternion AngleAxis(float deg, const Vector3& axis) {
    // The axis may have any usable length; one too short to normalise gives no rotation.
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return Identity();
    float h = deg * Mathf::Deg2Rad * 0.5f, s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }

  // Rotation whose forward (z) is `forward` and whose up leans toward `up`.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return Identity();
    // up need not be perpendicular to forward: the cross product keeps only its sideways part, and
    // the true up is rebuilt from f and r below. A zero up also ends in the fallback.
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
      // up parallel to forward: pick any perpendicular right.
      r = Vector3::Cross(std::fabs(f.y) < 0.999f ? Vector3::up : Vector3::right, f);
    }
    r.Normalize();
    // f and r are perpendicular unit vectors, so this needs no normalising.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
  }

  static Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity();
    // For opposite directions the cross product vanishes and 1 + d is 0, so the general formula
    // has no axis. Any perpendicular axis serves for a half turn; up replaces right when a itself
    // lies along x.
    if (d <= -1.0f + 1e-6f) {
      Vector3 axis = Vector3::Cross(Vector3::right, a);
      if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
      return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // (a x b, 1 + a·b) points along the half-angle quaternion, so normalising replaces any
    // trigonometry. Right to up gives (0, 0, 1, 1), which is 90 degrees about z. A zero input
    // gives d = 0 and no cross product, hence identity.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
  }

  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as the same rotation, and the cap keeps acos in its
    // domain.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Rotations within about 0.16 degrees report exactly 0, which RotateTowards uses as its
    // arrival test.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
  }
  static Quaternion Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n == 0.0f) return Identity();
    // Dividing by the squared length makes this a true inverse for quaternions that are not of
    // unit length too.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
  }
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion SlerpUnclamped(const Quaternion& a, Quaternion b, float t) {
    float d = Dot(a, b);
    // q and -q are the same rotation, but blending across a negative dot would take the long way
    // round. b is a copy, so flipping it does not touch the caller's value.
    if (d < 0.0f) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    float wa, wb;
    // For nearly equal rotations sin(th) approaches 0 and the division below loses its meaning, so
    // linear weights stand in. This branch also keeps a dot slightly over 1 away from acos.
    if (d > 0.9995f) {
      wa = 1.0f - t;
      wb = t;
    } else {
      float th = std::acos(d), s = std::sin(th);
      // The weights give constant turning speed: halfway across 90 degrees, th is 45 degrees and
      // both are sin 22.5 / sin 45, about 0.541.
      wa = std::sin((1.0f - t) * th) / s;
      wb = std::sin(t * th) / s;
    }
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb).normalized();
  }
  // Cheaper than Slerp and on the same short path, but the turning speed varies slightly along the
  // way.
  static Quaternion Lerp(const Quaternion& a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t).normalized();
  }
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg) {
    float a = Angle(from, to);
    if (a == 0.0f) return to;
    // The allowed angle becomes a fraction of the whole: 30 of 90 degrees is t = 1/3. The cap at 1
    // prevents overshoot, while a negative maxDeg turns away from the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDeg / a));
  }

  Quaternion normalized() const {
    float n = std::sqrt(Dot(*this, *this));
    // No direction can be recovered from a near-zero quaternion, so it becomes identity.
    if (n < 1e-12f) return Identity();
    return {x / n, y / n, z / n, w / n};
  }

  // Degrees in 0..360, the inverse of Euler.
  Vector3 eulerAngles() const {
    Quaternion q = normalized();
    // Rotation matrix entries needed for the y-x-z decomposition.
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);  // row 1, col 2
    // This entry is minus the sine of the pitch. Rounding may take it past 1, which asin would
    // answer with NaN.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    // asin gives a pitch between -90 and 90, so other angles return as an equivalent triple:
    // Euler(120, 0, 0) reads back as about (60, 180, 180).
    ex = std::asin(sx);
    // Yaw and roll come from entries scaled by the cosine of the pitch. Near straight up or down
    // these shrink to 0 and atan2 would return noise.
    if (std::fabs(sx) < 0.9999f) {
      float m02 = 2.0f * (q.x * q.z + q.w * q.y);
      float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
      float m10 = 2.0f * (q.x * q.y + q.w * q.z);
      float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
      ey = std::atan2(m02, m22);
      ez = std::atan2(m10, m11);
    } else {
      // Gimbal lock: fold the roll into the yaw.
      float m20 = 2.0f * (q.x * q.z - q.w * q.y);
      float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
      // With roll set to 0, these two entries are the sine and cosine of the yaw alone.
      ey = std::atan2(-m20, m00);
      ez = 0.0f;
    }
    auto wrap = [](float rad) {
      float d = rad * Mathf::Rad2Deg;
      d = std::fmod(d, 360.0f);
      if (d < 0.0f) d += 360.0f;
      // A tiny negative angle plus 360 can round to exactly 360, which must read as 0.
      if (d >= 360.0f) d -= 360.0f;
      return d + 0.0f;  // no -0
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
  }

  // a * b rotates by b first, then by a; the order matters.
  Quaternion operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Multiplies on the right, so o is applied first, that is, about this rotation's own axes. For a
  // turn about the outer axes write q = o * q.
  Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }
  Vector3 operator*(const Vector3& v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q(x, y, z);
    // Two cross products replace building a matrix. The shortcut holds for unit quaternions only.
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
  }
  // Same rotation (q and -q are equal).
  bool operator==(const Quaternion& o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }
  bool operator!=(const Quaternion& o) const { return !(*this == o); }

 private:
  // From orthonormal columns right, up, forward.
  static Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    // The trace is 4w² - 1. Each branch solves for a component that is large enough and divides by
    // s, four times that component, so the divisor stays well away from 0. A half turn about y has
    // trace -1 and takes the m11 branch: s = 4, y = 1.
    float tr = m00 + m11 + m22;
    Quaternion q;
    if (tr > 0.0f) {
      float s = std::sqrt(tr + 1.0f) * 2.0f;
      q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
      float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
      q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
      float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
      q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
      float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
      q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    // Removes the small length error left by a basis that is orthonormal only to float precision.
    return q.normalized();
  }
};

// 4x4 matrix, m[row][col], acting on column vectors.
struct Matrix4 {
  // Starts as identity, so the factories below set only the entries that differ. Rows lie one
  // after another in memory, and translation sits in the last column.
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4 Identity() { return {}; }
  static Matrix4 Zero() {
    Matrix4 r;
    for (auto& row : r.m)
      for (float& v : row) v = 0.0f;
    return r;
  }
  static Matrix4 Translate(const Vector3& t) {
    Matrix4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
  }
  static Matrix4 Scale(const Vector3& s) {
    Matrix4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
  }
  // q must have unit length; otherwise the result is not a pure rotation.
  static Matrix4 Rotate(const Quaternion& q) {
    Matrix4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.m[0][0] = 1 - 2 * (yy + zz); r.m[0][1] = 2 * (xy - wz);     r.m[0][2] = 2 * (xz + wy);
    r.m[1][0] = 2 * (xy + wz);     r.m[1][1] = 1 - 2 * (xx + zz); r.m[1][2] = 2 * (yz - wx);
    r.m[2][0] = 2 * (xz - wy);     r.m[2][1] = 2 * (yz + wx);     r.m[2][2] = 1 - 2 * (xx + yy);
    return r;
  }
  static Matrix4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
    Matrix4 r = Rotate(q);
    for (int i = 0; i < 3; ++i) {
      // Scaling the columns equals multiplying by a scale matrix on the right, so a point is
      // scaled, then rotated, then moved. With scale 2, 90 degrees about y and t = (5, 0, 0), the
      // point (1, 0, 0) goes to (2, 0, 0), (0, 0, -2) and (5, 0, -2).
      r.m[i][0] *= s.x;
      r.m[i][1] *= s.y;
      r.m[i][2] *= s.z;
    }
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
  }

  float operator()(int row, int col) const { return m[row][col]; }
  float& operator()(int row, int col) { return m[row][col]; }

  Matrix4 operator*(const Matrix4& o) const {
    // The sums accumulate into r, so it must start at zero, not at the default identity.
    Matrix4 r = Zero();
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k) r.m[i][j] += m[i][k] * o.m[k][j];
    return r;
  }
  Vector3 MultiplyPoint(const Vector3& p) const {
    float px = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
    float py = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
    float pz = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
    float pw = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    // The perspective divide, skipped when pw is 1 because it would change nothing. At pw = 0
    // there is no finite point, and the undivided values are returned.
    if (pw != 0.0f && pw != 1.0f) return {px / pw, py / pw, pz / pw};
    return {px, py, pz};
  }
  // Leaves out the bottom row, so it matches MultiplyPoint only when that row is (0, 0, 0, 1), as
  // TRS produces. A projection needs the full version.
  Vector3 MultiplyPoint3x4(const Vector3& p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  // Ignores translation, as fits directions and offsets; scale still changes the length.
  Vector3 MultiplyVector(const Vector3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Matrix4 transpose() const {
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
    return r;
  }
  // General inverse; a singular matrix gives the zero matrix.
  Matrix4 inverse() const {
    // Views the rows as 16 consecutive floats, so entry [row][col] is a[row * 4 + col]. inv uses
    // the same layout and holds the transposed cofactors.
    const float* a = &m[0][0];
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] +
             a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] +
             a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] -
              a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] +
              a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first row, reusing cofactors already computed. A scale of 2 on each axis
    // gives inv[0] = 4 and det = 8, so the first entry becomes 0.5.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4 r = Zero();
    // The test is exact on purpose of range: a uniform scale of 0.001 has a determinant of only
    // about 1e-9 and still inverts.
    if (det == 0.0f) return r;
    float id = 1.0f / det;
    for (int i = 0; i < 16; ++i) (&r.m[0][0])[i] = inv[i] * id;
    return r;
  }
};

// Linear colour, components 0..1.
struct Color {
  // Alpha defaults to opaque. The operators below do not clamp, so results may leave 0..1.
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static const Color white, black, clear, red, green, blue, yellow, cyan, magenta, gray, grey;

  static Color Lerp(const Color& x, const Color& y, float t) {
    // Alpha is blended together with the colour channels.
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha as well, so dimming a colour this way also makes it more transparent.
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // Alpha is subtracted too: white minus white is clear, not black.
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  bool operator==(const Color& o) const {
    // Each channel has its own tolerance of 1e-5, unlike the vectors, which compare a distance.
    return std::fabs(r - o.r) < 1e-5f && std::fabs(g - o.g) < 1e-5f &&
           std::fabs(b - o.b) < 1e-5f && std::fabs(a - o.a) < 1e-5f;
  }
  bool operator!=(const Color& o) const { return !(*this == o); }
};
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
// Not pure (1, 1, 0), so a literal yellow does not compare equal to this constant.
inline constexpr Color Color::yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};

}  // namespace engine
