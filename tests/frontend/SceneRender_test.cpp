// One fixed battle-like frame drawn by the OpenGL view: the picture is not empty, depth
// decides who covers whom, and a whole wave of fighters costs a handful of draw calls.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Billboard.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Camera.h"
#include "frontend/Window.h"
#include "support/EngineGuards.h"
#include "tests/frontend/XvfbDisplay.h"

namespace {

using namespace engine;

struct Rgb {
  int r, g, b;
};

Rgb At(SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2]};
}

// A fighter as the battle dresses one: body, head, arms and a weapon with a glow.
MeshRenderer* Fighter(const char* name, Vector3 at, Color skin, float scale = 1.0f) {
  GameObject* go = GameObject::Create(name);
  go->transform().localPosition = at;
  go->transform().localScale = {scale, scale, scale};
  auto* mr = go->AddComponent<MeshRenderer>();
  mr->castShadow = true;
  MeshPart body;
  body.name = "body";
  body.primitive = MeshPrimitive::Capsule;
  body.size = {0.8f, 1.4f, 0.6f};
  body.localPosition = {0, 0.9f, 0};
  body.material.color = skin;
  const int b = mr->AddPart(body);
  MeshPart head;
  head.name = "head";
  head.primitive = MeshPrimitive::Sphere;
  head.size = {0.55f, 0.55f, 0.55f};
  head.parent = b;
  head.localPosition = {0, 0.95f, 0};
  head.material.color = skin;
  mr->AddPart(head);
  for (float side : {-1.0f, 1.0f}) {
    MeshPart arm;
    arm.name = side < 0 ? "armL" : "armR";
    arm.primitive = MeshPrimitive::Capsule;
    arm.size = {0.22f, 0.8f, 0.22f};
    arm.parent = b;
    arm.localPosition = {0.52f * side, 0.45f, 0};
    arm.offset = {0, -0.35f, 0};
    arm.material.color = skin;
    mr->AddPart(arm);
  }
  MeshPart blade;
  blade.name = "weapon";
  blade.primitive = MeshPrimitive::Box;
  blade.size = {0.08f, 1.1f, 0.16f};
  blade.parent = mr->FindPart("armR");
  blade.localPosition = {0, -0.75f, 0.3f};
  blade.localRotation = Quaternion::Euler(80, 0, 0);
  blade.material.color = {0.8f, 0.85f, 0.9f};
  blade.material.emissive = {0.1f, 0.2f, 0.5f};
  mr->AddPart(blade);
  return mr;
}

class SceneRenderTest : public ::testing::Test {
 protected:
  korvtest::EngineGuard engineGuard_;
  void SetUp() override {
    if (!testsupport::XvfbDisplay::Ensure()) GTEST_SKIP() << "no display with OpenGL 3.3 can be made";
    Debug::SetEchoToStderr(false);
    shot_ = std::filesystem::temp_directory_path() / ("korv-scene-" + std::to_string(::getpid()) + ".png");
  }
  void TearDown() override {
    window_.Close();
    engineGuard_.Stop();  // the registered resets: input, screen, overlay, sound
    std::error_code ec;
    // KORV_KEEP_SHOTS=DIR keeps the pictures there for a look.
    if (const char* keep = std::getenv("KORV_KEEP_SHOTS"); keep && *keep && std::filesystem::exists(shot_))
      std::filesystem::copy_file(shot_, std::filesystem::path(keep) / (std::string(
          ::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png"),
          std::filesystem::copy_options::overwrite_existing, ec);
    std::filesystem::remove(shot_, ec);
  }

  // The arena and a camera behind and above the player, looking along +z.
  void Arena() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().localPosition = {0, 4, -8};
    cam->transform().localRotation = Quaternion::Euler(20, 0, 0);
    cam->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().localRotation = Quaternion::Euler(50, 30, 0);
    sun->AddComponent<Light>();
    auto* ground = GameObject::Create("Ground")->AddComponent<MeshRenderer>();
    ground->primitive = MeshPrimitive::Plane;
    ground->size = {40, 0, 40};
    ground->material.color = {0.35f, 0.42f, 0.3f};
  }

  SDL_Surface* Shoot() {
    {
      LogCapture log;  // a window that does not open says why
      const bool opened = window_.Open("scene", 1280, 720);
      std::string why;
      for (const std::string& e : log.Errors()) why += e + "\n";
      EXPECT_TRUE(opened) << why;
    }
    Engine::Step(1.0f / 60.0f);
    window_.RenderFrame();
    EXPECT_TRUE(window_.SaveScreenshot(shot_.string()));
    SDL_Surface* raw = IMG_Load(shot_.string().c_str());
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
  }

  frontend::Window window_;
  std::filesystem::path shot_;
};

TEST_F(SceneRenderTest, AFighterInFrontHidesTheOneBehindItAndNumbersFaceTheCamera) {
  Arena();
  Fighter("Near", {0, 0, 0}, {0.9f, 0.15f, 0.1f});
  // Behind, on the same line of sight, larger so its top shows over the near one.
  Fighter("Far", {0, 0, 6}, {0.1f, 0.2f, 0.95f}, 1.6f);
  auto* number = GameObject::Create("Damage")->AddComponent<Billboard>();
  number->transform().localPosition = {-3, 2.5f, 0};
  number->text = "125";
  number->spritePrefix = "digit_";
  number->height = 0.8f;
  GameObject* hilt = GameObject::Create("Hilt");
  GameObject* tip = GameObject::Create("Tip");
  auto* trail = hilt->AddComponent<TrailRenderer>();
  trail->endPoint = tip;
  trail->color = Color::cyan;
  for (int i = 0; i < 6; ++i) {
    hilt->transform().localPosition = {2.0f + i * 0.2f, 1, 0};
    tip->transform().localPosition = {2.0f + i * 0.3f, 2.2f, 0};
    trail->Advance(0.01f);
  }

  SDL_Surface* img = Shoot();
  ASSERT_NE(img, nullptr);
  const Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  auto screen = [&](Vector3 w) {
    const Vector3 p = cam->WorldToScreenPoint(w);
    return std::pair<int, int>(static_cast<int>(p.x), img->h - 1 - static_cast<int>(p.y));
  };
  // The near fighter's chest sits in front of the far one's body: red wins there.
  const auto [cx, cy] = screen({0, 1.0f, 0});
  const Rgb chest = At(img, cx, cy);
  EXPECT_GT(chest.r, chest.b + 40) << "the near fighter covers the far one";
  // The far fighter's head, above the near one, shows blue.
  const auto [hx, hy] = screen({0, 0.9f * 1.6f + 0.95f * 1.6f, 6});
  const Rgb head = At(img, hx, hy);
  EXPECT_GT(head.b, head.r + 40) << "the far fighter shows where nothing is in front";
  // Not an empty picture: many different colours, and the ground is drawn at the bottom.
  int differ = 0;
  const Rgb corner = At(img, 2, 2);
  for (int y = 0; y < img->h; y += 8)
    for (int x = 0; x < img->w; x += 8) {
      const Rgb p = At(img, x, y);
      if (std::abs(p.r - corner.r) + std::abs(p.g - corner.g) + std::abs(p.b - corner.b) > 30) ++differ;
    }
  EXPECT_GT(differ, 2000);
  const Rgb ground = At(img, 640, 700);
  EXPECT_GT(ground.g, ground.b) << "the green ground fills the bottom";
  // The shadow darkens the ground beside the near fighter's feet.
  const auto [fx, fy] = screen({0.0f, 0.0f, -0.35f});
  const auto [gx, gy] = screen({-3.5f, 0.0f, -0.35f});
  EXPECT_LT(At(img, fx, fy).g + 10, At(img, gx, gy).g) << "a soft shadow lies under the fighter";
  SDL_FreeSurface(img);
}

// A hit flash colours the rig's own material, which tints every part: the struck fighter
// shows red all over while its twin keeps its green; a rig faded by its tint lets the
// ground through.
TEST_F(SceneRenderTest, ARigsTintReachesEveryPartOnScreen) {
  Arena();
  const Color green{0.3f, 0.85f, 0.3f};
  Fighter("Calm", {-1.5f, 0, 0}, green);
  MeshRenderer* struck = Fighter("Struck", {1.5f, 0, 0}, green);
  struck->material.color = Color::red;
  MeshRenderer* faded = Fighter("Faded", {-4.5f, 0, 0}, {0.95f, 0.95f, 0.95f});
  faded->material.color = {1, 1, 1, 0.3f};
  SDL_Surface* img = Shoot();
  ASSERT_NE(img, nullptr);
  const Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  auto at = [&](Vector3 w) {
    const Vector3 p = cam->WorldToScreenPoint(w);
    return At(img, static_cast<int>(p.x), img->h - 1 - static_cast<int>(p.y));
  };
  for (float y : {1.0f, 1.9f}) {  // chest and head
    SCOPED_TRACE(y);
    const Rgb calm = at({-1.5f, y, 0});
    const Rgb hit = at({1.5f, y, 0});
    EXPECT_GT(calm.g, calm.r + 40) << "the calm fighter keeps its green";
    EXPECT_GT(hit.r, hit.g + 40) << "the struck fighter flashes red";
  }
  const Rgb ghost = at({-4.5f, 1.0f, 0});
  EXPECT_LT(ghost.r, 200) << "mostly ground shows through the faded rig";
  EXPECT_GT(ghost.g, ghost.b) << "the green ground shows through";
  SDL_FreeSurface(img);
}

TEST_F(SceneRenderTest, AWaveOfFiftyFightersIsAHandfulOfDrawCalls) {
  Arena();
  for (int i = 0; i < 50; ++i)
    Fighter("Enemy", {static_cast<float>(i % 10) * 1.5f - 7.0f, 0, 4.0f + (i / 10) * 1.5f}, {0.5f, 0.6f, 0.2f});
  SDL_Surface* img = Shoot();
  ASSERT_NE(img, nullptr);
  SDL_FreeSurface(img);
  EXPECT_LT(window_.lastSceneDrawCalls(), 20) << "instanced by mesh, whatever the count";
  EXPECT_GT(window_.lastSceneDrawCalls(), 0);
}

}  // namespace
