#pragma once
// The surface grains (grass, sand, stone ...) painted once at start into tiling pictures, so
// the 3D view reads them with one texture fetch instead of working noise out per pixel.
#include <cstdint>
#include <vector>

namespace frontend {

// Pictures of size x size texels, one per grain from Grass (layer 0) to Water, each tiling
// seamlessly. rgb is half the colour multiplier (0.5 leaves the colour as it is), alpha the
// grain's glow (lava's cracks, snow's glints, grass's flowers, crystal's inner light).
constexpr int kGrainLayers = 10;
std::vector<uint8_t> BuildGrainLayers(int size);

}  // namespace frontend
