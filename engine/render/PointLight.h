#pragma once
// A small light of an effect (a fireball, a heal): it brightens the ground and fighters
// within `range` of its object, falling off smoothly to nothing at the edge. With a life it
// fades out over that many seconds of game time from when it was enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PointLight : public Component {
 public:
  PointLight();
  ~PointLight() override;

  Color color = Color::white;
  float intensity = 1.0f;
  float range = 3.0f;   // world units
  float life = 0.0f;    // <= 0: steady
  double startTime = 0.0;

  void OnEnable() override;
  // Intensity `age` seconds after the start: a quick rise, then a smooth fade over the life.
  float IntensityAt(float age) const;
  // How much of the light reaches `distance` away: 1 at the light, 0 at and past the range.
  float Falloff(float distance) const;

  static const std::vector<PointLight*>& All();
};

}  // namespace engine
