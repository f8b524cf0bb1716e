#pragma once
// Draws the frame's developer overlay items (engine/ui/DevOverlay.h) with Dear ImGui and
// turns button presses into clicks the game sees next frame.
#include <SDL.h>

union SDL_Event;

namespace frontend {

class OverlayGui {
 public:
  OverlayGui() = default;
  ~OverlayGui();
  OverlayGui(const OverlayGui&) = delete;
  OverlayGui& operator=(const OverlayGui&) = delete;

  bool Open(SDL_Window* window, SDL_Renderer* renderer);
  void Close();

  void ProcessEvent(const SDL_Event& e);
  // True while the pointer is over an overlay button, so the game does not take that press.
  bool WantsPointer() const { return hot_; }

  // Builds and draws this frame's items over everything else; view is the game's screen
  // inside the output.
  void Draw(int outputWidth, const SDL_Rect& view);

 private:
  void Render();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* fontTexture_ = nullptr;
  bool open_ = false;
  bool hot_ = false;
  float scale_ = 1.0f;  // output pixels per window point
};

}  // namespace frontend
