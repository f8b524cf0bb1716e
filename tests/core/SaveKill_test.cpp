// A writer killed at any moment leaves a record that reads: the one before or a newer one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/DataManager.h"
#include "core/PlayerPrefsPro2.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/core/SaveTestSupport.h"

extern char** environ;

namespace {

constexpr const char* kDirVariable = "KORV_SAVE_KILL_DIR";

// Every record the writer stores can be checked for being whole.
GameData RecordNumber(int i) {
  GameData d;
  ApplyNewGameValues(d);
  d.gold = i;
  d.playerLevel = i % 50;
  for (std::size_t k = 0; k < d.material.size(); ++k) d.material[k] = i + static_cast<int>(k);
  d.playerName = "WRITER" + std::to_string(i);
  return d;
}

bool IsWhole(const GameData& d) {
  const int i = static_cast<int>(d.gold);
  return d == RecordNumber(i);
}

// The writer: keeps storing newer records until it is killed.
TEST(SaveKillChild, DISABLED_Loop) {
  const char* dir = std::getenv(kDirVariable);
  ASSERT_NE(dir, nullptr);
  engine::Debug::SetEchoToStderr(false);
  engine::PlayerPrefs::Open(dir);
  PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
  int i = 0;
  if (ClassRead<GameData> r = PlayerPrefsPro2::GetClass<GameData>("gameData"); r.ok)
    i = static_cast<int>(r.value.gold);
  bool announced = false;
  for (;;) {
    PlayerPrefsPro2::SetClass("gameData", RecordNumber(++i));
    engine::PlayerPrefs::Save();
    if (i % 7 == 0) engine::PlayerPrefs::Flush();
    if (!announced) {
      engine::PlayerPrefs::Flush();
      std::FILE* f = std::fopen((std::string(dir) + "/writer-started").c_str(), "w");
      if (f) std::fclose(f);
      announced = true;
    }
  }
}

TEST(SaveKill, KilledWriterLeavesAWholeRecord) {
  savetest::TempDir dir;
  engine::Debug::SetEchoToStderr(false);
  PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
  engine::PlayerPrefs::Open(dir.str());
  PlayerPrefsPro2::SetClass("gameData", RecordNumber(0));
  engine::PlayerPrefs::Save();
  engine::PlayerPrefs::Close();

  std::mt19937 rng(12345);
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  ::setenv(kDirVariable, dir.str().c_str(), 1);
  int lastSeen = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::filesystem::path started = dir.path() / "writer-started";
    std::filesystem::remove(started);
    char filter[] = "--gtest_filter=SaveKillChild.DISABLED_Loop";
    char disabled[] = "--gtest_also_run_disabled_tests";
    char* argv[] = {const_cast<char*>(exe.c_str()), filter, disabled, nullptr};
    posix_spawn_file_actions_t quiet;
    ::posix_spawn_file_actions_init(&quiet);
    ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&quiet);
    ASSERT_EQ(spawned, 0);

    for (int waited = 0; !std::filesystem::exists(started) && waited < 3000; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    engine::PlayerPrefs::Open(dir.str());
    ClassRead<GameData> r = PlayerPrefsPro2::GetClass<GameData>("gameData");
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(IsWhole(r.value)) << "gold " << r.value.gold;
    EXPECT_GE(static_cast<int>(r.value.gold), lastSeen);
    lastSeen = static_cast<int>(r.value.gold);
  }
  ::unsetenv(kDirVariable);
  EXPECT_GT(lastSeen, 0);
}

}  // namespace
