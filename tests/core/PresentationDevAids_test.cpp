// Developer aids: the on-screen log, the save manager's test buttons, the table-value buttons
// and the background notes. All of them stay off the screen unless switched on.
#include <string>
#include <vector>

#include "core/BackGroundManager.h"
#include "core/DataManager.h"
#include "core/DebugManager.h"
#include "core/PlayerPrefsPro2.h"
#include "core/State_Main.h"
#include "core/Test.h"
#include "engine/device/Clock.h"
#include "tests/core/PresentationSupport.h"

namespace {

using presentationtest::PresentationTest;

std::vector<engine::DevOverlayItem> Overlay() { return engine::DevOverlay::Items(); }

TEST_F(PresentationTest, DebugLogKeepsTheFiveNewestLinesStampedAndShowsThemOnlyInTestMode) {
  // A fixed clock lets the stamp be compared as exact text.
  engine::Clock::SetFixed(engine::MakeDateTime(2026, 3, 4, 5, 6, 7));
  auto* dbg = engine::GameObject::Create("DebugManager")->AddComponent<DebugManager>();
  Step();
  EXPECT_EQ(DebugManager::instance.get(), dbg);
  for (int i = 1; i <= 6; ++i) dbg->GetData("line " + std::to_string(i));
  EXPECT_EQ(dbg->DebugText[0], "(" + engine::FormatGeneral(engine::Clock::Now()) + ") line 6");
  EXPECT_NE(dbg->DebugText[4].find(") line 2"), std::string::npos);
  Step();
  // The lines are kept even with test mode off; only their display depends on it.
  EXPECT_TRUE(Overlay().empty());

  dbg->TestMode = true;
  Step();
  const std::vector<engine::DevOverlayItem> items = Overlay();
  ASSERT_EQ(items.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(items[i].kind, engine::DevOverlayKind::Label);
    EXPECT_EQ(items[i].text, dbg->DebugText[i]);
    // 20 high, screen-wide, from the top down.
    EXPECT_FLOAT_EQ(items[i].rect.yMax(), 720.0f - 20.0f * i);
    EXPECT_FLOAT_EQ(items[i].rect.height, 20.0f);
    EXPECT_FLOAT_EQ(items[i].rect.width, 1280.0f);
  }
  // The clock is shared, so later tests need the system time back.
  engine::Clock::UseSystem();
}

TEST_F(PresentationTest, SaveManagerTestButtonsGrantAndSaveOrEmptyTheStore) {
  engine::SceneManager::Register("NewGameScene", [] {
    engine::GameObject::Create("State")->AddComponent<State_Main>();
    // The State_Main object is created first, and ThisScene is filled in before the first step
    // runs.
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>()->ThisScene = "NewGameScene";
  });
  engine::SceneManager::LoadSceneNow("NewGameScene");
  Step();
  DataManager* dm = engine::FindObjectOfType<DataManager>();
  ASSERT_NE(dm, nullptr);
  Step();
  EXPECT_TRUE(Overlay().empty()) << "no buttons outside test mode";

  dm->TestMode = true;
  Step();
  ASSERT_EQ(Overlay().size(), 2u);
  EXPECT_EQ(Overlay()[0].text, "TESTALL");
  EXPECT_EQ(Overlay()[1].text, "deletall");
  // The amounts are noted beforehand because the button adds to what the player has.
  const double gems = dm->gameData.gem, gold = dm->gameData.gold;
  // Indices 19 and 20 straddle the edge of the grant: the former gains 100, the latter must stay
  // as it was.
  const int mat19 = dm->gameData.material[19], mat20 = dm->gameData.material[20];
  // The click is only queued here; the next step carries it out.
  ASSERT_TRUE(engine::DevOverlay::ClickNext("TESTALL"));
  Step();
  EXPECT_EQ(dm->gameData.gem, gems + 1000000);
  EXPECT_EQ(dm->gameData.gold, gold + 1000000);
  EXPECT_EQ(dm->gameData.Maxstageclear, 100);
  EXPECT_EQ(dm->gameData.material[19], mat19 + 100);
  EXPECT_EQ(dm->gameData.material[20], mat20);
  // Read back from the store rather than from memory, which proves that the button also saved.
  ClassRead<GameData> stored = PlayerPrefsPro2::GetClass<GameData>("gameData");
  ASSERT_TRUE(stored.ok) << stored.error;
  EXPECT_EQ(stored.value.Maxstageclear, 100) << "saved";

  ASSERT_TRUE(engine::DevOverlay::ClickNext("deletall"));
  Step();
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
}

TEST_F(PresentationTest, TableButtonsOnlyWriteToTheLog) {
  // Sets the language that the expected "EN-0" line reports.
  engine::PlayerPrefs::SetInt("Language", 0);
  // The leading :: is needed because, inside a test body, plain Test names the GoogleTest base
  // class.
  engine::GameObject::Create("Test")->AddComponent<::Test>();
  Step();
  ASSERT_EQ(Overlay().size(), 3u);
  engine::LogCapture log;
  // All three clicks are queued first and handled within one step.
  for (const char* b : {"ITEM NAME", "result", "Language"}) ASSERT_TRUE(engine::DevOverlay::ClickNext(b));
  Step();
  EXPECT_TRUE(log.Contains("Language EN-0"));
  EXPECT_TRUE(log.Contains("result"));
  EXPECT_TRUE(log.Contains("ITEM NAME"));
}

TEST_F(PresentationTest, BackgroundAndForegroundAreNoted) {
  engine::GameObject::Create("BackGroundManager")->AddComponent<BackGroundManager>();
  Step();
  // Capture starts after the first step, so start-up messages cannot upset the exact count of two.
  // No step follows the pause calls: the notes must be written during the calls themselves.
  engine::LogCapture log;
  engine::Engine::SetApplicationPaused(true);
  engine::Engine::SetApplicationPaused(false);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0], "go to Background");
  EXPECT_EQ(log.Lines()[1], "go to Foreground");
}

}  // namespace
