#pragma once
// The window (or the headless runner's pretend display): size in display dots, set by the
// frontend when the window opens or resizes.
namespace engine {

class Screen {
 public:
  static inline int width = 1280;
  static inline int height = 720;
  static inline float dpi = 96.0f;

  // Sizes below one dot are refused (a minimised window reports 0) and keep the last size.
  static void SetSize(int w, int h) {
    if (w > 0 && h > 0) {
      width = w;
      height = h;
    }
  }
  static void Reset() {
    width = 1280;
    height = 720;
    dpi = 96.0f;
  }
};

}  // namespace engine
