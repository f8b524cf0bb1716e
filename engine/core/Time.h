#pragma once
// Frame time: scaled and unscaled, set by the engine at the start of every frame.

namespace engine {

class Time {
 public:
  static inline float deltaTime = 0.0f;          // scaled frame time
  static inline float unscaledDeltaTime = 0.0f;  // real frame time
  static inline float timeScale = 1.0f;          // 0 pauses everything scaled
  static inline double time = 0.0;              // scaled seconds since start
  static inline double unscaledTime = 0.0;
  static inline float fixedDeltaTime = 1.0f / 60.0f;
  static inline long long frameCount = 0;

  static void Reset();  // tests and the runner start from zero
};

}  // namespace engine
