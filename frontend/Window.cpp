#include "frontend/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "frontend/LeakCheck.h"

namespace frontend {
namespace {

engine::KeyCode MapKey(SDL_Keycode k) {
  using engine::KeyCode;
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    default: return KeyCode::None;
  }
}

int MapButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

Window::~Window() { Close(); }

bool Window::Open(const char* title, int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    engine::Debug::LogError(std::string("Window: SDL cannot start: ") + SDL_GetError());
    return false;
  }
  sdlInit_ = true;
  // The game owns the engine; the window only hooks input and sound into it.
  engine::Input::Install();
  engine::Audio::Install();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    engine::Debug::LogError(std::string("Window: cannot open: ") + SDL_GetError());
    Close();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  vsync_ = renderer_ != nullptr;
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    engine::Debug::LogError(std::string("Window: no renderer: ") + SDL_GetError());
    Close();
    return false;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    vsync_ = vsync_ && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    engine::Debug::Log(std::string("Window: renderer ") + info.name);
  }
  UpdateSize();

  textOk_ = text_.Open(renderer_);
  if (textOk_) {
    engine::UILabel::SetMeasure([this](std::string_view s, const std::string& font, float size) {
      return text_.Measure(s, font, size);
    });
  }
  if (audio_.Open()) engine::Audio::SetBackend(&audio_);
  overlayOk_ = overlay_.Open(window_, renderer_);
  SDL_StartTextInput();
  return true;
}

void Window::Close() {
  if (overlayOk_) overlay_.Close();
  overlayOk_ = false;
  if (&engine::Audio::backend() == &audio_) engine::Audio::SetBackend(nullptr);
  audio_.Close();
  if (textOk_) engine::UILabel::SetMeasure(nullptr);
  text_.Close();
  textOk_ = false;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (sdlInit_) {
    KeepDriversLoaded();
    SDL_Quit();
  }
  sdlInit_ = false;
}

void Window::UpdateSize() {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  if (ow > 0 && oh > 0) {
    width_ = ow;
    height_ = oh;
  }
  pointScale_ = ww > 0 ? static_cast<float>(width_) / ww : 1.0f;
  const float fit = std::min(static_cast<float>(width_) / engine::UIRoot::kVirtualWidth,
                             static_cast<float>(height_) / engine::UIRoot::kVirtualHeight);
  view_.w = std::max(1, static_cast<int>(std::lround(engine::UIRoot::kVirtualWidth * fit)));
  view_.h = std::max(1, static_cast<int>(std::lround(engine::UIRoot::kVirtualHeight * fit)));
  view_.x = (width_ - view_.w) / 2;
  view_.y = (height_ - view_.h) / 2;
  engine::Screen::SetSize(view_.w, view_.h);
}

engine::Vector2 Window::ToScreen(int x, int y) const {
  return {x * pointScale_ - view_.x, view_.h - (y * pointScale_ - view_.y)};
}

void Window::SetPaused(IGameLoop& loop, bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  loop.Pause(paused);
}

void Window::OnEvent(const SDL_Event& e, IGameLoop& loop, bool capture, bool& running) {
  if (overlayOk_) overlay_.ProcessEvent(e);
  switch (e.type) {
    case SDL_QUIT:
      running = false;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
        case SDL_WINDOWEVENT_CLOSE: running = false; break;
        // A capture run must reach its time whatever the desktop does with focus.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!capture) SetPaused(loop, true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          if (!capture) SetPaused(loop, false);
          break;
        default: break;
      }
      break;
    case SDL_MOUSEMOTION:
      engine::Input::InjectMouse(ToScreen(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int b = MapButton(e.button.button);
      if (b < 0) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // A press on an overlay button belongs to the overlay, and so does its release.
      if (down) mouseToGame_[b] = !(overlayOk_ && overlay_.WantsPointer());
      if (mouseToGame_[b]) engine::Input::InjectMouse(ToScreen(e.button.x, e.button.y), b, down);
      if (!down) mouseToGame_[b] = false;
      break;
    }
    case SDL_MOUSEWHEEL: {
      float dy = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
      engine::Input::InjectScroll(dy);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const engine::KeyCode k = MapKey(e.key.keysym.sym);
      if (k == engine::KeyCode::None) break;
      if (e.key.repeat) {
        if (k == engine::KeyCode::Backspace) engine::Input::InjectText("\b");  // held: keep deleting
        break;
      }
      engine::Input::InjectKey(k, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_TEXTINPUT:
      engine::Input::InjectText(e.text.text);
      break;
    default:
      break;
  }
}

bool Window::PumpEvents(IGameLoop& loop, bool capture) {
  bool running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) OnEvent(e, loop, capture, running);
  return running;
}

void Window::RenderFrame() {
  UpdateSize();
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderSetViewport(renderer_, &view_);
  SDL_SetRenderDrawColor(renderer_, 18, 20, 26, 255);
  SDL_RenderFillRect(renderer_, nullptr);
  scene_.Draw(renderer_, view_.w, view_.h);
  if (textOk_) text_.BeginFrame(engine::Time::frameCount, engine::PlayerPrefs::GetInt("Language", 0));
  engine::UI::CollectDrawList(drawList_);
  ui_.Draw(renderer_, textOk_ ? &text_ : nullptr, drawList_, view_.h);
  SDL_RenderSetViewport(renderer_, nullptr);
  if (overlayOk_) overlay_.Draw(width_, view_);
}

bool Window::SaveScreenshot(const std::string& path) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    engine::Debug::LogError(std::string("Screenshot: ") + SDL_GetError());
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) engine::Debug::LogError("Screenshot: cannot write " + path + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

void Window::ApplyPresentation() {
  const bool keepAwake = engine::Application::neverSleep;
  if (keepAwake != screenKeptAwake_) {
    if (keepAwake)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
    screenKeptAwake_ = keepAwake;
  }
  const bool wantVsync = engine::Application::vSyncCount > 0;
  if (wantVsync != vsync_ && SDL_RenderSetVSync(renderer_, wantVsync ? 1 : 0) == 0) vsync_ = wantVsync;
}

int Window::Run(const WindowOptions& options, IGameLoop& loop) {
  const bool capture = !options.screenshotPath.empty() || options.quitAfter > 0.0;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double played = 0.0;  // game time stepped while not in the background
  int code = 0;
  while (PumpEvents(loop, capture) && !loop.Done()) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = std::min(static_cast<float>((now - last) / freq), kMaxFrame);
    last = now;
    loop.Frame(dt);
    if (!paused_) played += dt;
    if (loop.Done()) break;
    RenderFrame();
    if (capture && played >= options.quitAfter) {
      if (!options.screenshotPath.empty()) {
        if (SaveScreenshot(options.screenshotPath))
          engine::Debug::Log("Screenshot: " + options.screenshotPath);
        else
          code = 1;
      }
      break;
    }
    ApplyPresentation();
    SDL_RenderPresent(renderer_);
    // A frame waits out the rest of its share of the game's target rate (60 when the game
    // leaves it to the display); with vsync on at 60 the present has already waited.
    const int target = engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : 60;
    const double budget = 1.0 / target;
    const double spent = (SDL_GetPerformanceCounter() - now) / freq;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
  return code;
}

int RunWindow(const WindowOptions& options, IGameLoop& loop) {
  Window window;
  if (!window.Open("Korvalune")) return 1;
  return window.Run(options, loop);
}

}  // namespace frontend
