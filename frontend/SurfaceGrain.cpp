/*
 * Computes every texel of the grain pictures from hashed lattice noise and packs it into RGBA
 * bytes. BuildGrainLayers walks the layers and texels and calls Grain, whose cases combine Noise,
 * Fbm and Cells into a brightness multiplier and a glow. Hash depends on its arguments alone and
 * no state is kept, so the same size gives the same picture on each call.
 */
#include "frontend/SurfaceGrain.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

constexpr float kPi = 3.14159265f;

// Lattice hashes that wrap with the tile's period, so every picture tiles.
float Hash(int x, int y, int period) {
  // Adding the period brings negatives into range: with period 6, -1 becomes 5, the cell at the
  // opposite edge.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + 1442695041u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Keeps 24 bits, which a float holds exactly, so the result is at least 0 and below 1.
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / 16777216.0f;
}

// The slope is zero at 0 and 1, so neighbouring lattice cells join without a crease.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise at (u, v) in [0, 1) of the tile with `period` lattice cells across.
float Noise(float u, float v, int period, int seed = 0) {
  const float x = u * period, y = v * period;
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = Smooth(x - ix), fy = Smooth(y - iy);
  // The seed shifts the lattice by whole cells before Hash wraps it, so each octave in Fbm reads
  // different values and still repeats with its period.
  auto h = [&](int a, int b) { return Hash(a + seed * 131, b + seed * 71, period); };
  const float a = h(ix, iy) + (h(ix + 1, iy) - h(ix, iy)) * fx;
  const float b = h(ix, iy + 1) + (h(ix + 1, iy + 1) - h(ix, iy + 1)) * fx;
  return a + (b - a) * fy;
}

// The weights add up to 1, which keeps the sum within 0 to 1. Periods are whole multiples, such as
// 3, 6 and 12, so each octave closes at the tile's edge.
float Fbm(float u, float v, int period) {
  return 0.5f * Noise(u, v, period, 1) + 0.3f * Noise(u, v, period * 2, 2) + 0.2f * Noise(u, v, period * 4, 3);
}

// Distance from the nearest cell's edge (small on seams) and that cell's own random.
void Cells(float u, float v, int period, float& edge, float& id) {
  const float x = u * period, y = v * period;
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  // Larger than any distance inside the 3 x 3 block searched, so the first points found replace
  // both.
  float d1 = 8.0f, d2 = 8.0f;
  id = 0.0f;
  for (int oy = -1; oy <= 1; ++oy)
    for (int ox = -1; ox <= 1; ++ox) {
      const int cx = ix + ox, cy = iy + oy;
      // The position uses the unwrapped cell while Hash wraps it, so distances stay right across
      // the tile's border. Points keep 0.1 away from their cell's sides.
      const float px = cx + 0.1f + 0.8f * Hash(cx, cy, period), py = cy + 0.1f + 0.8f * Hash(cx + 17, cy + 29, period);
      const float d = std::hypot(px - x, py - y);
      if (d < d1) {
        d2 = d1;
        d1 = d;
        id = Hash(cx + 5, cy + 11, period);
      } else if (d < d2) {
        d2 = d;
      }
    }
  // On a border the two nearest points are equally far, so the difference falls to 0 there.
  edge = d2 - d1;
}

// Smoothed ramp from 0 at a to 1 at b, with a below b: Step(0.02, 0.09, 0.055) is 0.5.
float Step(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return Smooth(t);
}

// The multiplier and glow of grain `layer` at (u, v).
void Grain(int layer, float u, float v, float& m, float& glow) {
  glow = 0.0f;
  switch (layer) {
    case 0: {  // grass: patches, tufts and a few flowers
      m = (0.7f + 0.5f * Fbm(u, v, 3)) * (0.9f + 0.2f * Noise(u, v, 48));
      const float gx = u * 12.0f, gy = v * 12.0f;
      const int cx = static_cast<int>(gx), cy = static_cast<int>(gy);
      // About one in 25 of the 12 x 12 squares gets a flower at its centre, fully lit within 0.05
      // of a square and gone by 0.1.
      if (Hash(cx, cy, 12) > 0.96f) glow = 1.0f - Step(0.05f, 0.1f, std::hypot(gx - cx - 0.5f, gy - cy - 0.5f));
      break;
    }
    case 1:  // sand: wind ripples
      // Three whole waves across u let the ripples meet at the tile's edge; the noise only bends
      // their phase.
      m = 0.88f + 0.1f * (0.5f + 0.5f * std::sin(2.0f * kPi * 3.0f * u + Fbm(u, v, 4) * 6.0f)) +
          0.12f * Noise(u, v, 72);
      break;
    case 2: {  // stone flags with dark seams
      float e, id;
      Cells(u, v, 6, e, id);
      m = (0.78f + 0.3f * id) * (0.85f + 0.25f * Fbm(u, v, 16)) * (0.45f + 0.55f * Step(0.02f, 0.09f, e));
      break;
    }
    case 3: {  // bricks: offset rows with mortar
      const float y = v * 8.0f, row = std::floor(y);
      // Odd rows shift by half a brick. Eight rows is an even count, so the alternation also holds
      // from the bottom edge to the top.
      const float x = u * 4.0f + 0.5f * (static_cast<int>(row) % 2);
      const float fx = x - std::floor(x), fy = y - row;
      const float mortar = Step(0.0f, 0.06f, fx) * Step(0.0f, 0.06f, 1.0f - fx) * Step(0.0f, 0.1f, fy) *
                           Step(0.0f, 0.1f, 1.0f - fy);
      const float tint = 0.8f + 0.35f * Hash(static_cast<int>(std::floor(x)), static_cast<int>(row), 8);
      // Blends from 0.45 in the joints, where mortar is 0, to the brick's own tint where it is 1.
      m = 0.45f + (tint * (0.9f + 0.2f * Noise(u, v, 40)) - 0.45f) * mortar;
      break;
    }
    case 4:  // snow: soft drifts and glints
      m = 0.9f + 0.12f * Fbm(u, v, 3);
      glow = Hash(static_cast<int>(u * 96.0f), static_cast<int>(v * 96.0f), 96) > 0.993f ? 1.0f : 0.0f;
      break;
    case 5: {  // lava: dark crust over glowing cracks
      float e, id;
      Cells(u, v, 4, e, id);
      const float crack = 1.0f - Step(0.0f, 0.12f, e);
      glow = crack * (0.7f + 0.6f * Noise(u, v, 16));
      // The same crack value lights the glow and darkens the crust, so m reaches 0 where the crack
      // is full.
      m = (0.6f + 0.4f * Fbm(u, v, 12)) * (1.0f - crack);
      break;
    }
    case 6: {  // planks: boards with grain
      const float y = v * 6.0f, row = std::floor(y), f = y - row;
      const float joint = Step(0.0f, 0.05f, f) * Step(0.0f, 0.05f, 1.0f - f);
      m = (0.8f + 0.3f * Hash(static_cast<int>(row), 1, 6)) * (0.85f + 0.2f * Noise(u * 0.25f + v, v * 8.0f, 24)) *
          (0.5f + 0.5f * joint);
      break;
    }
    case 7: {  // dirt: clods and pebbles
      float e, id;
      Cells(u, v, 12, e, id);
      // Only cells with an id above 0.7 show a pebble, and only well inside their borders.
      const float pebble = Step(0.25f, 0.35f, e) * (id > 0.7f ? 1.0f : 0.0f);
      m = (0.7f + 0.45f * Fbm(u, v, 6)) * (1.0f + 0.35f * pebble);
      break;
    }
    case 8: {  // crystal: facets with an inner light
      float e, id;
      Cells(u, v, 10, e, id);
      glow = id;
      m = (0.6f + 0.6f * id) * (0.7f + 0.3f * Step(0.0f, 0.08f, e));
      break;
    }
    default: {  // water: bands of light on dark
      // The inner noise pushes u sideways, which bends the bands; both layers of noise repeat, so
      // the result does too.
      const float n = Fbm(u + 0.2f * Fbm(u, v, 2), v, 3);
      m = 0.75f + 0.5f * Step(0.45f, 0.7f, n);
      break;
    }
  }
}

}  // namespace

// Bytes run layer by layer, then row by row: texel (x, y) of a layer starts at ((layer * size + y)
// * size + x) * 4.
std::vector<uint8_t> BuildGrainLayers(int size) {
  std::vector<uint8_t> out(static_cast<size_t>(size) * size * 4 * kGrainLayers);
  size_t i = 0;
  for (int layer = 0; layer < kGrainLayers; ++layer)
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        float m = 1.0f, glow = 0.0f;
        Grain(layer, (x + 0.5f) / size, (y + 0.5f) / size, m, glow);
        const auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
        // Halving leaves room for multipliers up to 2 in a byte: m = 1 is stored as 128, m = 1.2
        // as 153.
        const uint8_t half = byte(m * 0.5f);
        out[i++] = half;
        out[i++] = half;
        out[i++] = half;
        out[i++] = byte(glow);
      }
  return out;
}

}  // namespace frontend
