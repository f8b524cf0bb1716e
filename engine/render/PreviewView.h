#pragma once
// A 3D picture inside a panel: the renderers of one layer seen from a fixed eye, drawn in
// the rectangle of the UI sprite on the same object, right after that sprite (so widgets
// above the panel cover it, as they would the sprite). The lobby's character preview.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PreviewView : public Component {
 public:
  PreviewView();
  ~PreviewView() override;

  int layer = 1;  // MeshRenderer::layer shown here
  Vector3 eye{0.0f, 1.2f, -4.0f};
  Vector3 target{0.0f, 0.9f, 0.0f};
  float fieldOfView = 30.0f;  // vertical, degrees

  static const std::vector<PreviewView*>& All();
};

}  // namespace engine
