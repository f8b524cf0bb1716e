/*
 * Projects the primitives of drawn layer 0 renderers to the screen on the CPU. Collect builds each
 * shape's triangles, moves them to world space, drops those facing away, lights the rest with one
 * flat colour each, clips them at the near plane and projects what remains through Projector. The
 * sort at the end needs the complete list, since triangles of different objects may interleave.
 * Each call replaces the previous result and reuses the member buffers.
 */
#include "engine/render/MeshView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

struct Projector {
  const ViewParams& v;
  float sx, sy;  // view-plane half extents per unit of depth (or absolute when orthographic)

  explicit Projector(const ViewParams& view) : v(view) {
    const float aspect = view.height > 0 ? static_cast<float>(view.width) / view.height : 1.0f;
    if (view.orthographic) {
      sy = std::max(view.orthographicSize, 1e-6f);
    } else {
      // At 60 degrees this is tan(30) = 0.577, so a point 10 ahead and 5.77 up lands on the top
      // edge.
      sy = std::tan(Clamp(view.fieldOfView, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    }
    sx = sy * aspect;
  }
  Vector3 ToView(const Vector3& w) const {
    const Vector3 d = w - v.position;
    return {Vector3::Dot(d, v.right), Vector3::Dot(d, v.up), Vector3::Dot(d, v.forward)};
  }
  Vector2 ToScreen(const Vector3& c) const {
    // In perspective the depth must be positive; clipping against the near plane first ensures it.
    const float div = v.orthographic ? 1.0f : c.z;
    const float vx = c.x / (div * sx), vy = c.y / (div * sy);
    return {(vx + 1.0f) * 0.5f * v.width, (vy + 1.0f) * 0.5f * v.height};
  }
};

// The part of a view-space triangle in front of the near plane: 0, 3 or 4 points.
int ClipNear(const Vector3 in[3], float nearZ, Vector3 out[4]) {
  // Walks the edges in order, keeping points in front and adding one where an edge crosses. One
  // corner in front leaves a triangle, two leave a quad.
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const Vector3& a = in[i];
    const Vector3& b = in[(i + 1) % 3];
    const bool ina = a.z >= nearZ, inb = b.z >= nearZ;
    if (ina) out[n++] = a;
    if (ina != inb) {
      // The ends lie on different sides, so the divisor is not zero. With nearZ 0.3, a.z 0.1 and
      // b.z 0.5, t is 0.5.
      const float t = (nearZ - a.z) / (b.z - a.z);
      out[n++] = a + (b - a) * t;
    }
  }
  return n;
}

}  // namespace

void MeshView::Collect(const ViewParams& view, const Vector3& lightDirection) {
  triangles_.clear();
  const Projector proj(view);
  const Vector3 toLight = (lightDirection * -1.0f).normalized();
  const float nearZ = view.orthographic ? view.nearClip : std::max(view.nearClip, 1e-4f);

  for (const MeshRenderer* mr : MeshRenderer::All()) {
    if (!mr->isDrawn() || mr->layer != 0) continue;
    const Transform& t = mr->transform();
    const Matrix4 m = t.localToWorldMatrix();
    const Vector3 centre = t.position();
    const bool twoSided = mr->primitive == MeshPrimitive::Plane;
    local_.clear();
    BuildPrimitive(mr->primitive, mr->size, local_);
    world_.resize(local_.size());
    for (size_t i = 0; i < local_.size(); ++i) world_[i] = m.MultiplyPoint3x4(local_[i]);

    for (size_t i = 0; i + 2 < world_.size(); i += 3) {
      const Vector3 a = world_[i], b = world_[i + 1], c = world_[i + 2];
      Vector3 n = Vector3::Cross(b - a, c - a);
      const float len = n.magnitude();
      // A triangle without area has no direction to normalise.
      if (len < 1e-12f) continue;
      n = n * (1.0f / len);
      const Vector3 mid = (a + b + c) * (1.0f / 3.0f);
      // Every closed shape is convex around its centre, so outward is away from it.
      if (twoSided ? Vector3::Dot(n, t.up()) < 0.0f : Vector3::Dot(n, mid - centre) < 0.0f)
        n = n * -1.0f;
      // Orthographic sight lines are all parallel; in perspective each triangle has its own.
      const Vector3 eye = view.orthographic ? view.forward : (mid - view.position);
      if (Vector3::Dot(n, eye) >= 0.0f) {
        if (!twoSided) continue;  // a back face of a closed shape
        // Seen from below, a plane is lit by the side that faces the viewer.
        n = n * -1.0f;
      }
      // A face turned 60 degrees from the light gets 0.35 + 0.65 * 0.5 = 0.675 of its colour.
      const float light = kAmbient + (1.0f - kAmbient) * std::max(0.0f, Vector3::Dot(n, toLight));
      const Color& base = mr->material.color;
      const Color col(base.r * light, base.g * light, base.b * light, base.a);

      const Vector3 vin[3] = {proj.ToView(a), proj.ToView(b), proj.ToView(c)};
      if (vin[0].z > view.farClip && vin[1].z > view.farClip && vin[2].z > view.farClip) continue;
      Vector3 poly[4];
      const int count = ClipNear(vin, nearZ, poly);
      // Fans out from the first point: a quad becomes 0,1,2 and 0,2,3, and a count of 0 adds
      // nothing.
      for (int k = 1; k + 1 < count; ++k) {
        ScreenTriangle st;
        st.p[0] = proj.ToScreen(poly[0]);
        st.p[1] = proj.ToScreen(poly[k]);
        st.p[2] = proj.ToScreen(poly[k + 1]);
        st.depth = (poly[0].z + poly[k].z + poly[k + 1].z) * (1.0f / 3.0f);
        st.color = col;
        triangles_.push_back(st);
      }
    }
  }
  // Stable, so triangles of equal depth keep their order and don't swap from frame to frame.
  std::stable_sort(triangles_.begin(), triangles_.end(),
                   [](const ScreenTriangle& x, const ScreenTriangle& y) { return x.depth > y.depth; });
}

}  // namespace engine
