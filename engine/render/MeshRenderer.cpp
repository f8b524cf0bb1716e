#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

std::vector<MeshRenderer*>& Live() {
  static std::vector<MeshRenderer*> all;
  return all;
}

void Quad(std::vector<Vector3>& out, const Vector3& a, const Vector3& b, const Vector3& c,
          const Vector3& d) {
  out.insert(out.end(), {a, b, c, a, c, d});
}

// Cells of about two world units, a few per side at most.
int Cells(float extent, int cap) {
  if (!(extent > 0.0f)) return 1;
  return std::clamp(static_cast<int>(std::ceil(extent / 2.0f)), 1, cap);
}

// One rectangle: origin plus u and v spans, cut nu x nv.
void Grid(std::vector<Vector3>& out, const Vector3& origin, const Vector3& u, const Vector3& v,
          int nu, int nv) {
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j) {
      const float u0 = static_cast<float>(i) / nu, u1 = static_cast<float>(i + 1) / nu;
      const float v0 = static_cast<float>(j) / nv, v1 = static_cast<float>(j + 1) / nv;
      Quad(out, origin + u * u0 + v * v0, origin + u * u1 + v * v0, origin + u * u1 + v * v1,
           origin + u * u0 + v * v1);
    }
}

void Box(std::vector<Vector3>& out, const Vector3& s) {
  const Vector3 h = s * 0.5f;
  const int nx = Cells(s.x, 8), ny = Cells(s.y, 8), nz = Cells(s.z, 8);
  const Vector3 ex{s.x, 0, 0}, ey{0, s.y, 0}, ez{0, 0, s.z};
  Grid(out, {-h.x, -h.y, -h.z}, ex, ey, nx, ny);  // front and back
  Grid(out, {-h.x, -h.y, h.z}, ex, ey, nx, ny);
  Grid(out, {-h.x, -h.y, -h.z}, ez, ey, nz, ny);  // sides
  Grid(out, {h.x, -h.y, -h.z}, ez, ey, nz, ny);
  Grid(out, {-h.x, -h.y, -h.z}, ex, ez, nx, nz);  // bottom and top
  Grid(out, {-h.x, h.y, -h.z}, ex, ez, nx, nz);
}

constexpr int kSegments = 16;

// Rings of a surface of revolution about y: ring i at height y[i] with radius factor r[i]
// (times the x and z radii); rings of radius 0 close the ends.
void Revolve(std::vector<Vector3>& out, const std::vector<float>& ys, const std::vector<float>& rs,
             float rx, float rz) {
  for (size_t i = 0; i + 1 < ys.size(); ++i)
    for (int k = 0; k < kSegments; ++k) {
      const float a0 = 2.0f * Mathf::PI * k / kSegments, a1 = 2.0f * Mathf::PI * (k + 1) / kSegments;
      auto at = [&](size_t ring, float a) {
        return Vector3(std::cos(a) * rx * rs[ring], ys[ring], std::sin(a) * rz * rs[ring]);
      };
      const Vector3 p00 = at(i, a0), p01 = at(i, a1), p10 = at(i + 1, a0), p11 = at(i + 1, a1);
      if (rs[i] > 0.0f) out.insert(out.end(), {p00, p01, p11});
      if (rs[i + 1] > 0.0f) out.insert(out.end(), {p00, p11, p10});
    }
}

void Sphere(std::vector<Vector3>& out, const Vector3& s) {
  constexpr int kRings = 10;
  std::vector<float> ys, rs;
  for (int i = 0; i <= kRings; ++i) {
    const float t = Mathf::PI * i / kRings;  // from the bottom pole up
    ys.push_back(-std::cos(t) * s.y * 0.5f);
    rs.push_back(i == 0 || i == kRings ? 0.0f : std::sin(t));
  }
  Revolve(out, ys, rs, s.x * 0.5f, s.z * 0.5f);
}

void Capsule(std::vector<Vector3>& out, const Vector3& s) {
  constexpr int kCapRings = 4;
  const float r = std::max(s.x, 0.0f) * 0.5f;
  const float half = std::max(s.y * 0.5f - r, 0.0f);  // half the straight part
  const float zScale = s.x > 0.0f ? s.z / s.x : 1.0f;
  std::vector<float> ys, rs;
  for (int i = 0; i <= kCapRings; ++i) {  // bottom cap, pole to equator
    const float t = 0.5f * Mathf::PI * i / kCapRings;
    ys.push_back(-half - std::cos(t) * r);
    rs.push_back(i == 0 ? 0.0f : std::sin(t));
  }
  for (int i = 0; i <= kCapRings; ++i) {  // top cap, equator to pole
    const float t = 0.5f * Mathf::PI * i / kCapRings;
    ys.push_back(half + std::sin(t) * r);
    rs.push_back(i == kCapRings ? 0.0f : std::cos(t));
  }
  Revolve(out, ys, rs, r, r * zScale);
}

void Cylinder(std::vector<Vector3>& out, const Vector3& s) {
  const float h = s.y * 0.5f;
  Revolve(out, {-h, -h, h, h}, {0.0f, 1.0f, 1.0f, 0.0f}, s.x * 0.5f, s.z * 0.5f);
}

void Plane(std::vector<Vector3>& out, const Vector3& s) {
  Grid(out, {-s.x * 0.5f, 0.0f, -s.z * 0.5f}, {s.x, 0, 0}, {0, 0, s.z}, Cells(s.x, 16),
       Cells(s.z, 16));
}

}  // namespace

MeshRenderer::MeshRenderer() { Live().push_back(this); }

MeshRenderer::~MeshRenderer() { std::erase(Live(), this); }

bool MeshRenderer::isDrawn() const { return visible && color.a > 0.0f && isActiveAndEnabled(); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Live(); }

void BuildPrimitive(MeshPrimitive primitive, const Vector3& size, std::vector<Vector3>& out) {
  switch (primitive) {
    case MeshPrimitive::Box: Box(out, size); break;
    case MeshPrimitive::Sphere: Sphere(out, size); break;
    case MeshPrimitive::Capsule: Capsule(out, size); break;
    case MeshPrimitive::Cylinder: Cylinder(out, size); break;
    case MeshPrimitive::Plane: Plane(out, size); break;
  }
}

}  // namespace engine
