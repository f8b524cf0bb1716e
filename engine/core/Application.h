#pragma once
// Presentation requests the game makes of the window: frame pacing and the display's sleep.
// The frontend reads them every frame; headless runs step at a fixed rate and ignore them.
namespace engine {

class Application {
 public:
  // Frames per second the window paces itself to; -1 leaves it to the display.
  static inline int targetFrameRate = -1;
  // 0: present without waiting for the display's refresh; 1: wait for every refresh.
  static inline int vSyncCount = 1;
  // True keeps the display from dimming or sleeping while the game runs.
  static inline bool neverSleep = false;

  static void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
  static void Reset() {
    targetFrameRate = -1;
    vSyncCount = 1;
    neverSleep = false;
  }
};

}  // namespace engine
