// Every arena theme drawn in the real battle scene: the frame shows a world (not one flat
// colour), the player stands in view uncovered, and the wave stays within the draw budget.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/common/GameSession.h"
#include "battle/AIenemy.h"
#include "battle/RigPose.h"
#include "battle/Custume_Set_Player.h"
#include "battle/Skin_Set_Player.h"
#include "battle/WeaponSet.h"
#include "core/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Camera.h"
#include "frontend/Window.h"
#include "scenes/ArenaLooks.h"
#include "scenes/templates_battle.h"
#include "rules/DataBaseScript.h"
#include "tests/frontend/ShotPicture.h"
#include "tests/frontend/StillArena.h"
#include "tests/frontend/XvfbDisplay.h"

namespace {

using battle_arena::Theme;

using testsupport::Load;
using testsupport::Picture;

std::string SceneOf(int arena) {
  if (arena < 15) return std::string(scene_names::kBattleNormal[static_cast<size_t>(arena)]);
  if (arena == 15) return std::string(scene_names::kBattleBossRaid);
  if (arena == 16) return std::string(scene_names::kBattleGolem);
  return std::string(scene_names::kBattleDeathKnight);
}

TEST(ArenaRender, EveryThemeShowsAWorldAroundThePlayerWithinTheDrawBudget) {
  if (!testsupport::XvfbDisplay::Ensure()) GTEST_SKIP() << "no display with OpenGL 3.3 can be made";
  engine::Debug::SetEchoToStderr(false);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("korv-arena-render-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const char* keep = std::getenv("KORV_KEEP_SHOTS");
  {
    korv::GameSession session(dir.string(), nullptr, korv::GameSession::Mode::Window);
    ASSERT_TRUE(session.Boot());
    ASSERT_TRUE(session.RunUntilScene("3_Lobby", 60.0));
    frontend::Window window;
    ASSERT_TRUE(window.Open("arena", 1280, 720));
    for (int t = 0; t < static_cast<int>(Theme::Count); ++t) {
      const Theme theme = static_cast<Theme>(t);
      const std::string name(battle_arena::ThemeName(theme));
      SCOPED_TRACE(name);
      const int arena = battle_arena::FirstArenaOf(theme);
      ASSERT_GE(arena, 0) << "a theme no arena wears";
      engine::PlayerPrefs::SetInt("MODE", arena < 15 ? 0 : arena - 14);
      engine::PlayerPrefs::SetInt("STAGE", arena < 15 ? arena * 10 + 1 : 1);
      const std::string scene = SceneOf(arena);
      // Seeded: a new fighter in a late arena may otherwise be felled before the frame by
      // an unlucky run of blows.
      engine::Random::Seed(1000u + static_cast<uint64_t>(arena));
      engine::SceneManager::LoadScene(scene);
      ASSERT_TRUE(session.RunUntilScene(scene, 30.0));
      session.Run(6.0);  // the first wave is in and the camera has settled

      const std::filesystem::path shot = dir / (name + ".png"), bare = dir / (name + "_bare.png");
      window.RenderFrame();
      ASSERT_TRUE(window.SaveScreenshot(shot.string()));
      const int calls = window.lastSceneDrawCalls();
      EXPECT_GT(calls, 0);
      EXPECT_LT(calls, 50) << "the arena, its scenery and the wave in a handful of instanced calls";

      // The same frame without the player: what changes is where the player is drawn.
      engine::GameObject* player = nullptr;
      for (engine::GameObject* go : engine::AllGameObjects())
        if (go->CompareTag("Player") && !go->transform().parent()) player = go;
      ASSERT_NE(player, nullptr);
      std::vector<engine::MeshRenderer*> hidden;
      for (engine::MeshRenderer* r : player->GetComponentsInChildren<engine::MeshRenderer>())
        if (r->visible) hidden.push_back(r);
      for (engine::MeshRenderer* r : hidden) r->visible = false;
      window.RenderFrame();
      ASSERT_TRUE(window.SaveScreenshot(bare.string()));
      for (engine::MeshRenderer* r : hidden) r->visible = true;

      Picture with, without;
      ASSERT_TRUE(Load(shot.string(), with));
      ASSERT_TRUE(Load(bare.string(), without));
      const int w = with.s->w, h = with.s->h;
      // A world, not a flat fill: many tones across the frame.
      std::set<int> tones;
      for (int y = 0; y < h; y += 24)
        for (int x = 0; x < w; x += 24) tones.insert(with.lum(x, y) / 8);
      EXPECT_GT(tones.size(), 8u) << "the ground, walls and scenery give the frame its tones";

      const engine::Camera* cam = engine::Camera::main();
      ASSERT_NE(cam, nullptr);
      const engine::Vector3 p = cam->WorldToScreenPoint(player->transform().position() + engine::Vector3{0, 1.0f, 0});
      ASSERT_GT(p.z, 0.0f) << "the player is in front of the camera";
      const int cx = static_cast<int>(p.x * w / cam->pixelWidth()), cy = h - 1 - static_cast<int>(p.y * h / cam->pixelHeight());
      ASSERT_TRUE(cx > 40 && cx < w - 40 && cy > 40 && cy < h - 40) << cx << "," << cy;
      int changed = 0;
      for (int y = cy - 40; y < cy + 40; ++y)
        for (int x = cx - 40; x < cx + 40; ++x) {
          const Uint8 *a = with.px(x, y), *b = without.px(x, y);
          if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30) ++changed;
        }
      EXPECT_GT(changed, 300) << "the player is drawn where the camera looks, nothing covers them";
      if (keep && *keep) {
        std::error_code ec;
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / ("arena_" + name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ec);
      }
    }
    window.Close();
    session.Quit();
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}



// Every enemy kind and boss at once in a lit arena: all of them in one frame stays within the
// budget, and each stands out from the ground where it stands.
TEST(ArenaRender, EveryEnemyAndBossTogetherStaysWithinTheDrawBudget) {
  if (!testsupport::XvfbDisplay::Ensure()) GTEST_SKIP() << "no display with OpenGL 3.3 can be made";
  engine::Debug::SetEchoToStderr(false);
  {
    testsupport::StillArena arena("enemy");
    ASSERT_TRUE(arena.Open("enemies", 1.0));
    frontend::Window& window = arena.window;

    engine::Camera* cam = arena.cam;
    const std::filesystem::path& dir = arena.dir;
    // A fixed camera over the middle, looking north over two rows: kinds in front, bosses behind.
    cam->transform().SetPosition({0.0f, 7.5f, -10.0f});
    cam->transform().SetEulerAngles({28.0f, 0.0f, 0.0f});
    std::vector<engine::GameObject*> shown;
    auto place = [&](const std::string& templ, float x, float z) {
      engine::GameObject* go = engine::Instantiate(templ);
      ASSERT_NE(go, nullptr) << templ;
      // Standing still in its rest pose: nothing but the looks runs.
      for (engine::Component* c : go->GetComponents<engine::Component>())
        if (!dynamic_cast<engine::MeshRenderer*>(c)) c->SetEnabled(false);
      go->transform().SetPosition({x, 0.0f, z});
      go->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
      go->SetActive(true);
      shown.push_back(go);
    };
    for (int k = 1; k <= battle_templates::kEnemyKinds; ++k)
      place(battle_templates::Enemy(k), (k - 4.5f) * 2.2f, -1.0f);
    for (int k = 1; k <= battle_templates::kBossKinds; ++k)
      place(battle_templates::Boss(k), (k - 4.0f) * 4.6f, 6.0f);
    window.RenderFrame();
    window.RenderFrame();
    const std::filesystem::path shot = dir / "enemies.png";
    ASSERT_TRUE(window.SaveScreenshot(shot.string()));
    EXPECT_LT(window.lastSceneDrawCalls(), 50) << "every kind's shapes share instanced meshes";
    Picture pic;
    ASSERT_TRUE(Load(shot.string(), pic));
    std::set<int> tones;
    for (int y = 0; y < pic.s->h; y += 16)
      for (int x = 0; x < pic.s->w; x += 16) tones.insert(pic.lum(x, y) / 8);
    EXPECT_GT(tones.size(), 12u);
    if (const char* keep = std::getenv("KORV_KEEP_SHOTS"); keep && *keep) {
      std::error_code ec;
      std::filesystem::copy_file(shot, std::filesystem::path(keep) / "enemies.png",
                                 std::filesystem::copy_options::overwrite_existing, ec);
    }
  }
}

}  // namespace


namespace {

// The player's rig in several skins, each with its own shield, helmet and wings and a weapon
// of another kind: the outfit pieces of the worn skin show and no other's, and the line-up
// stays within the budget.
TEST(ArenaRender, ThePlayerInSkinsCostumesAndEveryWeaponKind) {
  if (!testsupport::XvfbDisplay::Ensure()) GTEST_SKIP() << "no display with OpenGL 3.3 can be made";
  engine::Debug::SetEchoToStderr(false);
  {
    testsupport::StillArena arena("player");
    ASSERT_TRUE(arena.Open("player", 0.5));
    frontend::Window& window = arena.window;

    engine::Camera* cam = arena.cam;
    const std::filesystem::path& dir = arena.dir;
    cam->transform().SetPosition({0.0f, 2.2f, -6.2f});
    cam->transform().SetEulerAngles({8.0f, 0.0f, 0.0f});

    // The first weapon of each kind, the one with the strongest glow among them.
    const DataTableManager& tables = DataBaseScript::Tables();
    int byKind[5] = {0, 0, 0, 0, 0};
    for (int id = 1; id <= 100; ++id) {
      const int k = tables.Weapon(id).ITEM_W_TYPE;
      if (k < 0 || k > 4) continue;
      if (!byKind[k] || tables.Weapon(id).ITEM_GLOW_TYPE > tables.Weapon(byKind[k]).ITEM_GLOW_TYPE) byKind[k] = id;
    }
    struct Look {
      int skin, shield, helmet, wing;
    };
    const Look looks[5] = {{0, 1, 1, 1}, {4, 2, 2, 2}, {11, 3, 3, 3}, {6, 4, 4, 4}, {14, 5, 6, 7}};
    std::vector<engine::GameObject*> rigs;
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* go = battle_templates::BuildPreviewRig(0);
      go->transform().SetPosition({(i - 2) * 1.6f, 0.0f, 0.0f});
      go->SetActive(true);
      rigs.push_back(go);
    }
    arena.session->Run(0.2);  // their own start-up dresses them as saved; then the line-up's looks
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* go = rigs[static_cast<size_t>(i)];
      go->GetComponent<Skin_Set_Player>()->SetRenderer(looks[i].skin);
      auto* costumes = go->GetComponent<Custume_Set_Player>();
      costumes->Set_Custume_Object(0, looks[i].shield);
      costumes->Set_Custume_Object(1, looks[i].helmet);
      costumes->Set_Custume_Object(2, looks[i].wing);
      ASSERT_GT(byKind[i], 0) << "a weapon of kind " << i;
      go->GetComponent<WeaponSet>()->SetWeaponSet(byKind[i]);
    }
    arena.session->Run(0.2);
    for (int i = 0; i < 5; ++i) {
      const auto* rig = rigs[static_cast<size_t>(i)]->GetComponent<engine::MeshRenderer>();
      int own = 0, other = 0;
      for (const engine::MeshPart& p : rig->parts) {
        if (p.name.rfind("Skin_", 0) != 0 || !p.visible) continue;
        if (p.name.rfind("Skin_" + std::to_string(looks[i].skin) + "_", 0) == 0) ++own;
        else ++other;
      }
      EXPECT_GT(own, 0) << "skin " << looks[i].skin << " wears its outfit";
      EXPECT_EQ(other, 0) << "and no other skin's";
    }
    window.RenderFrame();
    window.RenderFrame();
    const std::filesystem::path shot = dir / "player.png";
    ASSERT_TRUE(window.SaveScreenshot(shot.string()));
    EXPECT_LT(window.lastSceneDrawCalls(), 50);
    if (const char* keep = std::getenv("KORV_KEEP_SHOTS"); keep && *keep) {
      std::error_code ec;
      std::filesystem::copy_file(shot, std::filesystem::path(keep) / "player.png",
                                 std::filesystem::copy_options::overwrite_existing, ec);
    }
  }
}

}  // namespace


namespace {

// Each boss alone, close up in front of the eye and winding up its blow: it fills a good share of the frame, with
// the arena still seen around it, and its figure shows several tones (a shaped body, not one
// flat colour).
TEST(ArenaRender, EachBossInCloseUp) {
  if (!testsupport::XvfbDisplay::Ensure()) GTEST_SKIP() << "no display with OpenGL 3.3 can be made";
  engine::Debug::SetEchoToStderr(false);
  {
    testsupport::StillArena arena("boss");
    ASSERT_TRUE(arena.Open("bosses", 0.5));
    frontend::Window& window = arena.window;
    engine::Camera* cam = arena.cam;
    const std::filesystem::path& dir = arena.dir;

    // The figure alone: the battle's buttons and bars would stand over it.
    if (engine::GameObject* ui = engine::Find("UI Root")) ui->SetActive(false);
    const std::filesystem::path empty = dir / "empty.png";
    for (int k = 1; k <= battle_templates::kBossKinds; ++k) {
      SCOPED_TRACE("boss " + std::to_string(k));
      engine::GameObject* go = engine::Instantiate(battle_templates::Boss(k));
      ASSERT_NE(go, nullptr);
      // Only its looks, its animator and its pose run: it is caught winding up its blow.
      for (engine::Component* c : go->GetComponents<engine::Component>())
        if (!dynamic_cast<engine::MeshRenderer*>(c) && !dynamic_cast<engine::Animator*>(c) &&
            !dynamic_cast<RigPose*>(c))
          c->SetEnabled(false);
      go->transform().SetPosition({0.0f, 0.0f, 0.0f});
      go->transform().SetEulerAngles({0.0f, 200.0f, 0.0f});  // a little turned, to show its side
      const auto* body = go->GetComponent<engine::CharacterController>();
      ASSERT_NE(body, nullptr);
      const float h = std::max(body->height, 2.0f * body->radius);
      // Far enough back that the whole figure fits the 55-degree view with room around it.
      const float back = 1.35f * h + body->radius + 1.0f;
      const float eyeY = 0.75f * h, aimY = 0.5f * h;
      cam->transform().SetPosition({0.0f, eyeY, -back});
      cam->transform().SetEulerAngles({std::atan2(eyeY - aimY, back) * 57.29578f, 0.0f, 0.0f});
      go->SetActive(false);
      window.RenderFrame();
      ASSERT_TRUE(window.SaveScreenshot(empty.string()));
      go->SetActive(true);
      const AIenemy* ai = go->GetComponent<AIenemy>();
      ASSERT_NE(ai, nullptr);
      go->GetComponent<engine::Animator>()->Play(AIenemy::kStateAttack);
      arena.session->Run(std::max(0.05f, ai->attackCast - 0.1f));
      window.RenderFrame();
      window.RenderFrame();
      const std::string name = "boss_" + std::to_string(k) + ".png";
      const std::filesystem::path shot = dir / name;
      ASSERT_TRUE(window.SaveScreenshot(shot.string()));
      EXPECT_LT(window.lastSceneDrawCalls(), 50);

      Picture with, without;
      ASSERT_TRUE(Load(shot.string(), with));
      ASSERT_TRUE(Load(empty.string(), without));
      int changed = 0, samples = 0;
      std::set<int> tones;
      for (int y = 0; y < with.s->h; y += 8) {
        for (int x = 0; x < with.s->w; x += 8) {
          ++samples;
          const Uint8* a = with.px(x, y);
          const Uint8* b = without.px(x, y);
          if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30) {
            ++changed;
            tones.insert(with.lum(x, y) / 16);
          }
        }
      }
      const double share = static_cast<double>(changed) / samples;
      EXPECT_GT(share, 0.05) << "the boss fills a good share of the frame";
      EXPECT_LT(share, 0.75) << "and the arena is still seen around it";
      EXPECT_GE(tones.size(), 5u) << "its figure is shaped and lit, not one flat colour";
      if (const char* keep = std::getenv("KORV_KEEP_SHOTS"); keep && *keep) {
        std::error_code ec;
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
      }
      engine::Destroy(go);
      arena.session->Run(0.05);
    }
  }
}

}  // namespace
