// Boots the real game headless on an empty data folder and steps it through the start-up
// chain, the second launch and the battle loading scene.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "app/common/GameSession.h"
#include "app/common/Script.h"
#include "core/DataManager.h"
#include "core/PlayerPrefsPro2.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Gives each test a data folder path of its own and a fixed device id and language. SetUp names
// the folder but leaves it absent, so a session begins with no stored record. The clock and device
// overrides outlive a test, which is why TearDown resets them.
class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> n{0};
    // The process id separates test programs running side by side, and the counter separates tests
    // within one process. A folder left by an earlier process with the same id is removed next.
    dir = std::filesystem::temp_directory_path() /
          ("korv-scenario-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(dir);
    engine::Debug::SetEchoToStderr(false);
    // The first-start test expects the player name CAFE0123ABCD, which is the last twelve
    // characters of this id in capitals. Changing the id means changing that expectation too.
    engine::Device::SetUniqueIdentifier("feedfacecafe0123abcd");
    engine::Device::SetSystemLanguage("English");
  }
  void TearDown() override {
    engine::Clock::UseSystem();
    engine::Device::ResetOverrides();
    std::error_code ec;
    // The error_code overload reports a failed delete through ec, so cleanup does not throw out of
    // TearDown.
    std::filesystem::remove_all(dir, ec);
  }
  // Gives the time of the first load of the named scene, or -1 if it was not loaded. Tests rely on
  // the negative value: "less than 0.0" means the scene was skipped, and a missing scene also
  // fails a lower bound such as 3.9.
  double TimeOfScene(const korv::GameSession& s, std::string_view name) {
    for (const korv::RunEvent& e : s.Events())
      if (e.kind == korv::RunEvent::Kind::Scene && e.text == name) return e.time;
    return -1.0;
  }
  std::filesystem::path dir;
};

TEST_F(ScenarioTest, FirstStartRunsFromTheSplashToTheLobbyAndMakesTheNewGame) {
  {
    // The inner block destroys this session before the second one opens the same folder, so what
    // the second finds must have come from disk.
    korv::GameSession s(dir.string());
    s.Boot();
    ASSERT_TRUE(s.RunUntilScene("3_Lobby", 30.0));
    const double consent = TimeOfScene(s, "GDPR_KORVALUNE");
    EXPECT_GE(consent, 3.9);
    EXPECT_LE(consent, 4.2);
    EXPECT_GT(TimeOfScene(s, "1_AD"), consent);
    EXPECT_GT(TimeOfScene(s, "2_DataUpdate"), TimeOfScene(s, "1_AD"));
    EXPECT_TRUE(s.Logged("NotFound : gameData Key"));
    EXPECT_TRUE(s.Logged("Data Create : 데이터 생성"));
    // Steps a little past the scene change before looking for the lobby's objects.
    s.Run(0.1);
    EXPECT_NE(engine::Find("UI Root/UI_NORMAL/BTN_PLAY"), nullptr) << "the lobby hub is up";
    EXPECT_TRUE(PlayerPrefsPro2::HasKey("gameData"));
    DataManager* dm = Singleton<DataManager>::Instance();
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(dm->gameData.PotionHave, 2);
    EXPECT_EQ(dm->gameData.playerName, "CAFE0123ABCD");
    s.Quit();
  }
  // The record is on disk, and the next launch loads it; consent was given, so the gate is passed by.
  {
    korv::GameSession s(dir.string());
    s.Boot();
    ASSERT_TRUE(s.RunUntilScene("1_AD", 10.0));
    EXPECT_LT(TimeOfScene(s, "GDPR_KORVALUNE"), 0.0);
    EXPECT_TRUE(s.Logged("Data Load : 기존데이터"));
    EXPECT_FALSE(s.Logged("Data Create"));
    s.Quit();
  }
}

TEST_F(ScenarioTest, GivenConsentTheSplashGoesStraightToTheFirstSplash) {
  korv::GameSession s(dir.string());
  s.Boot();
  // Set after Boot but before any stepping, so the consent is in place when the splash ends about
  // four seconds in.
  engine::PlayerPrefs::SetInt("GDPR_COUNTY_AGREE", 1);
  ASSERT_TRUE(s.RunUntilScene("1_AD", 10.0));
  const double t = TimeOfScene(s, "1_AD");
  EXPECT_GE(t, 3.9);
  EXPECT_LE(t, 4.2);
  EXPECT_LT(TimeOfScene(s, "GDPR_KORVALUNE"), 0.0);
}

TEST_F(ScenarioTest, BattleLoadingPicksTheBattleSceneOrFallsBackToTheLobby) {
  korv::GameSession s(dir.string());
  s.Boot();
  ASSERT_TRUE(s.RunUntilScene("3_Lobby", 30.0));
  // Stages go ten to a scene: 10 still gives 7_Game_01, 11 gives 7_Game_02 and 150 gives
  // 7_Game_15. The error flag separates two ways of ending in the lobby: mode 2 stage 51 gets
  // there without the "No battle scene" error, while stages 0 and 151 of mode 0, and mode 4, must
  // log it.
  const struct {
    int mode, stage;
    const char* scene;
    bool error;
  } cases[] = {{0, 1, "7_Game_01", false},      {0, 10, "7_Game_01", false},
               {0, 11, "7_Game_02", false},     {0, 150, "7_Game_15", false},
               {1, 3, "7_Game_BossRaid", false}, {2, 7, "7_Game_Golem", false},
               {2, 51, "3_Lobby", false},  // the golem scene refuses a stage past its last
               {3, 1, "7_Game_DeathKnight", false}, {0, 151, "3_Lobby", true},
               {0, 0, "3_Lobby", true},         {4, 1, "3_Lobby", true}};
  for (const auto& c : cases) {
    // Loading the lobby first keeps a case from starting in the battle scene of the one before.
    const std::string script = "pref MODE " + std::to_string(c.mode) + "\npref STAGE " +
                               std::to_string(c.stage) + "\nload 3_Lobby\nload 8_Loading_togame\n" +
                               "wait 1.1\nexpect scene " + c.scene + "\n";
    // Created anew for each case, so an error logged by one case is not counted for the next.
    engine::LogCapture log;
    EXPECT_EQ(korv::RunScript(s, script).exitCode, 0) << c.mode << "/" << c.stage;
    EXPECT_EQ(log.ContainsError("No battle scene"), c.error) << c.mode << "/" << c.stage;
  }
}

TEST_F(ScenarioTest, ScriptStepsExpectationsAndDump) {
  korv::GameSession s(dir.string());
  s.Boot();
  korv::ScriptResult r = korv::RunScript(s, R"(# a comment
seed 7
now 2026-12-27T10:00:00
pref CAM_VIEW 0.5
pref NOTICE1 "hello there"
pref SHOP 3
wait 4.1
expect scene GDPR_KORVALUNE
expect log 페이드아웃 끝.
pause
wait 600
resume
dump save
quit
load 3_Lobby
)");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.quit);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("CAM_VIEW"), 0.5f);
  EXPECT_EQ(engine::PlayerPrefs::GetString("NOTICE1"), "hello there");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SHOP"), 3);
  // Ten minutes in the background moved the clock but no frame ran.
  EXPECT_NEAR(s.Time(), 4.1, 0.02);
  // 10:00:00 plus 600 s paused and 4.1 s played is 10:10:04; the first 16 characters stop at the
  // minute.
  EXPECT_EQ(engine::FormatIso(engine::Clock::Now()).substr(0, 16), "2026-12-27T10:10");
  // Ends up at the last output event. It points into the session's own list, so it is used before
  // the scripts below add more events.
  const korv::RunEvent* dump = nullptr;
  for (const auto& e : s.Events())
    if (e.kind == korv::RunEvent::Kind::Output) dump = &e;
  ASSERT_NE(dump, nullptr);
  EXPECT_EQ(nlohmann::json::parse(dump->text).size(), 211u);
  EXPECT_NE(engine::SceneManager::ActiveSceneName(), "3_Lobby");  // nothing after quit runs

  const struct {
    const char* script;
    const char* message;
  } failing[] = {{"expect scene 3_Lobby\n", "expected scene 3_Lobby"},
                 {"expect log nothing like this\n", "expected a log line"},
                 {"load NoSuchScene\n", "no scene named"},
                 {"wait soon\n", "wait needs"},
                 {"jump 3\n", "unknown command"},
                 {"now yesterday\n", "now needs"}};
  for (const auto& f : failing) {
    // Marks where this script's events begin, so a failure reported by an earlier case cannot
    // satisfy the check.
    const std::size_t before = s.Events().size();
    // The leading wait puts the faulty command on the second line, which proves that the message
    // carries the right line number.
    EXPECT_EQ(korv::RunScript(s, std::string("wait 0.1\n") + f.script).exitCode, 1) << f.script;
    bool reported = false;
    for (std::size_t i = before; i < s.Events().size(); ++i)
      reported |= s.Events()[i].kind == korv::RunEvent::Kind::Fail &&
                  s.Events()[i].text.find(f.message) != std::string::npos &&
                  s.Events()[i].text.find("line 2") != std::string::npos;
    EXPECT_TRUE(reported) << f.script;
  }
}

}  // namespace
