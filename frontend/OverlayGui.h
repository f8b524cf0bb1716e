#pragma once
// Draws the frame's developer overlay items (engine/ui/DevOverlay.h) and the key-help panel
// with Dear ImGui in the window's GL context, and turns button presses into clicks the game
// sees next frame.
#include <SDL.h>

union SDL_Event;

namespace frontend {

class OverlayGui {
 public:
  OverlayGui() = default;
  ~OverlayGui();
  OverlayGui(const OverlayGui&) = delete;
  OverlayGui& operator=(const OverlayGui&) = delete;

  bool Open(SDL_Window* window, void* glContext);
  void Close();

  void ProcessEvent(const SDL_Event& e);
  // True while the pointer is over an overlay button, so the game does not take that press.
  bool WantsPointer() const { return hot_; }

  // Builds and draws this frame's items over everything else; view is the game's screen
  // inside the output.
  void Draw(int outputWidth, const SDL_Rect& view);

  void ToggleKeyHelp() { keyHelp_ = !keyHelp_; }
  bool keyHelpShown() const { return keyHelp_; }

 private:
  void DrawKeyHelp();

  SDL_Window* window_ = nullptr;
  bool keyHelp_ = false;
  bool open_ = false;
  bool hot_ = false;
  float scale_ = 1.0f;  // output pixels per window point
};

}  // namespace frontend
