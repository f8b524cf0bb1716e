// A writer killed at any moment leaves a record that reads: the one before or a newer one.
#include <errno.h>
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
// The writer tells the test on this descriptor that its first record is on disk. High, so it
// is never one the child's runtime opens for itself.
constexpr int kReadyFd = 100;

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
      ASSERT_TRUE(engine::PlayerPrefs::Flush());
      ASSERT_EQ(::write(kReadyFd, "w", 1), 1);
      ::close(kReadyFd);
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
    int ready[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);  // only the copy made for the child stays open in it
    char filter[] = "--gtest_filter=SaveKillChild.DISABLED_Loop";
    char disabled[] = "--gtest_also_run_disabled_tests";
    char* argv[] = {const_cast<char*>(exe.c_str()), filter, disabled, nullptr};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, ready[1], kReadyFd);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    ASSERT_EQ(spawned, 0);

    // However slow the machine, the kill comes only after the writer's first stored record.
    char byte = 0;
    ssize_t got;
    do got = ::read(ready[0], &byte, 1); while (got < 0 && errno == EINTR);
    ::close(ready[0]);
    ASSERT_EQ(got, 1) << "the writer ended before storing a record";
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    engine::PlayerPrefs::Open(dir.str());
    ClassRead<GameData> r = PlayerPrefsPro2::GetClass<GameData>("gameData");
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(IsWhole(r.value)) << "gold " << r.value.gold;
    EXPECT_GT(static_cast<int>(r.value.gold), lastSeen);  // the round's first record at least
    lastSeen = static_cast<int>(r.value.gold);
  }
  ::unsetenv(kDirVariable);
}

}  // namespace
