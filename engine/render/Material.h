#pragma once
// How a surface looks: its colour under the light, an added glow that the light does not
// shade, and whether it drops into the sorted see-through pass.
#include "engine/core/Math.h"

namespace engine {

// A surface grain the frontend paints over the colour from the world position, so grounds
// and walls read as grass, sand or stone without any picture; Sky fades from the fog colour
// at the horizon to the material's colour overhead (a backdrop seen from inside).
enum class SurfacePattern { None, Grass, Sand, Stone, Bricks, Snow, Lava, Planks, Dirt, Crystal, Water, Sky };

struct Material {
  Color color = Color::white;     // alpha below 1 blends, far to near
  Color emissive = Color::black;  // rgb added after lighting (glows, weapon auras)
  bool unlit = false;             // colour as it stands, no light or shade (effects)
  SurfacePattern pattern = SurfacePattern::None;
  float patternScale = 1.0f;      // world units per grain cell

  bool transparent() const { return color.a < 1.0f; }
};

}  // namespace engine
