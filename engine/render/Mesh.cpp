#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Out = std::vector<MeshVertex>;

// Cells of about two world units, a few per side at most.
int Cells(float extent, int cap) {
  if (!(extent > 0.0f)) return 1;
  return std::clamp(static_cast<int>(std::ceil(extent / 2.0f)), 1, cap);
}

void Tri(Out& out, const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
  out.insert(out.end(), {a, b, c});
}

// One flat rectangle: origin plus u and v spans, cut nu x nv, facing n. Wound so that the
// face is counter-clockwise seen from the side n points to.
void Grid(Out& out, const Vector3& origin, const Vector3& u, const Vector3& v, int nu, int nv,
          const Vector3& n) {
  const bool flip = Vector3::Dot(Vector3::Cross(u, v), n) < 0.0f;
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j) {
      const float u0 = static_cast<float>(i) / nu, u1 = static_cast<float>(i + 1) / nu;
      const float v0 = static_cast<float>(j) / nv, v1 = static_cast<float>(j + 1) / nv;
      const MeshVertex a{origin + u * u0 + v * v0, n}, b{origin + u * u1 + v * v0, n};
      const MeshVertex c{origin + u * u1 + v * v1, n}, d{origin + u * u0 + v * v1, n};
      if (flip) {
        Tri(out, a, c, b);
        Tri(out, a, d, c);
      } else {
        Tri(out, a, b, c);
        Tri(out, a, c, d);
      }
    }
}

void Box(Out& out, const Vector3& s) {
  const Vector3 h = s * 0.5f;
  const int nx = Cells(s.x, 8), ny = Cells(s.y, 8), nz = Cells(s.z, 8);
  const Vector3 ex{s.x, 0, 0}, ey{0, s.y, 0}, ez{0, 0, s.z};
  Grid(out, {-h.x, -h.y, -h.z}, ex, ey, nx, ny, {0, 0, -1});
  Grid(out, {-h.x, -h.y, h.z}, ex, ey, nx, ny, {0, 0, 1});
  Grid(out, {-h.x, -h.y, -h.z}, ez, ey, nz, ny, {-1, 0, 0});
  Grid(out, {h.x, -h.y, -h.z}, ez, ey, nz, ny, {1, 0, 0});
  Grid(out, {-h.x, -h.y, -h.z}, ex, ez, nx, nz, {0, -1, 0});
  Grid(out, {-h.x, h.y, -h.z}, ex, ez, nx, nz, {0, 1, 0});
}

constexpr int kSegments = 16;

// A ring point of a surface of revolution about y.
struct Ring {
  float y;
  float r;   // radius factor (times the x and z radii); 0 closes an end
  float ny, nr;  // the unit shape's normal: up and radial parts
};

// Left-handed, y up: walking k upwards turns from +x towards +z, so (ring i, k) ->
// (ring i+1, k) -> (ring i, k+1) ... is wound to face outward in this order.
void Revolve(Out& out, const std::vector<Ring>& rings, float rx, float rz, float ry) {
  const float ix = 1.0f / std::max(rx, 1e-6f), iy = 1.0f / std::max(ry, 1e-6f),
              iz = 1.0f / std::max(rz, 1e-6f);
  auto at = [&](const Ring& g, float a) {
    const float c = std::cos(a), s = std::sin(a);
    // The unit shape's normal through the inverse of the radii (ellipsoids, oval cones).
    const Vector3 n(c * g.nr * ix, g.ny * iy, s * g.nr * iz);
    const float len = n.magnitude();
    return MeshVertex{{c * rx * g.r, g.y, s * rz * g.r}, len > 1e-9f ? n * (1.0f / len) : Vector3::up};
  };
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    // A capsule no taller than wide has no straight part: its two equators coincide.
    if (std::fabs(rings[i].y - rings[i + 1].y) < 1e-6f && std::fabs(rings[i].r - rings[i + 1].r) < 1e-6f)
      continue;
    for (int k = 0; k < kSegments; ++k) {
      const float a0 = 2.0f * Mathf::PI * k / kSegments, a1 = 2.0f * Mathf::PI * (k + 1) / kSegments;
      const MeshVertex p00 = at(rings[i], a0), p01 = at(rings[i], a1);
      const MeshVertex p10 = at(rings[i + 1], a0), p11 = at(rings[i + 1], a1);
      if (rings[i].r > 0.0f) Tri(out, p00, p11, p01);
      if (rings[i + 1].r > 0.0f) Tri(out, p00, p10, p11);
    }
  }
}

// A flat end cap of a cylinder or cone, facing ny (+1 up, -1 down).
void Cap(Out& out, float y, float rx, float rz, float ny) {
  const Vector3 n{0, ny, 0};
  const MeshVertex c{{0, y, 0}, n};
  for (int k = 0; k < kSegments; ++k) {
    const float a0 = 2.0f * Mathf::PI * k / kSegments, a1 = 2.0f * Mathf::PI * (k + 1) / kSegments;
    const MeshVertex p0{{std::cos(a0) * rx, y, std::sin(a0) * rz}, n};
    const MeshVertex p1{{std::cos(a1) * rx, y, std::sin(a1) * rz}, n};
    if (ny > 0) Tri(out, c, p1, p0);
    else Tri(out, c, p0, p1);
  }
}

void Sphere(Out& out, const Vector3& s) {
  constexpr int kRings = 10;
  std::vector<Ring> rings;
  for (int i = 0; i <= kRings; ++i) {
    const float t = Mathf::PI * i / kRings;  // from the bottom pole up
    const float r = i == 0 || i == kRings ? 0.0f : std::sin(t);
    rings.push_back({-std::cos(t) * s.y * 0.5f, r, -std::cos(t), std::sin(t)});
  }
  Revolve(out, rings, s.x * 0.5f, s.z * 0.5f, s.y * 0.5f);
}

void Capsule(Out& out, const Vector3& s) {
  constexpr int kCapRings = 4;
  const float r = std::max(s.x, 0.0f) * 0.5f;
  const float half = std::max(s.y * 0.5f - r, 0.0f);  // half the straight part
  const float zScale = s.x > 0.0f ? s.z / s.x : 1.0f;
  std::vector<Ring> rings;
  for (int i = 0; i <= kCapRings; ++i) {  // bottom cap, pole to equator
    const float t = 0.5f * Mathf::PI * i / kCapRings;
    rings.push_back({-half - std::cos(t) * r, i == 0 ? 0.0f : std::sin(t), -std::cos(t), std::sin(t)});
  }
  for (int i = 0; i <= kCapRings; ++i) {  // top cap, equator to pole
    const float t = 0.5f * Mathf::PI * i / kCapRings;
    rings.push_back({half + std::sin(t) * r, i == kCapRings ? 0.0f : std::cos(t), std::sin(t), std::cos(t)});
  }
  Revolve(out, rings, r, r * zScale, r);
}

void Cylinder(Out& out, const Vector3& s) {
  const float h = s.y * 0.5f, rx = s.x * 0.5f, rz = s.z * 0.5f;
  Revolve(out, {{-h, 1.0f, 0.0f, 1.0f}, {h, 1.0f, 0.0f, 1.0f}}, rx, rz, 1.0f);
  Cap(out, -h, rx, rz, -1.0f);
  Cap(out, h, rx, rz, 1.0f);
}

void Cone(Out& out, const Vector3& s) {
  const float h = s.y * 0.5f, rx = s.x * 0.5f, rz = s.z * 0.5f;
  // The side's normal leans up by the slope: (cos/rx, 1/height, sin/rz).
  Revolve(out, {{-h, 1.0f, 1.0f, 1.0f}, {h, 0.0f, 1.0f, 1.0f}}, rx, rz, s.y);
  Cap(out, -h, rx, rz, -1.0f);
}

void Plane(Out& out, const Vector3& s) {
  Grid(out, {-s.x * 0.5f, 0.0f, -s.z * 0.5f}, {s.x, 0, 0}, {0, 0, s.z}, Cells(s.x, 16),
       Cells(s.z, 16), {0, 1, 0});
}

void Dome(Out& out, const Vector3& s) {
  constexpr int kRings = 6;
  const float h = s.y * 0.5f;
  std::vector<Ring> rings;
  for (int i = 0; i <= kRings; ++i) {  // from the base's rim up to the top
    const float t = 0.5f * Mathf::PI * i / kRings;
    rings.push_back({-h + std::sin(t) * s.y, i == kRings ? 0.0f : std::cos(t), std::sin(t), std::cos(t)});
  }
  Revolve(out, rings, s.x * 0.5f, s.z * 0.5f, s.y);
  Cap(out, -h, s.x * 0.5f, s.z * 0.5f, -1.0f);
}

void Frustum(Out& out, const Vector3& s) {
  const float h = s.y * 0.5f, rx = s.x * 0.5f, rz = s.z * 0.5f;
  Revolve(out, {{-h, 1.0f, 0.5f, 1.0f}, {h, 0.5f, 0.5f, 1.0f}}, rx, rz, s.y);
  Cap(out, -h, rx, rz, -1.0f);
  Cap(out, h, rx * 0.5f, rz * 0.5f, 1.0f);
}

void Torus(Out& out, const Vector3& s) {
  constexpr int kTube = 8;
  const float outer = std::max(s.x * 0.5f, 1e-4f);
  const float tube = std::clamp(s.y * 0.5f, 1e-4f, outer);
  const float major = outer - tube;
  std::vector<Ring> rings;
  for (int i = 0; i <= kTube; ++i) {  // round the tube, from its bottom outwards and up
    const float t = -0.5f * Mathf::PI + 2.0f * Mathf::PI * i / kTube;
    // The radial normal part is scaled back up by the radius Revolve divides by.
    rings.push_back({std::sin(t) * tube, (major + std::cos(t) * tube) / outer, std::sin(t), std::cos(t) * outer});
  }
  Revolve(out, rings, outer, outer * (s.x > 0.0f ? s.z / s.x : 1.0f), 1.0f);
}

// A triangle with its own flat normal, wound to face away from inside.
void FlatTri(Out& out, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside) {
  Vector3 n = Vector3::Cross(b - a, c - a);
  const float len = n.magnitude();
  if (len < 1e-12f) return;
  n = n * (1.0f / len);
  if (Vector3::Dot(n, (a + b + c) * (1.0f / 3.0f) - inside) < 0.0f) {
    out.insert(out.end(), {MeshVertex{a, n * -1.0f}, MeshVertex{c, n * -1.0f}, MeshVertex{b, n * -1.0f}});
  } else {
    out.insert(out.end(), {MeshVertex{a, n}, MeshVertex{b, n}, MeshVertex{c, n}});
  }
}

// A faceted surface of revolution: rings of (height, radius factor) with a few sides and
// flat faces, closed at ends whose radius is above zero.
void Facets(Out& out, const std::vector<std::pair<float, float>>& rings, int sides, float rx, float rz) {
  auto at = [&](size_t i, int k) {
    const float a = 2.0f * Mathf::PI * k / sides;
    return Vector3{std::cos(a) * rx * rings[i].second, rings[i].first, std::sin(a) * rz * rings[i].second};
  };
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    const Vector3 inside{0.0f, (rings[i].first + rings[i + 1].first) * 0.5f, 0.0f};
    for (int k = 0; k < sides; ++k) {
      const Vector3 p00 = at(i, k), p01 = at(i, k + 1), p10 = at(i + 1, k), p11 = at(i + 1, k + 1);
      if (rings[i].second > 0.0f) FlatTri(out, p00, p01, p11, inside);
      if (rings[i + 1].second > 0.0f) FlatTri(out, p00, p11, p10, inside);
    }
  }
  for (size_t end : {size_t{0}, rings.size() - 1}) {
    if (rings[end].second <= 0.0f) continue;
    const Vector3 centre{0.0f, rings[end].first, 0.0f};
    const Vector3 inside{0.0f, end == 0 ? rings[end].first + 1.0f : rings[end].first - 1.0f, 0.0f};
    for (int k = 0; k < sides; ++k) FlatTri(out, centre, at(end, k), at(end, k + 1), inside);
  }
}

void Gem(Out& out, const Vector3& s) {
  const float h = s.y * 0.5f;
  Facets(out, {{-h, 0.0f}, {-h * 0.2f, 1.0f}, {h * 0.2f, 1.0f}, {h, 0.0f}}, 6, s.x * 0.5f, s.z * 0.5f);
}

void Blade(Out& out, const Vector3& s) {
  const float h = s.y * 0.5f;
  Facets(out, {{-h, 0.7f}, {-h * 0.8f, 1.0f}, {h * 0.55f, 0.85f}, {h, 0.0f}}, 4, s.x * 0.5f, s.z * 0.5f);
}

void Wedge(Out& out, const Vector3& s) {
  const Vector3 h = s * 0.5f;
  const Vector3 l0{-h.x, -h.y, -h.z}, r0{h.x, -h.y, -h.z}, t0{0.0f, h.y, -h.z};
  const Vector3 l1{-h.x, -h.y, h.z}, r1{h.x, -h.y, h.z}, t1{0.0f, h.y, h.z};
  const Vector3 inside{0.0f, -h.y * 0.33f, 0.0f};
  FlatTri(out, l0, r0, t0, inside);
  FlatTri(out, l1, r1, t1, inside);
  for (const auto& [a, b] : {std::pair{l0, r0}, std::pair{r0, t0}, std::pair{t0, l0}}) {
    const Vector3 a1{a.x, a.y, h.z}, b1{b.x, b.y, h.z};
    FlatTri(out, a, b, b1, inside);
    FlatTri(out, a, b1, a1, inside);
  }
}

}  // namespace

void BuildPrimitiveMesh(MeshPrimitive primitive, const Vector3& size, std::vector<MeshVertex>& out) {
  switch (primitive) {
    case MeshPrimitive::Box: Box(out, size); break;
    case MeshPrimitive::Sphere: Sphere(out, size); break;
    case MeshPrimitive::Capsule: Capsule(out, size); break;
    case MeshPrimitive::Cylinder: Cylinder(out, size); break;
    case MeshPrimitive::Cone: Cone(out, size); break;
    case MeshPrimitive::Plane: Plane(out, size); break;
    case MeshPrimitive::Dome: Dome(out, size); break;
    case MeshPrimitive::Frustum: Frustum(out, size); break;
    case MeshPrimitive::Wedge: Wedge(out, size); break;
    case MeshPrimitive::Torus: Torus(out, size); break;
    case MeshPrimitive::Gem: Gem(out, size); break;
    case MeshPrimitive::Blade: Blade(out, size); break;
  }
}

void BuildPrimitive(MeshPrimitive primitive, const Vector3& size, std::vector<Vector3>& out) {
  std::vector<MeshVertex> verts;
  BuildPrimitiveMesh(primitive, size, verts);
  out.reserve(out.size() + verts.size());
  for (const MeshVertex& v : verts) out.push_back(v.position);
}

bool ScalesFromUnit(MeshPrimitive primitive) {
  return primitive != MeshPrimitive::Capsule && primitive != MeshPrimitive::Torus;
}

}  // namespace engine
