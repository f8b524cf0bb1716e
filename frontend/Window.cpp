/*
 * Owns the SDL window, its GL context and the painters that draw in it, and runs the game loop.
 * Each turn of Run drains the SDL events into engine input, steps the game, draws a frame into the
 * back buffer and then either ends with a capture or presents and waits out the frame. UpdateSize
 * fits the game's screen into the window, and the resulting view_ and pointScale_ drive both
 * drawing and the conversion of pointer positions. Open must succeed before Run, and Close undoes
 * whatever Open got done, in an order set by the GL context's lifetime.
 */
#include "frontend/Window.h"

#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/PreviewView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "engine/core/GameObject.h"
#include "frontend/LeakCheck.h"

namespace frontend {
namespace {

// Keys outside this table become None, which OnEvent drops, so a new game key has to be added here
// first. Keypad Enter and keypad 1 to 3 share the codes of their main-block twins.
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
    case SDLK_w: return KeyCode::W;
    case SDLK_a: return KeyCode::A;
    case SDLK_s: return KeyCode::S;
    case SDLK_d: return KeyCode::D;
    case SDLK_q: return KeyCode::Q;
    case SDLK_e: return KeyCode::E;
    case SDLK_r: return KeyCode::R;
    case SDLK_f: return KeyCode::F;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_1: case SDLK_KP_1: return KeyCode::Alpha1;
    case SDLK_2: case SDLK_KP_2: return KeyCode::Alpha2;
    case SDLK_3: case SDLK_KP_3: return KeyCode::Alpha3;
    default: return KeyCode::None;
  }
}

// The result also indexes mouseToGame_, so it has to stay within 0 to 2; -1 marks buttons the game
// does not get.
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

// Only a missing SDL, window, context or shader set makes this fail, with everything begun so far
// closed again. Icon, fonts, sound and overlay are optional: the window runs without them.
bool Window::Open(const char* title, int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    engine::Debug::LogError(std::string("Window: SDL cannot start: ") + SDL_GetError());
    return false;
  }
  sdlInit_ = true;
  // The game owns the engine; the window only hooks input and sound into it.
  engine::Input::Install();
  engine::Audio::Install();
  // Fingers arrive as touches of their own; SDL must not also turn them into mouse clicks.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // SDL reads these attributes when it creates the window and the context, so they have to come
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    engine::Debug::LogError(std::string("Window: cannot open: ") + SDL_GetError());
    Close();
    return false;
  }
  gl_ = SDL_GL_CreateContext(window_);
  if (!gl_) {
    engine::Debug::LogError(std::string("Window: no OpenGL 3.3 context: ") + SDL_GetError());
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, gl_);
  // vsync_ records what the driver accepted rather than what was asked for; ApplyPresentation
  // compares against it later.
  vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  engine::Debug::Log(std::string("Window: OpenGL ") + (version ? version : "?") + " on " +
                     (renderer ? renderer : "?"));
  // The scene painter is given the atlas's address here, before the atlas has been filled further
  // down.
  if (!batch_.Open() || !scene_.Open(&atlas_)) {
    engine::Debug::LogError("Window: the drawing shaders do not build");
    Close();
    return false;
  }
  const std::string data = SpriteAtlas::DefaultDataFolder();
  GLint maxTexture = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  // The atlas is limited to the largest texture the driver reports, or 1024 if the query gives
  // nothing.
  atlas_.Build(data, maxTexture > 0 ? maxTexture : 1024);
  atlas_.Upload();
  SetIcon();
  UpdateSize();

  textOk_ = text_.Open();
  if (textOk_) {
    // The callback captures this window, which is why Close has to take it back before the window
    // goes away.
    engine::UILabel::SetMeasure([this](std::string_view s, const std::string& font, float size) {
      return text_.Measure(s, font, size);
    });
  }
  if (audio_.Open()) engine::Audio::SetBackend(&audio_);
  overlayOk_ = overlay_.Open(window_, gl_);
  // SDL sends SDL_TEXTINPUT events only while text input is started.
  SDL_StartTextInput();
  return true;
}

void Window::SetIcon() {
  const std::string path = (std::filesystem::path(SpriteAtlas::DefaultDataFolder()) / "sprites" / "icon.svg").string();
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, 64, 64) : nullptr;
  // The SVG loader leaves the stream open, so it is closed here whether or not the icon loaded.
  if (rw) SDL_RWclose(rw);
  if (!icon) {
    engine::Debug::LogError("Window: no icon at " + path);
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Window::ToggleFullscreen() {
  // The desktop fullscreen flag contains the plain fullscreen bit, so this mask test is true in
  // either mode.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    engine::Debug::LogError(std::string("Window: fullscreen refused: ") + SDL_GetError());
  UpdateSize();
}

// Can run repeatedly and after a partly failed Open: each step checks its own flag or handle, and
// those are reset on the way. The destructor therefore calls it even after an explicit Close.
void Window::Close() {
  if (overlayOk_) overlay_.Close();
  overlayOk_ = false;
  // Sound is detached before audio_ closes, so the engine never holds a closed backend; a backend
  // set by someone else is left alone.
  if (&engine::Audio::backend() == &audio_) engine::Audio::SetBackend(nullptr);
  audio_.Close();
  if (textOk_) engine::UILabel::SetMeasure(nullptr);
  if (gl_) {
    // GL objects go while their context is still current.
    text_.Close();
    scene_.Close();
    batch_.Close();
    atlas_.Release();
    for (auto& [view, t] : pictures_) glDeleteTextures(1, &t.texture);
    pictures_.clear();
    SDL_GL_DeleteContext(gl_);
  }
  textOk_ = false;
  gl_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (sdlInit_) {
    KeepDriversLoaded();
    SDL_Quit();
  }
  sdlInit_ = false;
}

// Refreshes the output size and the letterbox. With a 16:9 virtual screen, a 1600 by 1000 window
// gives a view of 1600 by 900 with bars of 50 above and below. The engine is told the view's size,
// not the window's.
void Window::UpdateSize() {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(window_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  // A drawable size of zero keeps the last good one, so the divisions and view size below stay
  // usable.
  if (ow > 0 && oh > 0) {
    width_ = ow;
    height_ = oh;
  }
  // On a high-DPI display a window 1280 points wide may have 2560 pixels, giving 2. Mouse events
  // come in points, drawing uses pixels.
  pointScale_ = ww > 0 ? static_cast<float>(width_) / ww : 1.0f;
  const float fit = std::min(static_cast<float>(width_) / engine::UIRoot::kVirtualWidth,
                             static_cast<float>(height_) / engine::UIRoot::kVirtualHeight);
  view_.w = std::max(1, static_cast<int>(std::lround(engine::UIRoot::kVirtualWidth * fit)));
  view_.h = std::max(1, static_cast<int>(std::lround(engine::UIRoot::kVirtualHeight * fit)));
  view_.x = (width_ - view_.w) / 2;
  view_.y = (height_ - view_.h) / 2;
  engine::Screen::SetSize(view_.w, view_.h);
}

// Goes from window points, y down, to game pixels, y up from the view's bottom. With pointScale_
// 2, view_.y 50 and view_.h 900, a y of 75 becomes 900 - (150 - 50) = 800. Positions over the bars
// come out beyond the game's screen and are not clamped.
engine::Vector2 Window::ToScreen(int x, int y) const {
  return {x * pointScale_ - view_.x, view_.h - (y * pointScale_ - view_.y)};
}

void Window::DrawPicture(const engine::PictureView& view, float x, float y, float w, float h) {
  const engine::Picture* p = view.picture().get();
  if (!p || p->width < 1 || p->height < 1 || w <= 0.0f || h <= 0.0f) return;
  // Creates an empty entry on the first draw of this view. Marking it seen spares the texture from
  // the sweep at the start of the next RenderFrame.
  PictureTexture& t = pictures_[&view];
  t.seen = true;
  if (!t.texture) glGenTextures(1, &t.texture);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  // Pixels are uploaded only when the view's version changes; the same texture object is then
  // refilled, at a new size if need be.
  if (t.version != view.version()) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p->width, p->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, p->rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.version = view.version();
  }
  // Fitted inside the sprite's rectangle, centred, with the picture's own proportions.
  const float s = std::min(w / static_cast<float>(p->width), h / static_cast<float>(p->height));
  // A 400 by 200 picture in a 100 by 100 rectangle is scaled by 0.25 to 100 by 50 and moved down
  // 25.
  const float pw = p->width * s, ph = p->height * s;
  const float px = x + (w - pw) * 0.5f, py = y + (h - ph) * 0.5f;
  batch_.Flush();
  batch_.SetTexture(t.texture);
  batch_.Rect(px, py, px + pw, py + ph, 0.0f, 0.0f, 1.0f, 1.0f, engine::Color::white);
  // The picture's quad has to go out before the atlas is bound again for the sprites that follow.
  batch_.Flush();
  batch_.SetTexture(atlas_.texture());
}

// Losing focus and being minimised often arrive together; the early return makes that a single
// Pause call to the game.
void Window::SetPaused(IGameLoop& loop, bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  loop.Pause(paused);
}

// The overlay sees each event first, yet the event still goes on to the switch. Only mouse presses
// are withheld from the game when the overlay wants the pointer.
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
      // A release is passed on only if the game got the matching press, so it never sees half a
      // click. Plain motion always reaches it.
      if (mouseToGame_[b]) engine::Input::InjectMouse(ToScreen(e.button.x, e.button.y), b, down);
      if (!down) mouseToGame_[b] = false;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger n of a touch screen is touch n + 1; touch 0 is the mouse.
      const engine::TouchPhase phase = e.type == SDL_FINGERDOWN ? engine::TouchPhase::Began
                                       : e.type == SDL_FINGERUP   ? engine::TouchPhase::Ended
                                                                  : engine::TouchPhase::Moved;
      // The mask keeps 30 bits of SDL's 64-bit finger id, so adding 1 cannot overflow the int and
      // never yields 0, the mouse's number.
      const int id = 1 + static_cast<int>(e.tfinger.fingerId & 0x3FFFFFFF);
      int ww = 0, wh = 0;
      // SDL gives finger positions as fractions of the window, so they are scaled to window
      // points, the unit ToScreen takes.
      SDL_GetWindowSize(window_, &ww, &wh);
      engine::Input::InjectTouch(id, phase, ToScreen(static_cast<int>(e.tfinger.x * ww), static_cast<int>(e.tfinger.y * wh)));
      break;
    }
    case SDL_MOUSEWHEEL: {
      float dy = e.wheel.preciseY;
      // A flipped wheel reports reversed values; negating them keeps one sign for one direction.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
      engine::Input::InjectScroll(dy);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The window's own keys never reach the game.
      if (e.key.keysym.sym == SDLK_F11 || e.key.keysym.sym == SDLK_F1) {
        // Without the repeat check, holding F11 would keep switching fullscreen on and off.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
          if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
          else overlay_.ToggleKeyHelp();
        }
        break;
      }
      const engine::KeyCode k = MapKey(e.key.keysym.sym);
      if (k == engine::KeyCode::None) break;
      // Auto-repeat would look like new presses, so it is dropped here. Repeated characters still
      // come in through SDL_TEXTINPUT, which does not report Backspace, hence the injected one.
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

// Drains the whole queue even after a quit event, so one call handles everything that is pending.
bool Window::PumpEvents(IGameLoop& loop, bool capture) {
  bool running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) OnEvent(e, loop, capture, running);
  return running;
}

// Order matters: clear, backdrop, 3D scene, UI, overlay, each painted over the one before. The
// result stays in the back buffer; presenting it is left to Run so a capture can read it first.
void Window::RenderFrame() {
  UpdateSize();
  // Textures of pictures no longer drawn last frame go.
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (!it->second.seen) {
      glDeleteTextures(1, &it->second.texture);
      it = pictures_.erase(it);
    } else {
      // Cleared for this frame; DrawPicture must set it again or the texture goes next time.
      it->second.seen = false;
      ++it;
    }
  }
  scene_.ResetDrawCalls();
  batch_.ResetDrawCalls();
  // The clear covers the whole window, which paints the letterbox bars black. The scissor test and
  // depth mask both limit glClear, so they are reset before it.
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The game's screen: GL counts rows from the bottom.
  const int glY = height_ - (view_.y + view_.h);
  glViewport(view_.x, glY, view_.w, view_.h);
  batch_.Begin(view_.w, view_.h);
  // Behind everything: a dusky sky fading into the ground's haze.
  {
    const SpriteAtlas::Cell& w = atlas_.white();
    // Sampling the middle of the white cell keeps its neighbours in the atlas from bleeding in;
    // the colour comes from the vertices alone.
    const float u = (w.u0 + w.u1) * 0.5f, v = (w.v0 + w.v1) * 0.5f;
    const float W = static_cast<float>(view_.w), H = static_cast<float>(view_.h);
    const QuadVertex top0{0, 0, u, v, 0.16f, 0.20f, 0.30f, 1}, top1{W, 0, u, v, 0.16f, 0.20f, 0.30f, 1};
    const QuadVertex bot0{0, H, u, v, 0.07f, 0.08f, 0.11f, 1}, bot1{W, H, u, v, 0.07f, 0.08f, 0.11f, 1};
    batch_.SetTexture(atlas_.texture());
    batch_.Tri(top0, top1, bot1);
    batch_.Tri(top0, bot1, bot0);
    // The backdrop must be on screen before the scene draws over it, so it cannot wait in the
    // queue.
    batch_.Flush();
  }
  scene_.Draw(view_.w, view_.h);
  // Read before the UI runs, so anything the previews add to the scene's counter shows up only in
  // the total below.
  lastSceneDrawCalls_ = scene_.drawCalls();
  if (textOk_) text_.BeginFrame(engine::Time::frameCount, engine::PlayerPrefs::GetInt("Language", 0));
  engine::UI::CollectDrawList(drawList_);
  batch_.Begin(view_.w, view_.h);
  const float uiScale = static_cast<float>(view_.h) / engine::UIRoot::kVirtualHeight;
  ui_.Draw(batch_, atlas_, textOk_ ? &text_ : nullptr, drawList_, view_.h, uiScale,
           [this, glY](const engine::UIWidget* widget, float x, float y, float w, float h) {
             // A picture takes precedence when one object carries both kinds of view.
             if (const auto* picture = widget->gameObject()->GetComponent<engine::PictureView>()) {
               DrawPicture(*picture, x, y, w, h);
               return;
             }
             const auto* preview = widget->gameObject()->GetComponent<engine::PreviewView>();
             if (!preview) return;
             // The hook's rectangle is relative to the view with y down, while this wants window
             // pixels from the bottom left. With glY 50 and a view 900 high, y = 100 and h = 200
             // give 50 + 900 - 300 = 650.
             const int px = view_.x + static_cast<int>(std::lround(x));
             const int py = glY + view_.h - static_cast<int>(std::lround(y + h));
             scene_.DrawPreview(*preview, px, py, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
           });
  // The overlay draws on the whole window, bars included, so the viewport is widened again.
  glViewport(0, 0, width_, height_);
  if (overlayOk_) overlay_.Draw(width_, view_);
  lastDrawCalls_ = scene_.drawCalls() + batch_.drawCalls();
}

// Has to run between RenderFrame and the buffer swap, since the back buffer's content is undefined
// after a swap. It reads the whole window, bars included.
bool Window::SaveScreenshot(const std::string& path) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    engine::Debug::LogError(std::string("Screenshot: ") + SDL_GetError());
    return false;
  }
  std::vector<unsigned char> rows(static_cast<size_t>(width_) * height_ * 4);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  bool ok = glGetError() == GL_NO_ERROR;
  // GL's first row is the bottom one.
  for (int y = 0; y < height_; ++y) {
    unsigned char* dst = static_cast<unsigned char*>(shot->pixels) + static_cast<size_t>(y) * shot->pitch;
    const unsigned char* src = rows.data() + static_cast<size_t>(height_ - 1 - y) * width_ * 4;
    std::copy_n(src, static_cast<size_t>(width_) * 4, dst);
    // Blending can leave any alpha in the frame; forcing it opaque keeps the PNG from showing
    // see-through patches.
    for (int x = 0; x < width_; ++x) dst[x * 4 + 3] = 255;
  }
  if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) engine::Debug::LogError("Screenshot: cannot write " + path + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

// Run calls this each frame, so SDL is only bothered when a request differs from the current
// state.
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
  // vsync_ moves only when the driver agrees; a refused change is tried again next frame.
  if (wantVsync != vsync_ && SDL_GL_SetSwapInterval(wantVsync ? 1 : 0) == 0) vsync_ = wantVsync;
}

int Window::Run(const WindowOptions& options, IGameLoop& loop) {
  // A screenshot path without a time gives quitAfter its lowest effect: the capture ends after the
  // first drawn frame.
  const bool capture = !options.screenshotPath.empty() || options.quitAfter > 0.0;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double played = 0.0;  // game time stepped while not in the background
  int code = 0;
  while (PumpEvents(loop, capture) && !loop.Done()) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // A stall of two seconds steps the game by kMaxFrame, 0.1 s, so it falls behind the clock
    // instead of making one huge step.
    const float dt = std::min(static_cast<float>((now - last) / freq), kMaxFrame);
    last = now;
    loop.Frame(dt);
    if (!paused_) played += dt;
    // A game that ended during this step is not drawn again.
    if (loop.Done()) break;
    RenderFrame();
    // Checked before the swap, while the finished frame is still in the back buffer.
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
    SDL_GL_SwapWindow(window_);
    // A frame waits out the rest of its share of the game's target rate (60 when the game
    // leaves it to the display); with vsync on at 60 the present has already waited.
    const int target = engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : 60;
    const double budget = 1.0 / target;
    const double spent = (SDL_GetPerformanceCounter() - now) / freq;
    // At a target of 60 the budget is 16.67 ms; after 10 ms of work, swap included, the wait is
    // 6.67 cut to 6 whole milliseconds. Rounding down avoids oversleeping by design of the sum,
    // though the system may still wake it later.
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
  return code;
}

// Returns 1 when the window cannot open, otherwise Run's exit code. The local window closes itself
// on either way out.
int RunWindow(const WindowOptions& options, IGameLoop& loop) {
  Window window;
  if (!window.Open("Korvalune")) return 1;
  return window.Run(options, loop);
}

}  // namespace frontend
