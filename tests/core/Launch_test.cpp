// The run state, the launch components, the fades and the loading scenes.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/Main_DataReset.h"
#include "core/Main_DontDes.h"
#include "core/Main_Init_Data.h"
#include "core/NextScene_Alpha.h"
#include "core/NextScene_Alpha_Main.h"
#include "core/State_Main.h"
#include "core/loading.h"
#include "core/loading_togame.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"
#include "tests/core/SaveTestSupport.h"

namespace {

using savetest::kStep;
using savetest::SaveTest;

class LaunchTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // The scenes are empty; registering them is enough for a load to succeed and for the active
    // name to change.
    for (const char* s : {"Start", "Next", "Agreed", "3_Lobby", "B1", "B2", "B15", "Boss", "M2", "M3"})
      engine::SceneManager::Register(s, [] {});
  }
  // Frames until the active scene changes; the seconds it took.
  double SecondsUntilSceneLeaves(double limit = 20.0) {
    // Counts whole frames until the name differs, so a reload of the same scene goes unnoticed. If
    // nothing happens it gives up after limit * 60 frames and returns the time spent, which then
    // falls outside the caller's bounds.
    const std::string start = engine::SceneManager::ActiveSceneName();
    int frames = 0;
    while (engine::SceneManager::ActiveSceneName() == start && frames < limit * 60) {
      engine::Engine::Step(kStep);
      ++frames;
    }
    return frames * static_cast<double>(kStep);
  }
};

TEST_F(LaunchTest, RunStateWakesOpenAndLoading) {
  engine::SceneManager::LoadSceneNow("Start");
  auto* state = engine::GameObject::Create("State")->AddComponent<State_Main>();
  EXPECT_EQ(State_Main::instance.get(), state);
  EXPECT_TRUE(state->UI_ACTIVE);
  EXPECT_FALSE(state->ON_DataManager || state->ON_DataStreamManager || state->ON_DataTableManager);
  EXPECT_EQ(state->State_Scene_This, STATE_SCENE::LOADING);
  auto* later = engine::GameObject::Create("State2")->AddComponent<State_Main>();
  EXPECT_EQ(State_Main::instance.get(), later);  // the last to wake
  engine::Destroy(later->gameObject());
  // After the step the instance is empty, although the first State_Main still exists: it does not
  // fall back to an earlier one.
  engine::Engine::Step(kStep);
  EXPECT_FALSE(State_Main::instance);
}

TEST_F(LaunchTest, LaunchComponentsResetPreferencesAndMakeTheIdOnce) {
  // Seeded with 5 so that a real reset is seen. Reading back with a default of -1 then tells a
  // stored 0 from a deleted key.
  for (const char* k : {"VEZARIRE", "FIRSTCAM", "play10x"}) engine::PlayerPrefs::SetInt(k, 5);
  engine::SceneManager::LoadSceneNow("Start");
  engine::GameObject* root = engine::GameObject::Create("Main");
  root->AddComponent<Main_DontDes>();
  engine::GameObject* launch = engine::GameObject::Create("Launch", root);
  launch->AddComponent<Main_DataReset>();
  auto* init = launch->AddComponent<Main_Init_Data>();
  engine::Engine::Step(kStep);
  for (const char* k : {"VEZARIRE", "FIRSTCAM", "play10x"}) EXPECT_EQ(engine::PlayerPrefs::GetInt(k, -1), 0) << k;
  const std::string id = engine::PlayerPrefs::GetString("USERID");
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9]{1,6}Player"))) << id;
  EXPECT_EQ(init->UserID, id);
  EXPECT_TRUE(root->persistent());

  engine::SceneManager::LoadSceneNow("Next");  // the root survives
  // The same pointer is expected, not just an object of that name: marking the root persistent
  // carries its children across the load.
  EXPECT_EQ(engine::Find("Main/Launch"), launch);
  // A second component must pick up the stored id rather than draw a new number, or the player
  // would change identity at each launch.
  auto* again = engine::GameObject::Create("Again")->AddComponent<Main_Init_Data>();
  engine::Engine::Step(kStep);
  EXPECT_EQ(again->UserID, id);
}

TEST_F(LaunchTest, SplashLeavesAfterFourSecondsForConsentOrTheFirstSplash) {
  const struct {
    int agreed;
    // The 7 shows that consent is not tied to the value 1.
    const char* next;
  } cases[] = {{0, "Next"}, {1, "Agreed"}, {7, "Agreed"}};
  for (const auto& c : cases) {
    engine::PlayerPrefs::SetInt("GDPR_COUNTY_AGREE", c.agreed);
    engine::SceneManager::LoadSceneNow("Start");
    engine::LogCapture log;
    auto* splash = engine::GameObject::Create("Splash")->AddComponent<NextScene_Alpha_Main>();
    EXPECT_EQ(splash->TransTime, 2.5f);
    EXPECT_EQ(splash->WaitTime, 1.5f);
    EXPECT_EQ(splash->NextScne, "GDPR_KORVALUNE");
    EXPECT_EQ(splash->NextScne_Agreed, "1_AD");
    EXPECT_EQ(splash->ThisType, SceneFade::TYPE::FadeOut);
    // The default names were checked just above; they are now replaced by scenes the fixture
    // registers, so that the load can be observed.
    splash->NextScne = "Next";
    splash->NextScne_Agreed = "Agreed";
    engine::Engine::Step(kStep);
    EXPECT_LT(splash->SpriteColor().a, 1.0f);
    // The extra kStep stands for the frame already run before the alpha check. With the default
    // times the expected total is 2.5 + 1.5 = 4.0 seconds, and the bounds leave room for a few
    // frames.
    const double t = kStep + SecondsUntilSceneLeaves();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.next);
    EXPECT_GE(t, 3.95);
    EXPECT_LE(t, 4.1);
    EXPECT_TRUE(log.Contains("페이드아웃 끝."));
  }
}

TEST_F(LaunchTest, FadeInLoadsAtOnceFadeOutWaits) {
  engine::SceneManager::LoadSceneNow("Start");
  auto* fade = engine::GameObject::Create("Fade")->AddComponent<NextScene_Alpha>();
  fade->ThisType = SceneFade::TYPE::FadeIn;
  fade->TransTime = 1.0f;
  fade->WaitTime = 5.0f;
  fade->NextScne = "Next";
  engine::LogCapture log;
  double t = SecondsUntilSceneLeaves();
  // The scene leaves after the 1 second transition, so the 5 second WaitTime plays no part in a
  // fade-in. A fade-out adds it: 1 + 2 = 3 seconds below.
  EXPECT_NEAR(t, 1.0, 2.5 * kStep);
  EXPECT_TRUE(log.Contains("페이드인 끝."));

  fade = engine::GameObject::Create("Fade")->AddComponent<NextScene_Alpha>();
  fade->ThisType = SceneFade::TYPE::FadeOut;
  fade->TransTime = 1.0f;
  fade->WaitTime = 2.0f;
  fade->NextScne = "Start";
  t = SecondsUntilSceneLeaves();
  EXPECT_NEAR(t, 3.0, 2.5 * kStep);

  // The fade runs on scaled time: paused, it stands still.
  fade = engine::GameObject::Create("Fade")->AddComponent<NextScene_Alpha>();
  fade->ThisType = SceneFade::TYPE::FadeOut;
  fade->TransTime = 0.5f;
  fade->NextScne = "Next";
  engine::Time::timeScale = 0.0f;
  for (int i = 0; i < 120; ++i) engine::Engine::Step(kStep);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Start");
  EXPECT_EQ(fade->AlphaFloat, 1.0f);
  // The time scale is shared by the whole engine, so it is put back before the test ends.
  engine::Time::timeScale = 1.0f;
}

TEST_F(LaunchTest, FadeTintsItsSpriteKeepingTheSpriteColour) {
  engine::SceneManager::LoadSceneNow("Start");
  auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<engine::UISprite>();
  sprite->color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
  auto* splash = engine::GameObject::Create("Splash")->AddComponent<NextScene_Alpha_Main>();
  splash->ThisSprite = sprite;
  // 75 steps cover 1.25 of the default 2.5 seconds, so alpha should be halfway down, while red and
  // blue stay as the sprite had them.
  for (int i = 0; i < 75; ++i) engine::Engine::Step(kStep);
  EXPECT_FLOAT_EQ(sprite->color.r, 0.2f);
  EXPECT_FLOAT_EQ(sprite->color.b, 0.6f);
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.01f);
  // 165 steps in all, 15 more than the transition needs. The splash is then still inside its 1.5
  // second wait, so the scene has not left and an alpha below zero would show.
  for (int i = 0; i < 90; ++i) engine::Engine::Step(kStep);
  EXPECT_EQ(sprite->color.a, 0.0f);  // never below clear

  // Without a named sprite the fade takes the one on its own object.
  auto* own = engine::GameObject::Create("Own")->AddComponent<engine::UISprite>();
  auto* fade = own->gameObject()->AddComponent<NextScene_Alpha>();
  fade->ThisType = SceneFade::TYPE::FadeIn;
  fade->TransTime = 1.0f;
  fade->NextScne = "Next";
  engine::Engine::Step(kStep);
  // A fade-in climbs from 0; over 1 second, one step raises alpha by kStep.
  EXPECT_NEAR(own->color.a, kStep, 1e-4f);
}

TEST_F(LaunchTest, LoadingSceneRunsAtNormalSpeedAndLoadsOnce) {
  engine::SceneManager::LoadSceneNow("Start");
  engine::PlayerPrefs::SetInt("bgm", 1);
  engine::Time::timeScale = 0.0f;  // left from a battle's pause panel
  auto* l = engine::GameObject::Create("Loading")->AddComponent<loading>();
  l->Time_Next = 2;
  l->NextScene = "Next";
  // The first step must restore the time scale. Otherwise the countdown would stand still at zero
  // and the scene would never leave.
  engine::Engine::Step(kStep);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bgm"), 0);
  // With the step above this makes 60, which is 1 of the 2 seconds, hence a progress of one half.
  // That second is added back to t below.
  for (int i = 0; i < 59; ++i) engine::Engine::Step(kStep);
  EXPECT_NEAR(l->Progress(), 0.5f, 0.02f);
  const double t = 1.0 + SecondsUntilSceneLeaves();
  EXPECT_NEAR(t, 2.0, 2.5 * kStep);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Next");
}

TEST_F(LaunchTest, BattleLoadingPicksTheSceneByModeAndStage) {
  engine::SceneManager::LoadSceneNow("Start");
  auto* l = engine::GameObject::Create("Loading")->AddComponent<loading_togame>();
  // Fifteen scenes of ten stages each cover stages 1 to 150.
  for (int k = 0; k < 15; ++k) l->NextScene.push_back("B" + std::to_string(k + 1));
  l->NextScene_Boss = "Boss";
  l->NextScene_M2 = "M2";
  l->NextScene_M3 = "M3";
  // The stage cases sit on the edges of the ranges: 10 is the last of B1, 11 the first of B2, and
  // 150 gives index (150 - 1) / 10 = 14, which is B15. Stages 0 and -5 need a check of their own,
  // since integer division rounds toward zero and (0 - 1) / 10 would land on B1. Unknown modes
  // give an empty name.
  const struct {
    int mode, stage;
    const char* scene;
  } cases[] = {{0, 1, "B1"},  {0, 10, "B1"},  {0, 11, "B2"},  {0, 20, "B2"},   {0, 21, "B3"},
               {0, 150, "B15"}, {1, 7, "Boss"}, {2, 0, "M2"},   {2, 999, "M2"}, {3, 50, "M3"},
               {0, 151, ""},  {0, 0, ""},     {0, -5, ""},    {4, 1, ""},      {-1, 1, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(l->SceneFor(c.mode, c.stage), c.scene) << c.mode << "/" << c.stage;

  // With no battle scene the player goes back to the lobby instead of waiting for good.
  engine::DontDestroyOnLoad(l->gameObject());  // kept across the loads it makes
  const struct {
    int mode, stage;
    const char* scene;
    bool error;
  } loads[] = {{0, 150, "B15", false}, {0, 151, "3_Lobby", true}, {9, 1, "3_Lobby", true},
               {2, 1, "M2", false}};
  // SetSceneName takes mode and stage from the preferences, so they must be written first. The
  // last case follows two fallbacks, showing that the component still picks a battle scene
  // afterwards.
  for (const auto& c : loads) {
    engine::PlayerPrefs::SetInt("MODE", c.mode);
    engine::PlayerPrefs::SetInt("STAGE", c.stage);
    engine::LogCapture log;
    l->SetSceneName();
    engine::Engine::Step(kStep);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene);
    EXPECT_EQ(log.ContainsError("No battle scene"), c.error);
  }

  // An empty or unknown configured name goes to the lobby too.
  engine::Destroy(l->gameObject());
  engine::SceneManager::LoadSceneNow("Start");
  // A new component, with only the mode 3 name filled in, and that one never registered. The error
  // must carry the name so the wrong setting can be found.
  l = engine::GameObject::Create("Loading")->AddComponent<loading_togame>();
  l->NextScene_M3 = "NoSuchScene";
  engine::PlayerPrefs::SetInt("MODE", 3);
  engine::LogCapture log;
  l->SetSceneName();
  engine::Engine::Step(kStep);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "3_Lobby");
  EXPECT_TRUE(log.ContainsError("NoSuchScene"));
}

}  // namespace
