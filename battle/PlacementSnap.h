#pragma once
// PlacementSnap: where the on-screen stick rests when nobody holds it.
enum class PlacementSnap : int {
  leftTop = 0,
  leftBottom = 1,
  rightTop = 2,
  rightBottom = 3,
  bot = 4,
};
