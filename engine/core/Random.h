#pragma once
// The one engine-wide random generator. Seedable, and scriptable so tests can
// dictate the next results.
#include <cstdint>
#include <vector>

namespace engine {

class Random {
 public:
  // a..b-1 (b excluded); returns a when b <= a (and takes nothing from the script).
  static int Range(int a, int b);
  // a..b with both ends reachable.
  static float Range(float a, float b);
  // 0..1, both ends reachable.
  static float value();

  // Seeded from the system at start; Engine::Init leaves the sequence alone.
  static void Seed(uint64_t seed);

  // Scripted results are returned first, in order, by the matching form;
  // a scripted int outside [a, b) or float outside [a, b] is clamped into range.
  static void ScriptInts(std::vector<int> values);
  static void ScriptFloats(std::vector<float> values);
  static void ClearScript();
};

}  // namespace engine
