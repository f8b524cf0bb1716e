// The battle's effects in the real window: skills, hits, heals, potions and shots draw as
// soft particles with light, they show where they are placed, a glow fades out with no hard
// rim, an effect's light brightens the floor round it, and a busy frame keeps within the
// draw budget.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/common/GameSession.h"
#include "battle/Status.h"
#include "core/SceneNames.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PointLight.h"
#include "engine/ui/Camera.h"
#include "frontend/Window.h"
#include "scenes/templates_battle.h"
#include "tests/frontend/ShotPicture.h"
#include "tests/frontend/StillArena.h"
#include "tests/frontend/XvfbDisplay.h"

namespace {

using engine::Vector3;

using testsupport::Load;
using testsupport::Picture;

// A dark arena (the graveyard, where lights show best) in the window, its enemies gone, the player hidden, the camera held still over the
// middle of the arena; game time stands still while the frames are drawn.
class EffectRender : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!testsupport::XvfbDisplay::Ensure()) return;
    engine::Debug::SetEchoToStderr(false);
    arena_ = std::make_unique<testsupport::StillArena>("effect");
    if (!arena_->Open("effects", 1.0, 81, 8)) return;
    arena_->cam->transform().SetPosition({0.0f, 7.0f, -9.0f});
    arena_->cam->transform().SetEulerAngles({32.0f, 0.0f, 0.0f});
    ready_ = true;
  }
  static void TearDownTestSuite() { arena_.reset(); }
  void SetUp() override {
    if (!ready_) GTEST_SKIP() << "no display with OpenGL 3.3, or the battle did not load";
  }
  void TearDown() override { Clear(); }
  void Clear() {
    for (engine::GameObject* go : placed_) engine::Destroy(go);
    placed_.clear();
    if (arena_ && arena_->session) arena_->session->Run(0.05);  // the destroyed ones go
  }

  // An effect from its template at x, z, shown `age` seconds into its life and held there.
  engine::GameObject* Place(const std::string& templ, Vector3 at, float age) {
    engine::GameObject* go = engine::Instantiate(templ);
    EXPECT_NE(go, nullptr) << templ;
    if (!go) return nullptr;
    go->transform().SetPosition(at);
    for (engine::Component* c : go->GetComponents<engine::Component>()) {
      if (auto* e = dynamic_cast<engine::ParticleEmitter*>(c)) {
        e->Restart();
        e->startTime = engine::Time::time - age;
      } else if (auto* l = dynamic_cast<engine::PointLight*>(c)) {
        l->startTime = engine::Time::time - age;
      } else if (!dynamic_cast<engine::MeshRenderer*>(c)) {
        c->SetEnabled(false);  // no flight, no hits, no timer: only the look
      }
    }
    placed_.push_back(go);
    return go;
  }
  // Where a world point falls in a saved picture.
  static bool OnScreen(const Vector3& p, int w, int h, int& x, int& y) {
    const Vector3 s = arena_->cam->WorldToScreenPoint(p);
    if (s.z <= 0.0f) return false;
    x = static_cast<int>(s.x * w / arena_->cam->pixelWidth());
    y = h - 1 - static_cast<int>(s.y * h / arena_->cam->pixelHeight());
    return x >= 0 && y >= 0 && x < w && y < h;
  }
  static bool Shot(const std::string& name, Picture& out) {
    arena_->window.RenderFrame();
    const std::filesystem::path file = arena_->dir / (name + ".png");
    if (!arena_->window.SaveScreenshot(file.string())) return false;
    if (const char* keep = std::getenv("KORV_KEEP_SHOTS"); keep && *keep) {
      std::error_code ec;
      std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing, ec);
    }
    return Load(file.string(), out);
  }

  static inline std::unique_ptr<testsupport::StillArena> arena_;
  static inline bool ready_ = false;
  std::vector<engine::GameObject*> placed_;
};

TEST_F(EffectRender, SkillsHitsAndShotsShowWhereTheyArePlacedWithinTheDrawBudget) {
  Picture bare;
  ASSERT_TRUE(Shot("effects_bare", bare));
  namespace bt = battle_templates;
  struct Fx {
    std::string templ;
    Vector3 at;
    float age;
  };
  struct Frame {
    const char* name;
    std::vector<Fx> set;
  };
  const Frame frames[] = {
      {"effects_skills",
       {{bt::SkillObject(2), {-4.5f, 0.1f, 4.0f}, 0.15f},   // fire
        {bt::SkillObject(5), {0.0f, 0.1f, 4.0f}, 0.1f},     // lightning
        {bt::SkillObject(14), {4.5f, 0.1f, 4.0f}, 0.2f},    // poison
        {bt::SkillObject(4), {-4.0f, 1.0f, 0.5f}, 0.4f},    // an ice bolt in flight
        {bt::SkillObject(3), {-1.3f, 0.05f, 0.5f}, 0.35f},  // heal
        {std::string(bt::kFxPotion), {1.3f, 0.05f, 0.5f}, 0.4f},
        {bt::HitEffect(0), {4.0f, 1.0f, 0.5f}, 0.06f},
        {"EnemyHit_Boss_Shot", {-2.5f, 1.0f, -2.5f}, 0.5f},
        {std::string(bt::kFxTeleport), {2.5f, 0.05f, -2.5f}, 0.3f}}},
      {"effects_strikes",
       {{std::string(bt::kUlt), {0.0f, 0.1f, 4.5f}, 0.12f},
        {bt::SkillObject(8), {-4.5f, 0.1f, 4.0f}, 0.12f},  // blood
        {bt::SkillObject(13), {-4.0f, 1.0f, 0.5f}, 0.5f},  // a second ice bolt
        {bt::SkillObject(10), {4.0f, 1.0f, 0.5f}, 0.5f},   // a fire bolt
        {bt::HitEffect(5), {-1.3f, 1.0f, 0.5f}, 0.05f},
        {std::string(bt::kFxBlock), {1.3f, 1.0f, 0.5f}, 0.06f},
        {std::string(bt::kCharge), {-2.5f, 1.0f, -2.5f}, 1.0f},
        {bt::ProcHitted(0), {2.5f, 0.1f, -2.5f}, 0.08f},
        {"EnemyHit_Shot", {0.0f, 1.0f, -1.0f}, 0.5f}}},
      {"effects_moves",
       {{bt::Ping(0), {-4.5f, 0.05f, 4.0f}, 0.1f},
        {bt::Ping(3), {-1.5f, 0.05f, 4.0f}, 0.3f},
        {std::string(bt::kStartFx), {1.5f, 0.05f, 4.0f}, 0.3f},
        {bt::SkillObject(6), {4.5f, 0.1f, 4.0f}, 0.15f},   // stun
        {bt::SkillObject(9), {-4.5f, 0.1f, 0.5f}, 0.12f},  // web
        {std::string(bt::kFxJump), {-1.5f, 0.05f, 0.5f}, 0.1f},
        {std::string(bt::kFxDash), {1.5f, 0.05f, 0.5f}, 0.08f},
        {std::string(bt::kFxGet), {4.5f, 1.0f, 0.5f}, 0.12f},
        {bt::ConditionEffect(Fire), {-3.5f, 1.2f, -2.5f}, 0.1f},
        {bt::ConditionEffect(Elect), {-1.2f, 1.2f, -2.5f}, 0.08f},
        {bt::ConditionEffect(Poison), {1.2f, 1.2f, -2.5f}, 0.15f},
        {"OB_EF", {3.5f, 1.0f, -2.5f}, 0.1f}}},
  };
  for (const Frame& frame : frames) {
    SCOPED_TRACE(frame.name);
    for (const Fx& f : frame.set) Place(f.templ, f.at, f.age);
    // A busy battle: every enemy kind in the frame with the effects.
    for (int k = 1; k <= bt::kEnemyKinds; ++k) {
      engine::GameObject* go = Place(bt::Enemy(k), {(k - 4.5f) * 1.8f, 0.0f, 8.0f}, 0.0f);
      ASSERT_NE(go, nullptr);
      go->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
      go->SetActive(true);
    }
    Picture with;
    ASSERT_TRUE(Shot(frame.name, with));
    EXPECT_LT(arena_->window.lastSceneDrawCalls(), 50) << "all the particles of the frame share one call";

    const int w = with.s->w, h = with.s->h;
    for (const Fx& f : frame.set) {
      SCOPED_TRACE(f.templ);
      int cx, cy;
      ASSERT_TRUE(OnScreen(f.at + Vector3{0.0f, 0.5f, 0.0f}, w, h, cx, cy));
      int changed = 0;
      for (int y = std::max(0, cy - 45); y < std::min(h, cy + 45); ++y)
        for (int x = std::max(0, cx - 45); x < std::min(w, cx + 45); ++x) {
          const Uint8 *a = with.px(x, y), *b = bare.px(x, y);
          if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 90) ++changed;
        }
      EXPECT_GT(changed, 150) << "the effect shows where it stands";
    }
    Clear();
  }
}

TEST_F(EffectRender, AGlowFadesOutWithoutAHardRim) {
  Picture bare;
  ASSERT_TRUE(Shot("glow_bare", bare));
  // One big steady glow floating over the floor.
  engine::GameObject* go = engine::GameObject::Create("Glow");
  placed_.push_back(go);
  auto* e = go->AddComponent<engine::ParticleEmitter>();
  e->burst = 1;
  e->speed = 0.0f;
  e->lifetime = 10.0f;
  e->lifetimeJitter = e->sizeJitter = 0.0f;
  e->startSize = e->endSize = 3.0f;
  e->startColor = e->endColor = {1.0f, 0.6f, 0.2f, 1.0f};
  e->fadeIn = 0.0f;
  go->transform().SetPosition({0.0f, 1.5f, 2.0f});
  Picture with;
  ASSERT_TRUE(Shot("glow", with));
  int cx, cy;
  ASSERT_TRUE(OnScreen({0.0f, 1.5f, 2.0f}, with.s->w, with.s->h, cx, cy));
  // Across the glow's middle: the added light rises from nothing to its peak in many small
  // steps, and falls again the same way.
  std::vector<int> added;
  for (int x = cx - 160; x <= cx + 160; ++x) added.push_back(with.lum(x, cy) - bare.lum(x, cy));
  const int peak = *std::max_element(added.begin(), added.end());
  ASSERT_GT(peak, 80) << "the glow is bright in its middle";
  EXPECT_LT(added.front(), peak / 10) << "and nothing at its edge";
  EXPECT_LT(added.back(), peak / 10);
  int biggestStep = 0, between = 0;
  for (size_t i = 1; i < added.size(); ++i) biggestStep = std::max(biggestStep, std::abs(added[i] - added[i - 1]));
  for (int a : added) between += a > peak / 6 && a < peak * 5 / 6;
  EXPECT_LT(biggestStep, peak / 5) << "no hard step from the ground into the glow";
  EXPECT_GT(between, 40) << "many pixels of intermediate brightness";
}

TEST_F(EffectRender, AnEffectLightBrightensTheFloorNearItOnly) {
  Picture bare;
  ASSERT_TRUE(Shot("light_bare", bare));
  engine::GameObject* go = engine::GameObject::Create("Light");
  placed_.push_back(go);
  auto* l = go->AddComponent<engine::PointLight>();
  l->color = {1.0f, 0.5f, 0.2f, 1.0f};
  l->intensity = 2.0f;
  l->range = 3.0f;
  l->startTime = engine::Time::time - 1.0;
  go->transform().SetPosition({0.0f, 0.8f, 2.0f});
  Picture lit;
  ASSERT_TRUE(Shot("light", lit));
  const int w = lit.s->w, h = lit.s->h;
  struct Spot {
    Vector3 at;
    int least;  // the smallest gain in brightness; 0: none at all
  };
  for (const Spot& s : {Spot{{0.0f, 0.0f, 2.0f}, 20}, Spot{{1.2f, 0.0f, 2.0f}, 10}, Spot{{-5.0f, 0.0f, 2.0f}, 0},
                        Spot{{0.0f, 0.0f, 7.0f}, 0}}) {
    SCOPED_TRACE(s.at.x * 100 + s.at.z);
    int x, y;
    ASSERT_TRUE(OnScreen(s.at, w, h, x, y));
    int gain = 0;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) gain += lit.lum(x + dx, y + dy) - bare.lum(x + dx, y + dy);
    gain /= 49;
    if (s.least > 0) {
      EXPECT_GT(gain, s.least) << "the floor under the light is lit";
    } else {
      EXPECT_LE(std::abs(gain), 2) << "past its range the floor is as it was";
    }
  }
}

}  // namespace
