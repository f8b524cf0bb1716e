#pragma once
// Fills the 3D view: every drawn MeshRenderer through the main camera, one light.
#include <SDL.h>

#include <vector>

#include "engine/render/MeshView.h"

namespace frontend {

class ScenePainter {
 public:
  // False when no camera looks at the scene (nothing drawn).
  bool Draw(SDL_Renderer* r, int width, int height);

 private:
  engine::MeshView view_;
  std::vector<SDL_Vertex> verts_;
};

}  // namespace frontend
