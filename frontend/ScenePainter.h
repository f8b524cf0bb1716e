#pragma once
// The 3D view in OpenGL 3.3: every drawn MeshRenderer through the main camera with a depth
// buffer and per-pixel light from the scene's sun plus ambient, a soft round shadow under
// every shadow caster and the effect lights nearest the view, then the see-through things
// (glassy shapes, weapon trails, particles, floating numbers) far to near. Shapes that share a mesh are drawn in one instanced call, so a wave
// of fighters costs a handful of calls whatever its size.
#include <epoxy/gl.h>

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/GlShader.h"
#include "frontend/ParticleBatch.h"
#include "frontend/SpriteAtlas.h"

namespace engine {
class PreviewView;
}

namespace frontend {

class ScenePainter {
 public:
  ScenePainter() = default;
  ~ScenePainter();
  ScenePainter(const ScenePainter&) = delete;
  ScenePainter& operator=(const ScenePainter&) = delete;

  // Needs the GL context; the atlas gives the billboards their pictures.
  bool Open(SpriteAtlas* atlas);
  void Close();

  // Draws layer 0 through the main camera into the current viewport of width x height
  // pixels. False when no camera looks at the scene (nothing drawn).
  bool Draw(int width, int height);
  // Draws a panel preview's layer into the framebuffer rectangle x, y (bottom-left), w, h.
  void DrawPreview(const engine::PreviewView& view, int x, int y, int w, int h);

  int drawCalls() const { return drawCalls_; }
  void ResetDrawCalls() { drawCalls_ = 0; }

  // What a view needs: where it is and its combined view and projection (row-major).
  struct View {
    engine::Vector3 eye, right, up, forward;
    engine::Matrix4 viewProj;
  };
  static View MakeView(const engine::Vector3& eye, const engine::Vector3& forward, const engine::Vector3& up,
                       bool orthographic, float fieldOfView, float orthographicSize, float aspect, float nearClip,
                       float farClip);

 private:
  struct Instance {
    float model[16];  // columns
    float color[4];
    float emissive[4];  // w: 1 for unlit
    float surface[4];   // x: SurfacePattern, y: its scale
  };
  struct Mesh {
    GLuint vao = 0, vbo = 0;
    GLsizei count = 0;
    bool twoSided = false;
  };
  struct Transparent {
    float depth;
    int kind;  // 0 shape, 1 effect vertices, 2 effect vertices over everything, 3 the particles
    int mesh;
    Instance instance;
    size_t first, count;  // effect vertices
  };
  struct EffectVertex {
    float x, y, z, u, v, r, g, b, a;
  };
  struct LitPoint {
    float distance;
    engine::Vector3 at;
    float range;
    engine::Color colour;
  };
  static constexpr int kMaxPointLights = 8;  // as the lit shader holds them

  int MeshFor(engine::MeshPrimitive primitive, const engine::Vector3& size, engine::Vector3& scale);
  void DrawLayer(const View& view, int layer, bool effects);
  void DrawInstances(const Mesh& mesh, const Instance* data, size_t count);
  void DrawEffects(size_t first, size_t count);
  void BindInstanceAttributes(size_t offsetBytes);
  void UploadPointLights(const View& view, bool effects);

  SpriteAtlas* atlas_ = nullptr;
  GlShader lit_, shadow_, effect_;
  ParticleBatch particles_;
  GLint litViewProj_ = -1, litLight_ = -1, litLightColor_ = -1, litAmbient_ = -1, litEye_ = -1, litFogColor_ = -1, litFog_ = -1;
  GLint litPointCount_ = -1, litPointPos_ = -1, litPointColor_ = -1;
  GLint shadowViewProj_ = -1;
  GLint effectViewProj_ = -1;
  GLuint instanceVbo_ = 0;
  GLuint grainTexture_ = 0;  // the surface grains, one layer each
  GLuint shadowVao_ = 0, shadowQuad_ = 0, shadowVbo_ = 0;
  GLuint effectVao_ = 0, effectVbo_ = 0;
  std::vector<Mesh> meshes_;
  std::map<long long, int> meshIndex_;
  bool open_ = false;
  int drawCalls_ = 0;

  // Per frame, kept to reuse their memory.
  std::vector<engine::DrawShape> shapes_;
  std::vector<std::pair<int, Instance>> opaque_;
  std::vector<Instance> sorted_;
  std::vector<Transparent> transparent_;
  std::vector<EffectVertex> effectVerts_;
  std::vector<float> shadows_;
  std::vector<std::string> glyphs_;
  std::vector<LitPoint> lights_;
};

}  // namespace frontend
