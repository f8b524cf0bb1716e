#pragma once
// The particles of every live emitter as quads (turned to the eye, stretched along their
// motion, or lying flat) with soft pictures painted at start: one draw call for all of
// them, far to near, added light and blended dust together through premultiplied alpha.
// Depth-tested against the world, writing no depth.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ParticleEmitter.h"
#include "frontend/GlShader.h"

namespace frontend {

class ParticleBatch {
 public:
  // The soft pictures, one layer per engine::ParticleEmitter::Shape, each size x size
  // coverage values (0 to 255): a round glow falling off to nothing, a streak, a ring.
  static constexpr int kLayers = 3;
  static std::vector<uint8_t> BuildShapes(int size);

  ParticleBatch() = default;
  ~ParticleBatch();
  ParticleBatch(const ParticleBatch&) = delete;
  ParticleBatch& operator=(const ParticleBatch&) = delete;

  bool Open();
  void Close();

  // Builds the quads of the particles alive at game time `now`, seen from `eye` along
  // `forward`, with the view's right and up axes.
  void Gather(double now, const engine::Vector3& eye, const engine::Vector3& right, const engine::Vector3& up,
              const engine::Vector3& forward);
  size_t particles() const { return order_.size(); }
  // Draws what Gather built; the number of draw calls made (0 or 1).
  int Draw(const engine::Matrix4& viewProj);

 private:
  struct Vertex {
    float x, y, z, u, v, layer, r, g, b, a;
  };
  struct Sprite {
    engine::Vector3 centre, axisA, axisB;  // half extents
    float layer;
    engine::Color color;  // premultiplied; alpha 0 for added light
    float depth;
  };

  GlShader shader_;
  GLint viewProj_ = -1;
  GLuint texture_ = 0, vao_ = 0, vbo_ = 0;
  bool open_ = false;
  std::vector<engine::ParticleEmitter::Particle> scratch_;
  std::vector<Sprite> sprites_;
  std::vector<uint32_t> order_;
  std::vector<Vertex> verts_;
};

}  // namespace frontend
