/*
 * Puts the shared clock back to its starting values, time scale included.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
  deltaTime = 0.0f;
  unscaledDeltaTime = 0.0f;
  timeScale = 1.0f;
  time = 0.0;
  unscaledTime = 0.0;
  fixedDeltaTime = 1.0f / 60.0f;
  frameCount = 0;
}

}  // namespace engine
