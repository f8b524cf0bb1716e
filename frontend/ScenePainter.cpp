#include "frontend/ScenePainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Camera.h"

namespace frontend {
namespace {

// From above, a little from the front left, so upright shapes show two shaded sides.
const engine::Vector3 kLight = engine::Vector3(0.35f, -1.0f, 0.55f).normalized();

engine::Camera* SceneCamera() {
  if (engine::Camera* c = engine::Camera::main()) return c;
  for (engine::GameObject* go : engine::AllGameObjects())
    if (auto* c = go->GetComponent<engine::Camera>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(engine::Clamp01(v) * 255.0f)); }

}  // namespace

bool ScenePainter::Draw(SDL_Renderer* r, int width, int height) {
  if (engine::MeshRenderer::All().empty()) return false;
  const engine::Camera* cam = SceneCamera();
  if (!cam) return false;
  const engine::Transform& t = cam->transform();
  engine::ViewParams v;
  v.position = t.position();
  v.right = t.right();
  v.up = t.up();
  v.forward = t.forward();
  v.orthographic = cam->orthographic;
  v.fieldOfView = cam->fieldOfView;
  v.orthographicSize = cam->orthographicSize;
  v.nearClip = cam->nearClipPlane;
  v.farClip = cam->farClipPlane;
  v.width = width;
  v.height = height;
  view_.Collect(v, kLight);

  verts_.clear();
  for (const engine::ScreenTriangle& tri : view_.triangles()) {
    const SDL_Color c{Byte(tri.color.r), Byte(tri.color.g), Byte(tri.color.b), Byte(tri.color.a)};
    for (const engine::Vector2& p : tri.p) verts_.push_back({{p.x, height - p.y}, c, {0, 0}});
  }
  if (verts_.empty()) return true;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r, nullptr, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
  return true;
}

}  // namespace frontend
