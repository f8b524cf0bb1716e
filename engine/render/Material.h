#pragma once
// How a surface looks: its colour under the light, an added glow that the light does not
// shade, and whether it drops into the sorted see-through pass.
#include "engine/core/Math.h"

namespace engine {

struct Material {
  Color color = Color::white;     // alpha below 1 blends, far to near
  Color emissive = Color::black;  // rgb added after lighting (glows, weapon auras)
  bool unlit = false;             // colour as it stands, no light or shade (effects)

  bool transparent() const { return color.a < 1.0f; }
};

}  // namespace engine
