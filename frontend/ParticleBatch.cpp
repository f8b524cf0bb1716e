/*
 * Turns the drawn emitters' particles into one sorted list of textured quads and draws it with a
 * single call. Open builds the shader, the shape textures and the vertex layout, and needs a
 * current GL context. Each frame Gather does the CPU work, from particles to sprites to sorted
 * vertices, and Draw uploads the vertices and blends them over the scene. Gather therefore comes
 * before Draw, and its working vectors are members so their memory is reused from frame to frame.
 */
#include "frontend/ParticleBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace frontend {
namespace {

using engine::Color;
using engine::ParticleEmitter;
using engine::Vector3;

// The third component of aUV picks the layer of the texture array, so sprites of different shapes
// can share one draw call.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Premultiplied: rgb carries the coverage, alpha only how much of what is behind it hides,
// so added light (little alpha) and dust (full alpha) blend in one pass.
constexpr const char* kFragment = R"(#version 330 core
in vec3 vUV;
in vec4 vColor;
uniform sampler2DArray uShapes;
out vec4 outColor;
void main() {
  float k = texture(uShapes, vUV).r;
  if (k < 0.004) discard;
  outColor = vColor * k;
}
)";

// The share of its alpha that added light keeps: at alpha 0.5 it writes 0.2, so 80% of the
// background stays under the added colour. At 0 it would be pure addition, at 1 ordinary blending.
constexpr float kAddedCover = 0.4f;

// Every emitter's shape keeps to a small share of the frame's particles.
constexpr size_t kPerEmitter = 256;

// Eases from 0 to 1 with a flat slope at both ends: 0.25 gives about 0.16, 0.5 gives 0.5. Input
// outside 0..1 is clamped.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// Layers lie one after another, rows within them; at size 128, layer 1 starts at byte 16384. Their
// order has to match the values of ParticleEmitter::Shape, which Gather uses as the layer number.
std::vector<uint8_t> ParticleBatch::BuildShapes(int size) {
  std::vector<uint8_t> out(static_cast<size_t>(size) * size * kLayers, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // -1 to 1 across the picture, through the pixel centres.
      const float fx = (x + 0.5f) / size * 2.0f - 1.0f, fy = (y + 0.5f) / size * 2.0f - 1.0f;
      // Goes past 1 towards the corners, so halo clamps its base at 0; a negative base with the
      // power 2.5 would give NaN.
      const float r = std::sqrt(fx * fx + fy * fy);
      // A hot middle in a wide soft halo, nothing at the rim.
      const float halo = std::pow(std::max(0.0f, 1.0f - r * r), 2.5f);
      const float core = std::exp(-r * r * 14.0f);
      // Near the centre the sum comes close to 1.15, so it is capped to keep the value times 255
      // within a byte.
      const float glow = std::min(1.0f, halo * 0.7f + core * 0.45f);
      // A streak runs along u: a bright line fading to both tips and sides.
      const float along = 1.0f - Smooth(std::fabs(fx)), across = std::exp(-fy * fy * 9.0f) * (1.0f - Smooth(std::fabs(fy)));
      const float streak = std::min(1.0f, along * across * 1.2f);
      // A ring: a soft band near the rim with a faint fill inside.
      const float band = std::exp(-std::pow((r - 0.76f) / 0.14f, 2.0f)) * (1.0f - Smooth((r - 0.9f) / 0.1f));
      const float ring = std::min(1.0f, band + 0.15f * halo);
      const float values[kLayers] = {glow, streak, ring};
      for (int l = 0; l < kLayers; ++l)
        out[(static_cast<size_t>(l) * size + y) * size + x] = static_cast<uint8_t>(std::lround(values[l] * 255.0f));
    }
  return out;
}

ParticleBatch::~ParticleBatch() { Close(); }

bool ParticleBatch::Open() {
  if (!shader_.Build("particles", kVertex, kFragment)) return false;
  viewProj_ = shader_.Uniform("uViewProj");
  shader_.Use();
  // The sampler reads texture unit 2, where Draw binds the array. glUniform1i acts on the program
  // in use, hence the Use before it.
  glUniform1i(shader_.Uniform("uShapes"), 2);
  constexpr int kSize = 128;
  const std::vector<uint8_t> shapes = BuildShapes(kSize);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  // Rows are tightly packed single bytes; the default alignment of 4 would misread any size that
  // is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_R8, kSize, kSize, kLayers, 0, GL_RED, GL_UNSIGNED_BYTE, shapes.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  constexpr GLsizei kStride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  // The attribute pointer records the buffer bound at this moment, so vbo_ must be bound first.
  // The three attributes start at bytes 0, 12 and 24 of a 40-byte vertex and match the locations
  // in kVertex.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);
  open_ = true;
  return true;
}

// Needs the GL context still current, also when called from the destructor. A second call does
// nothing.
void ParticleBatch::Close() {
  if (!open_) return;
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &texture_);
  vbo_ = vao_ = texture_ = 0;
  shader_.Release();
  open_ = false;
}

void ParticleBatch::Gather(double now, const Vector3& eye, const Vector3& right, const Vector3& up,
                           const Vector3& forward) {
  sprites_.clear();
  order_.clear();
  for (const ParticleEmitter* e : ParticleEmitter::All()) {
    if (!e->isDrawn()) continue;
    scratch_.clear();
    // Subtracted as doubles before narrowing: a float near 100000 seconds moves in steps of about
    // 0.008, which would make the motion jerky.
    e->Collect(static_cast<float>(now - e->startTime), scratch_, kPerEmitter);
    if (scratch_.empty()) continue;
    const engine::Transform& t = e->transform();
    const engine::Matrix4 m = t.localToWorldMatrix();
    const Vector3 s = t.lossyScale();
    // A particle has one size, so an uneven scale is averaged: (2, 2, -1) gives 5/3.
    const float scale = (std::fabs(s.x) + std::fabs(s.y) + std::fabs(s.z)) / 3.0f;
    const float layer = static_cast<float>(static_cast<int>(e->shape));
    // Flat ones lie across the emitter's axis.
    Vector3 flatA, flatB;
    if (e->facing == ParticleEmitter::Facing::Flat) {
      const Vector3 axis = m.MultiplyVector(e->axis).normalized();
      // The helper must not be near parallel to the axis, or the cross product shrinks towards
      // zero and has no usable direction.
      const Vector3 other = std::fabs(axis.y) < 0.9f ? Vector3::up : Vector3::right;
      flatA = Vector3::Cross(other, axis).normalized();
      flatB = Vector3::Cross(axis, flatA).normalized();
    }
    for (const ParticleEmitter::Particle& p : scratch_) {
      if (p.color.a <= 0.002f || p.size <= 0.0f) continue;
      Sprite sp;
      sp.centre = m.MultiplyPoint3x4(p.position);
      const float half = p.size * scale * 0.5f;
      if (e->facing == ParticleEmitter::Facing::Flat) {
        sp.axisA = flatA * half;
        sp.axisB = flatB * half;
      } else if (e->shape == ParticleEmitter::Shape::Streak) {
        const Vector3 v = m.MultiplyVector(p.velocity);
        Vector3 along = v - forward * Vector3::Dot(v, forward);  // its motion as the eye sees it
        const float speed = along.magnitude();
        if (speed > 1e-4f) {
          along = along * (1.0f / speed);
          // The half length grows by half the distance covered in stretch seconds: half 0.1, speed
          // 4 and stretch 0.05 give 0.2.
          sp.axisA = along * (half + speed * e->stretch * 0.5f);
          sp.axisB = Vector3::Cross(forward, along).normalized() * (half * 0.35f);
        } else {
          // Motion straight along the view, or none, leaves no direction on screen, so the streak
          // lies along the right axis.
          sp.axisA = right * half;
          sp.axisB = up * (half * 0.35f);
        }
      } else {
        sp.axisA = right * half;
        sp.axisB = up * half;
      }
      sp.layer = layer;
      const Color& c = p.color;
      // Added light still hides a little of what is behind it, so its colour holds over a
      // bright ground instead of washing out to white.
      sp.color = {c.r * c.a, c.g * c.a, c.b * c.a, c.a * (e->additive ? kAddedCover : 1.0f)};
      sp.depth = Vector3::Dot(sp.centre - eye, forward);
      if (sp.depth <= 0.0f) continue;  // behind the eye
      // Pushed before the sprite, so the size is the index the sprite is about to get.
      order_.push_back(static_cast<uint32_t>(sprites_.size()));
      sprites_.push_back(sp);
    }
  }
  // Farthest first, because each quad blends over what is already drawn. Only the indices move,
  // not the larger sprites.
  std::sort(order_.begin(), order_.end(),
            [this](uint32_t a, uint32_t b) { return sprites_[a].depth > sprites_[b].depth; });
  verts_.clear();
  verts_.reserve(order_.size() * 6);
  for (uint32_t i : order_) {
    const Sprite& s = sprites_[i];
    const Color& c = s.color;
    // a and b are -1 or 1, which picks a corner and maps to a texture coordinate of 0 or 1.
    auto corner = [&](float a, float b) {
      const Vector3 p = s.centre + s.axisA * a + s.axisB * b;
      return Vertex{p.x, p.y, p.z, (a + 1.0f) * 0.5f, (b + 1.0f) * 0.5f, s.layer, c.r, c.g, c.b, c.a};
    };
    const Vertex v0 = corner(-1, -1), v1 = corner(1, -1), v2 = corner(1, 1), v3 = corner(-1, 1);
    verts_.insert(verts_.end(), {v0, v1, v2, v0, v2, v3});
  }
}

int ParticleBatch::Draw(const engine::Matrix4& viewProj) {
  if (!open_ || verts_.empty()) return 0;
  shader_.Use();
  // GL_TRUE transposes on upload, as the matrix is stored by rows and GLSL expects columns.
  glUniformMatrix4fv(viewProj_, 1, GL_TRUE, &viewProj.m[0][0]);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts_.size() * sizeof(Vertex)), verts_.data(),
               GL_STREAM_DRAW);
  // Quads can face either way, flat ones above all, so culling would drop some. Culling and depth
  // writes are still off on return; a later pass that needs them turns them on.
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The colour is already multiplied by alpha, so it is added whole: 0.5 with alpha 0.2 over 0.5
  // gives 0.5 + 0.5 * 0.8 = 0.9.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts_.size()));
  // Back to blending for colours not multiplied by alpha, for whatever is drawn next.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(0);
  return 1;
}

}  // namespace frontend
