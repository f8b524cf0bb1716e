#pragma once
// An axis-aligned rectangle: x, y is the bottom-left corner (y up).
#include "engine/core/Math.h"

namespace engine {

struct UIRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // Edges included, so a touch on the border of a button still counts.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

}  // namespace engine
