// The session around the engine's frame: network completions polled each frame and dropped
// on quit, the game's own quit honoured at the end of its frame, preferences on disk at pause
// and quit.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/net/Worker.h"
#include "engine/prefs/PlayerPrefs.h"
#include "scenes/UiBuild.h"
#include "tests/scenario/ScenarioSession.h"

namespace {

// A button that quits the game, as a settings screen's would.
class QuitButtonTarget : public engine::Component {
 public:
  void quitgame() {
    engine::PlayerPrefs::SetInt("LAST_WORDS", 42);
    engine::Device::Quit();
  }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable t{{"quitgame", &QuitButtonTarget::quitgame}};
    return t;
  }
};

std::string PrefsFile(const std::filesystem::path& dir) {
  std::ifstream in(dir / "prefs.json", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class SessionLoopTest : public scenario::SessionTest {};

TEST_F(SessionLoopTest, WorkerCompletionsArriveInAFrameAndAreDroppedOnQuit) {
  int completed = 0;
  engine::Worker::Run([] { return 7; }, [&](const int& v) { completed += v; });
  // Completion needs the worker thread to have finished; frames poll until it has, however
  // long a loaded machine takes to run it (the limit only stops a hang).
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (completed == 0 && std::chrono::steady_clock::now() < giveUp) {
    session->Step();
    std::this_thread::yield();
  }
  EXPECT_EQ(completed, 7);

  engine::Worker::Run([] { return 1; }, [&](const int& v) { completed += v; });
  session->Quit();
  EXPECT_EQ(engine::Worker::Pending(), 0);
  engine::Worker::Poll();
  EXPECT_EQ(completed, 7);  // nobody is left to take a late completion
}

TEST_F(SessionLoopTest, TheGamesQuitEndsTheRunAtTheEndOfItsFrameWithThePreferencesStored) {
  engine::SceneManager::Register("Test_Quit", [] {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->AddComponent<QuitButtonTarget>();
    MakeButton(MakeUIRoot(), "BTN_QUIT", 200.0f, 80.0f, {0.0f, 0.0f}, target, "quitgame");
  });
  ASSERT_EQ(Run("load Test_Quit\n"), 0);
  const double t = session->Time();
  korv::ScriptResult r = korv::RunScript(*session, "click UI Root/BTN_QUIT\nwait 5\nexpect scene nothing\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.quit);
  EXPECT_TRUE(session->Done());
  EXPECT_TRUE(session->QuitRequested());
  EXPECT_NEAR(session->Time() - t, korv::GameSession::kFixedStep, 1e-6);  // no frame after the quit
  session->Step();
  EXPECT_NEAR(session->Time() - t, korv::GameSession::kFixedStep, 1e-6);
  session.reset();

  // A new run reads what the last frame stored.
  korv::GameSession next(dir.string());
  next.Boot();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LAST_WORDS"), 42);
  EXPECT_FALSE(next.QuitRequested());
}

TEST_F(SessionLoopTest, PauseStoresThePreferencesAndStopsFramesButNotTheFixedClock) {
  ASSERT_EQ(Run("now 2026-12-27T10:00:00\nwait 0.1\n"), 0);
  const std::string before = PrefsFile(dir);
  engine::PlayerPrefs::SetString("PAUSE_MARK", "written at pause");
  session->Pause();
  const std::string after = PrefsFile(dir);
  EXPECT_NE(after, before);
  EXPECT_NE(after.find("PAUSE_MARK"), std::string::npos);
  const double t = session->Time();
  const engine::DateTime clock = engine::Clock::Now();
  for (int i = 0; i < 60; ++i) session->Step();
  EXPECT_EQ(session->Time(), t);
  EXPECT_NEAR(engine::SecondsBetween(clock, engine::Clock::Now()), 1.0, 1e-3);
  session->Resume();
  ASSERT_EQ(Run("wait 0.1\n"), 0);
  EXPECT_GT(session->Time(), t);
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The run's log lines go to a file in the data folder, stamped with game time; a new run
// keeps the one before it, and lines logged after the quit are not the run's.
TEST_F(SessionLoopTest, TheLogFileInTheDataFolderHoldsTheRunsLines) {
  ASSERT_EQ(Run("wait 0.5\n"), 0);
  engine::Debug::Log("first run marker");
  const std::string text = ReadFile(dir / "korvalune.log");
  EXPECT_NE(text.find("first run marker"), std::string::npos);
  EXPECT_NE(text.find("[    0.500] first run marker"), std::string::npos);
  session.reset();
  engine::Debug::Log("said after the quit");
  EXPECT_EQ(ReadFile(dir / "korvalune.log").find("said after the quit"), std::string::npos);

  // A damaged store is reported by the next run itself, in its events and its file.
  {
    std::ofstream out(dir / "prefs.json", std::ios::binary | std::ios::trunc);
    out << "{ not json";
  }
  korv::GameSession next(dir.string());
  next.Boot();
  EXPECT_TRUE(next.Logged("prefs.json is damaged"));
  const std::string second = ReadFile(dir / "korvalune.log");
  EXPECT_NE(second.find("prefs.json is damaged"), std::string::npos);
  EXPECT_EQ(second.find("first run marker"), std::string::npos);
  EXPECT_NE(ReadFile(dir / "korvalune-prev.log").find("first run marker"), std::string::npos);
}

// Seconds that are not a finite number never turn into a frame count.
TEST_F(SessionLoopTest, WaitsThatAreNotFiniteFailTheRunWithoutStepping) {
  for (const char* line : {"wait nan", "wait inf", "wait -inf", "wait 1e300", "hold BTN_ATTACK inf",
                           "hold BTN_ATTACK nan", "hold BTN_ATTACK 1e300"}) {
    const double t = session->Time();
    EXPECT_EQ(Run(std::string(line) + "\n"), 1) << line;
    EXPECT_EQ(session->Time(), t) << line;
  }
  const double t = session->Time();
  session->Run(std::numeric_limits<double>::quiet_NaN());
  session->Run(std::numeric_limits<double>::infinity());
  EXPECT_EQ(session->Time(), t);
}

}  // namespace
