#pragma once
// The scene's sun: one directional light, shining along its object's forward, plus the
// ambient light that fills the shade. Without one the frontend lights the scene from above
// and a little from the front left (DefaultDirection).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Light : public Component {
 public:
  Light();
  ~Light() override;

  Color color = Color::white;
  float intensity = 1.0f;
  Color ambient{0.35f, 0.35f, 0.38f, 1.0f};
  // Distance haze of the world view: things fade towards fogColor from fogStart to fogEnd
  // (world units from the eye); fogEnd <= fogStart means no haze.
  Color fogColor{0.6f, 0.7f, 0.8f, 1.0f};
  float fogStart = 0.0f;
  float fogEnd = 0.0f;

  // Unit vector the light travels along (from the light into the scene).
  Vector3 direction() const;

  // The first active, enabled light in creation order; null without one.
  static Light* main();
  static Vector3 DefaultDirection();
  static const std::vector<Light*>& All();
};

}  // namespace engine
