// The window frontend run for one frame on a real (or private Xvfb) display with OpenGL:
// what it draws, what input it feeds, and the pieces it is made of.
#include "frontend/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/common/WindowHost.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "frontend/TextRenderer.h"
#include "frontend/UiPainter.h"
#include "support/EngineGuards.h"
#include "tests/frontend/SdlDisplayTest.h"
#include "tests/frontend/XvfbDisplay.h"

namespace {

using namespace engine;

// Declares a developer button every frame, as game code does.
class OverlayUser : public Component {
 public:
  // Left 1100, bottom 20, 160 by 40: the centre is (1180, 40) from the bottom left, which is row
  // 720 - 40 = 680 in the picture.
  void Update() override { DevOverlay::Button("Add gold", {1100, 20, 160, 40}); }
};

// Lets the window drive the bare engine without a game session. Done() stays false, so this loop
// never ends a run itself; the end has to come from the window's side. `frames` tells the test how
// many steps the run took.
class StepLoop final : public korv::IGameLoop {
 public:
  int frames = 0;
  void Frame(float dt) override {
    ++frames;
    Engine::Step(dt);
  }
  void Pause(bool paused) override { Engine::SetApplicationPaused(paused); }
  bool Done() const override { return false; }
};

struct Pixel {
  int r, g, b;
};

// Reads one pixel, counted from the top left, through the surface's own format, so a picture
// loaded with or without alpha works without converting it first. Rows are found by pitch because
// SDL may pad them. There is no range check: x and y must lie inside the surface.
Pixel At(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b, a;
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 value = 0;
  std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
  return {r, g, b};
}

class WindowTest : public testsupport::SdlDisplayTest {
 protected:
  void SetUp() override {
    SdlDisplayTest::SetUp();
    if (IsSkipped()) return;
    // One file per test: CTest runs the cases of this suite side by side.
    shot_ = std::filesystem::path(KORV_BIN_DIR) /
            (std::string("frontend_window_") +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
             std::to_string(::getpid()) + ".png");
    std::filesystem::remove(shot_);
  }
  void TearDown() override {
    SdlDisplayTest::TearDown();
    std::error_code ec;
    std::filesystem::remove(shot_, ec);
  }

  // UI units: origin at the screen centre, y up.
  static UISprite* Sprite(GameObject* root, const char* name, Vector2 at, Vector2 size, Color c) {
    // `at` is the sprite's centre. In a 1280x720 window one UI unit is one pixel, so it lands at
    // (640 + at.x, 360 - at.y) in the picture.
    GameObject* go = GameObject::Create(name, root);
    go->transform().localPosition = {at.x, at.y, 0};
    auto* s = go->AddComponent<UISprite>();
    s->width = size.x;
    s->height = size.y;
    s->color = c;
    return s;
  }

  std::filesystem::path shot_;
};

TEST_F(WindowTest, OneFrameDrawsTheSceneTheUiAndTheOverlayIntoTheScreenshot) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
  box->transform().localPosition = {2.5f, 0, 8};  // right of centre
  box->material.color = Color::green;

  GameObject* root = GameObject::Create("UI Root");
  root->AddComponent<UIRoot>();
  Sprite(root, "Panel", {-440, -160}, {200, 200}, Color::red);                           // lower left
  Sprite(root, "Gem", {-440, 160}, {120, 120}, Color::white)->spriteName = "icon_gem";  // upper left
  // The rest of the icon set and the other fills, for a look at the picture.
  const char* icons[] = {"gold", "key", "potion", "star", "lock", "arrow_left", "arrow"};
  // Steps of 70 for icons 60 wide leave gaps of 10, so they do not overlap.
  for (int i = 0; i < 7; ++i)
    Sprite(root, icons[i], {100.0f + i * 70.0f, 160}, {60, 60}, Color::white)->spriteName = icons[i];
  auto* pie = Sprite(root, "Cooldown", {200, 0}, {100, 100}, Color(1, 1, 1, 0.6f));
  pie->type = UISpriteType::Filled;
  pie->fillDirection = UIFillDirection::Radial360;
  pie->SetFillAmount(0.7f);
  Sprite(root, "Button", {-100, 0}, {220, 80}, Color(0.3f, 0.5f, 0.9f))->type = UISpriteType::Sliced;
  auto* bar = Sprite(root, "Bar", {0, 300}, {400, 40}, Color::blue);
  bar->type = UISpriteType::Filled;
  bar->SetFillAmount(0.5f);  // the left half only
  GameObject::Create("Tools")->AddComponent<OverlayUser>();
  auto* label = GameObject::Create("Label", root)->AddComponent<UILabel>();
  label->width = 600;
  label->height = 60;
  label->transform().localPosition = {0, -300, 0};
  label->SetFontSize(40);
  label->alignment = UITextAlignment::Center;
  label->SetText("[ffff00]골드[-] Привет");

  frontend::Window window;
  ASSERT_TRUE(window.Open("test"));
  // Input queued before the frame reaches the game in it. The display's own pointer is
  // moved there too, so its motion events agree with the pushed one.
  SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), 100, 200);
  // Collects the motion caused by the warp before the test's own events are queued behind it.
  SDL_PumpEvents();
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 100;
  e.motion.y = 200;
  SDL_PushEvent(&e);
  // SDL_Event is a union, so it is cleared before reuse to keep the motion's fields from being
  // read as parts of the key event.
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&e);

  StepLoop loop;
  frontend::WindowOptions options;
  options.screenshotPath = shot_.string();
  // Zero seconds ends the run after its first frame, which the frame count below confirms.
  options.quitAfter = 0.0;
  ASSERT_EQ(window.Run(options, loop), 0);
  window.Close();
  // The input checks below rely on this too: they read the state left by the one frame that took
  // in the queued events.
  EXPECT_EQ(loop.frames, 1);
  EXPECT_EQ(Input::mousePosition().x, 100.0f);
  // 720 - 200 = 520.
  EXPECT_EQ(Input::mousePosition().y, 520.0f) << "window y runs down, the game's up";
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

  ASSERT_TRUE(std::filesystem::exists(shot_));
  EXPECT_GT(std::filesystem::file_size(shot_), 1000u);
  SDL_Surface* img = IMG_Load(shot_.string().c_str());
  ASSERT_NE(img, nullptr) << IMG_GetError();
  EXPECT_EQ(img->w, 1280);
  EXPECT_EQ(img->h, 720);
  // 640 - 440 = 200 across and 360 + 160 = 520 down, the centre of the red panel.
  const Pixel panel = At(img, 200, 520);  // UI (-440, -160) from the top-left
  EXPECT_GT(panel.r, 200);
  EXPECT_LT(panel.g, 40);
  // The bar is 400 wide around x = 640, so it spans 440 to 840 and its filled half ends at 640.
  // The sample at 560 is inside the fill and the one at 720 is past it; row 60 is 360 - 300.
  const Pixel barLeft = At(img, 560, 60), barRight = At(img, 720, 60);
  EXPECT_GT(barLeft.b, 200);
  EXPECT_LT(barRight.b, 120) << "a half-filled bar stops at its middle";
  // A name with no picture shows the magenta and black checker, never a plain white box.
  int magenta = 0, dark = 0;
  for (int x = 150; x < 250; x += 4)
    for (int y = 150; y < 250; y += 4) {
      const Pixel p = At(img, x, y);
      if (p.r > 200 && p.g < 60 && p.b > 150) ++magenta;
      if (p.r < 40 && p.g < 40 && p.b < 40) ++dark;
    }
  // The scan takes 25 by 25 = 625 samples inside the 120-pixel sprite. Both colours must turn up
  // more than 50 times, so a sprite of one flat colour fails.
  EXPECT_GT(magenta, 50);
  EXPECT_GT(dark, 50);
  // The box's near face centre: x = 2.5 / (7.5 tan 30 * 16/9), half a screen per unit.
  const Pixel boxPixel = At(img, 848, 360);
  // The near face is at depth 7.5, half a box closer than 8. 7.5 tan 30 * 16/9 is about 7.70 and
  // 2.5 / 7.70 about 0.325; times 640 that is 208 pixels right of centre, hence column 848.
  EXPECT_GT(boxPixel.g, 100) << "the 3D box shows right of centre";
  // Some text pixels in the label's band.
  int lit = 0;
  for (int x = 400; x < 880; ++x)
    for (int y = 640; y < 700; ++y)
      if (At(img, x, y).r > 150) ++lit;
  // The label's centre is at row 360 + 300 = 660. Red is the channel counted because the ffff00 of
  // the marked word has it at full strength.
  EXPECT_GT(lit, 200);
  // The overlay button, bottom right.
  const Pixel button = At(img, 1180, 680), beside = At(img, 1000, 680);
  // Column 1000 lies outside the button, which starts at 1100. Only a difference from the
  // background is asked for, so the button's exact colour is free to change.
  EXPECT_NE(button.b, beside.b);
  SDL_FreeSurface(img);
}

// A 16:9 picture in a 1000x1000 window is 1000 * 9 / 16 = 562.5 high, rounded to 563, and is
// centred between black bars. The test checks the size the game sees, the mouse position converted
// into it, and the bars themselves.
TEST_F(WindowTest, ASquareWindowLetterboxesTheGameScreen) {
  GameObject* root = GameObject::Create("UI Root");
  root->AddComponent<UIRoot>();
  // Covers the whole UI area in red, so black in the picture can only come from the bars.
  Sprite(root, "Full", {0, 0}, {1280, 720}, Color::red);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 500;
  e.motion.y = 500;
  // Queued before the window exists; the event has to survive the opening and reach the first
  // frame.
  SDL_PushEvent(&e);

  frontend::Window window;
  ASSERT_TRUE(window.Open("test", 1000, 1000));
  StepLoop loop;
  frontend::WindowOptions options;
  options.screenshotPath = shot_.string();
  ASSERT_EQ(window.Run(options, loop), 0);
  window.Close();

  EXPECT_EQ(Screen::width, 1000);
  EXPECT_EQ(Screen::height, 563) << "the game sees a 16:9 screen";
  EXPECT_NEAR(Input::mousePosition().x, 500.0f, 1e-3f);
  // With 437 spare rows the upper bar takes 218. Window row 500 is then row 282 of the game's
  // screen, and 563 - 282 = 281 from its bottom.
  EXPECT_NEAR(Input::mousePosition().y, 281.0f, 1e-3f) << "measured from the bottom of the game's screen";
  SDL_Surface* img = IMG_Load(shot_.string().c_str());
  ASSERT_NE(img, nullptr) << IMG_GetError();
  EXPECT_EQ(img->h, 1000);
  // The game fills roughly rows 218 to 781, so rows 100 and 900 fall in the bars and row 500 in
  // the game.
  const Pixel bar = At(img, 500, 100), game = At(img, 500, 500), below = At(img, 500, 900);
  EXPECT_EQ(bar.r + bar.g + bar.b, 0);
  EXPECT_GT(game.r, 200);
  EXPECT_EQ(below.r + below.g + below.b, 0);
  SDL_FreeSurface(img);
}

// A downloaded picture shows over its panel's sprite, fitted inside it with its own shape: a
// 2 x 1 picture in a square panel fills its middle band and leaves the panel above and below.
TEST_F(WindowTest, ADownloadedPictureShowsOverItsPanel) {
  GameObject* root = GameObject::Create("UI Root");
  root->AddComponent<UIRoot>();
  UISprite* panel = Sprite(root, "Panel", {0, 0}, {400, 400}, Color::green);
  auto picture = std::make_shared<Picture>();
  picture->width = 2;
  picture->height = 1;
  picture->rgba = {255, 0, 0, 255, 0, 0, 255, 255};  // red, blue
  panel->gameObject()->AddComponent<PictureView>()->SetPicture(picture);

  frontend::Window window;
  ASSERT_TRUE(window.Open("test", 1280, 720));
  StepLoop loop;
  frontend::WindowOptions options;
  options.screenshotPath = shot_.string();
  ASSERT_EQ(window.Run(options, loop), 0);
  window.Close();
  SDL_Surface* img = IMG_Load(shot_.string().c_str());
  ASSERT_NE(img, nullptr) << IMG_GetError();
  // The panel spans 440..840 across and 160..560 down; the picture its band 260..460.
  const Pixel left = At(img, 540, 360), right = At(img, 740, 360), above = At(img, 640, 200);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.b, 60);
  EXPECT_GT(right.b, 200);
  EXPECT_LT(right.r, 60);
  EXPECT_GT(above.g, 200) << "the panel shows where the picture does not reach";
  EXPECT_LT(above.r, 60);
  SDL_FreeSurface(img);
}

// Pick is tried without opening a window. It weighs the characters of the text, the language given
// to BeginFrame and the font name.
TEST(TextRenderer, EachScriptGetsAFaceThatHasIt) {
  frontend::TextRenderer text;
  using F = frontend::TextRenderer;
  struct Case {
    const char* text;
    int language;
    F::Face face;
  };
  // Hangul and kana settle the face even under language 0. Han characters are shared between
  // scripts, so there the language decides: the same 金 gives the Japanese face under 2 and the
  // Korean one under 1.
  const Case cases[] = {
      {"Gold 100", 0, F::kLatin},       {"Золото", 9, F::kLatin},      {"골드 100", 0, F::kKorean},
      {"ゴールド", 0, F::kJapanese},     {"金币", 3, F::kSimplified},    {"金幣", 4, F::kTraditional},
      {"金", 2, F::kJapanese},           {"金", 1, F::kKorean},
  };
  for (const Case& c : cases) {
    // Has to come before Pick, which takes no language of its own.
    text.BeginFrame(0, c.language);
    EXPECT_EQ(text.Pick(c.text, ""), c.face) << c.text;
  }
  // Back to language 0 with plain Latin text, so the font name is the only thing left that can
  // change the face.
  text.BeginFrame(0, 0);
  EXPECT_EQ(text.Pick("Lv 5", "Font_KR"), F::kKorean) << "the font name may say the region";
  EXPECT_EQ(text.Pick("Lv 5", "Title_Bold"), F::kLatinBold);
}

}  // namespace
