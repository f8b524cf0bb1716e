// What the window feeds the game from real SDL events, frame by frame: mouse presses and
// releases, a press that belongs to the developer overlay, touch fingers, the wheel, the
// window's own keys, a resize at run time and focus lost and regained.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/common/WindowHost.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/UIRoot.h"
#include "frontend/Window.h"
#include "support/EngineGuards.h"
#include "tests/frontend/SdlDisplayTest.h"

namespace {

using namespace engine;

// Runs one step per frame after the engine has taken that frame's input, then quits.
class ScriptedLoop final : public korv::IGameLoop {
 public:
  // Step i runs in frame i, after that frame's input is taken, so an event pushed by one step is
  // first seen by the checks of the next.
  std::vector<std::function<void()>> steps;
  std::vector<bool> pauses;
  void Frame(float dt) override {
    Engine::Step(dt);
    // The engine steps first, so a script step reads the input state of its own frame. The bound
    // keeps a further call harmless once the script has run out.
    if (next_ < steps.size()) steps[next_]();
    ++next_;
  }
  void Pause(bool paused) override {
    // Repeated calls are recorded too, so a test can tell one pause from two.
    pauses.push_back(paused);
    Engine::SetApplicationPaused(paused);
  }
  // With three steps this turns true after the third frame; an empty script is done at once.
  // Events pushed by the last step are checked by nothing.
  bool Done() const override { return next_ >= steps.size(); }

 private:
  std::size_t next_ = 0;
};

// Declares a developer button every frame, bottom right, as game code does.
class OverlayUser : public Component {
 public:
  void Update() override { DevOverlay::Button("Add gold", {1100, 20, 160, 40}); }
};

// Takes window pixels, measured from the top left. Motion and button data sit in different members
// of the SDL_Event union, so the coordinates must go into the one that matches the type. SDL
// copies the event, so the local may go out of scope.
void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
  }
  SDL_PushEvent(&e);
}

// Only the keycode is filled in: the scancode stays unknown, and repeat stays 0, as for a fresh
// press.
void PushKey(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

void PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  // The id comes from the window whose GL context is current, so the window must be open. data1
  // and data2 stay 0: a pushed size change carries no size itself.
  e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_PushEvent(&e);
}

bool AnyKeyHeld() {
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
    if (Input::GetKey(static_cast<KeyCode>(k))) return true;
  return false;
}

class WindowInputTest : public testsupport::SdlDisplayTest {
 protected:
  void SetUp() override {
    SdlDisplayTest::SetUp();
    // A skip in the base's SetUp returns only from that function, so without this check a window
    // would be opened with no display.
    if (IsSkipped()) return;
    GameObject::Create("UI Root")->AddComponent<UIRoot>();
    ASSERT_TRUE(window.Open("input", 1280, 720));
  }
  void TearDown() override {
    // TearDown runs after a skip as well, when the window was never opened. Closing comes before
    // the base's SDL_Quit, which shuts down the video system the window lives in.
    window.Close();
    SdlDisplayTest::TearDown();
  }
  // Blocks until the script is done, so the steps must be set before the call.
  void Run() {
    frontend::WindowOptions options;  // no capture: focus changes pause as for a player
    ASSERT_EQ(window.Run(options, loop), 0);
  }

  frontend::Window window;
  ScriptedLoop loop;
};

TEST_F(WindowInputTest, MousePressAndReleaseReachTheGameAsTouchZero) {
  loop.steps = {
      [] { PushMouse(SDL_MOUSEBUTTONDOWN, 300, 200); },
      [] {
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
        EXPECT_TRUE(Input::GetMouseButton(0));
        EXPECT_FLOAT_EQ(Input::mousePosition().x, 300.0f);
        EXPECT_FLOAT_EQ(Input::mousePosition().y, 520.0f) << "the window's y runs down, the game's up";
        const Touch* t = Input::FindTouch(0);
        // A failed ASSERT leaves only this lambda; the later steps still run.
        ASSERT_NE(t, nullptr) << "the mouse is touch 0";
        EXPECT_EQ(t->phase, TouchPhase::Began);
        PushMouse(SDL_MOUSEBUTTONUP, 310, 200);
      },
      [] {
        EXPECT_TRUE(Input::GetMouseButtonUp(0));
        EXPECT_FALSE(Input::GetMouseButton(0));
        const Touch* t = Input::FindTouch(0);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->phase, TouchPhase::Ended);
        // The release is 10 pixels right of the press, which shows that the touch moved to the
        // release's own position.
        EXPECT_FLOAT_EQ(t->position.x, 310.0f);
      },
  };
  Run();
}

TEST_F(WindowInputTest, APressOnTheOverlayKeepsItsReleaseFromTheGameToo) {
  GameObject::Create("Dev")->AddComponent<OverlayUser>();
  // The overlay's button sits at (1100, 20) 160 x 40 from the game's bottom left.
  loop.steps = {
      // The pointer itself goes there, so the overlay's own look at it agrees.
      [] { SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), 1180, 680); },
      [] { PushMouse(SDL_MOUSEMOTION, 1180, 680); },
      [] { PushMouse(SDL_MOUSEBUTTONDOWN, 1180, 680); },
      [] {
        EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "the overlay took the press";
        // Released over the game: the release belongs to the overlay's press all the same.
        PushMouse(SDL_MOUSEBUTTONUP, 400, 300);
      },
      [] { EXPECT_FALSE(Input::GetMouseButtonUp(0)); },
      // A press beside the overlay is the game's again.
      [] { SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), 400, 300); },
      [] { PushMouse(SDL_MOUSEMOTION, 400, 300); },
      [] { PushMouse(SDL_MOUSEBUTTONDOWN, 400, 300); },
      [] { EXPECT_TRUE(Input::GetMouseButtonDown(0)); },
  };
  Run();
}

TEST_F(WindowInputTest, FingersAreTouchesAfterTheMouseAndTheWheelScrolls) {
  // Finger positions are fractions of the window from its top left, not pixels.
  auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  };
  loop.steps = {
      [&] {
        finger(SDL_FINGERDOWN, 0, 0.25f, 0.5f);
        finger(SDL_FINGERDOWN, 2, 0.75f, 0.25f);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = 2;
        e.wheel.preciseY = 2.0f;
        SDL_PushEvent(&e);
      },
      [&] {
        // Ids 0 and 2 leave a gap on purpose: numbered by arrival, the second finger would be
        // touch 2, not 3.
        const Touch* a = Input::FindTouch(1);
        const Touch* b = Input::FindTouch(3);
        ASSERT_NE(a, nullptr) << "finger 0 is touch 1";
        ASSERT_NE(b, nullptr) << "finger 2 is touch 3";
        EXPECT_EQ(a->phase, TouchPhase::Began);
        // 0.25 * 1280 = 320 and (1 - 0.5) * 720 = 360; for the other finger 0.75 * 1280 = 960 and
        // (1 - 0.25) * 720 = 540.
        EXPECT_NEAR(a->position.x, 320.0f, 1.0f);
        EXPECT_NEAR(a->position.y, 360.0f, 1.0f);
        EXPECT_NEAR(b->position.x, 960.0f, 1.0f);
        EXPECT_NEAR(b->position.y, 540.0f, 1.0f);
        EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 2.0f);
        finger(SDL_FINGERUP, 2, 0.75f, 0.25f);
      },
      [] {
        const Touch* b = Input::FindTouch(3);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->phase, TouchPhase::Ended);
        EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 0.0f) << "a wheel turn lasts one frame";
      },
  };
  Run();
}

TEST_F(WindowInputTest, TheWindowsOwnKeysNeverReachTheGame) {
  loop.steps = {
      [] {
        PushKey(SDLK_F1, true);
        PushKey(SDLK_SPACE, true);
      },
      [] {
        // Space shows that pushed keys do reach the game, which gives the later checks for no held
        // key their meaning.
        EXPECT_TRUE(Input::GetKey(KeyCode::Space));
        PushKey(SDLK_SPACE, false);
        PushKey(SDLK_F1, false);
      },
      [] {
        EXPECT_FALSE(AnyKeyHeld());
        PushKey(SDLK_F11, true);
      },
      [] {
        EXPECT_FALSE(AnyKeyHeld()) << "F11 is the window's";
        // The mask contains the plain fullscreen bit too, so zero in the next step means no kind
        // of fullscreen is left.
        EXPECT_NE(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u)
            << "F11 made the window fullscreen";
        // The key goes up before it goes down again, so the second F11 is a new press; both events
        // arrive in the same frame, in this order.
        PushKey(SDLK_F11, false);
        PushKey(SDLK_F11, true);
      },
      [] {
        EXPECT_EQ(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u)
            << "a second F11 goes back to the window";
      },
  };
  Run();
}

TEST_F(WindowInputTest, AResizeKeepsTheGameScreenSixteenByNine) {
  loop.steps = {
      [] { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 1000); },
      [] { PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED); },
      [] {
        EXPECT_EQ(Screen::width, 1000);
        // 562.5 rounds up to 563. The bars above and below are about 219 pixels high each, so the
        // press at window y 100 falls in the upper one.
        EXPECT_EQ(Screen::height, 563) << "1000 x 1000 letterboxes to 1000 x 562.5";
        // A press in the bar above the game lands above its screen.
        PushMouse(SDL_MOUSEBUTTONDOWN, 500, 100);
      },
      [] { EXPECT_GT(Input::mousePosition().y, static_cast<float>(Screen::height)); },
  };
  Run();
}

TEST_F(WindowInputTest, LosingFocusPausesTheGameUntilItComesBack) {
  loop.steps = {
      [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); },
      [this] {
        // Compares the whole history, so an extra call would fail it. This step runs while paused:
        // frames must keep coming, or the script would never end.
        EXPECT_EQ(loop.pauses, std::vector<bool>{true});
        EXPECT_TRUE(Engine::IsApplicationPaused());
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // twice is still one pause
      },
      [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); },
      [this] {
        // The second loss was pushed a frame before the gain, so a repeated pause would show here
        // as true, true, false.
        EXPECT_EQ(loop.pauses, (std::vector<bool>{true, false}));
        EXPECT_FALSE(Engine::IsApplicationPaused());
      },
  };
  Run();
}

}  // namespace
