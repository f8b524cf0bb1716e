#pragma once
// The desktop window: one SDL window with an OpenGL 3.3 core context, the frame loop that
// steps the game in real time, the mapping of mouse, touch fingers, wheel and keys to engine
// input, and the drawing of the 3D view, the UI and the developer overlays, in that order,
// all in that one context. The game sees a screen of the UI root's shape (engine::Screen),
// letterboxed in the window whatever its size. F11 toggles fullscreen, F1 the key help.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/ui/UI.h"
#include "frontend/GameLoop.h"
#include "frontend/OverlayGui.h"
#include "frontend/QuadBatch.h"
#include "frontend/ScenePainter.h"
#include "frontend/SpriteAtlas.h"
#include "frontend/SynthAudio.h"
#include "frontend/TextRenderer.h"
#include "frontend/UiPainter.h"

namespace frontend {

class Window {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  static constexpr float kMaxFrame = 0.1f;  // longer stalls step as this much

  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False (logged) when SDL has no video or no OpenGL 3.3 context.
  bool Open(const char* title, int width = kDefaultWidth, int height = kDefaultHeight);
  void Close();

  // Runs until the window closes, the game quits, or the capture time is reached. Returns
  // the exit code: 0, or 1 when a requested screenshot could not be written.
  int Run(const WindowOptions& options, IGameLoop& loop);

  // Draws one frame into the back buffer (not presented).
  void RenderFrame();
  // The back buffer as a PNG; false (logged) on failure.
  bool SaveScreenshot(const std::string& path);

  // Draw calls of the last frame: all of them, and those of the 3D view alone.
  int lastDrawCalls() const { return lastDrawCalls_; }
  int lastSceneDrawCalls() const { return lastSceneDrawCalls_; }
  ScenePainter& scene() { return scene_; }

 private:
  // False when the window was closed.
  bool PumpEvents(IGameLoop& loop, bool capture);
  void OnEvent(const SDL_Event& e, IGameLoop& loop, bool capture, bool& running);
  engine::Vector2 ToScreen(int x, int y) const;
  void UpdateSize();
  void SetPaused(IGameLoop& loop, bool paused);
  // The game's frame-rate and display-sleep requests (engine::Application).
  void ApplyPresentation();

  // A downloaded picture over its sprite (batch coordinates, top left), fitted inside it; its
  // texture is uploaded once per picture.
  void DrawPicture(const engine::PictureView& view, float x, float y, float w, float h);
  struct PictureTexture {
    unsigned int texture = 0;
    std::uint64_t version = 0;
    bool seen = false;
  };
  std::unordered_map<const engine::PictureView*, PictureTexture> pictures_;

  void ToggleFullscreen();
  void SetIcon();

  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  bool vsync_ = false;
  bool screenKeptAwake_ = false;
  bool sdlInit_ = false;
  int width_ = kDefaultWidth, height_ = kDefaultHeight;  // output pixels
  float pointScale_ = 1.0f;                               // output pixels per window point
  // The game's screen: the largest 16:9 area centred in the window, bars around it.
  SDL_Rect view_{0, 0, kDefaultWidth, kDefaultHeight};
  bool paused_ = false;
  bool mouseToGame_[3] = {false, false, false};  // the game took this button's press
  TextRenderer text_;
  bool textOk_ = false;
  QuadBatch batch_;
  SpriteAtlas atlas_;
  int lastDrawCalls_ = 0, lastSceneDrawCalls_ = 0;
  SynthAudio audio_;
  UiPainter ui_;
  ScenePainter scene_;
  OverlayGui overlay_;
  bool overlayOk_ = false;
  std::vector<engine::UIDrawItem> drawList_;
};

}  // namespace frontend
