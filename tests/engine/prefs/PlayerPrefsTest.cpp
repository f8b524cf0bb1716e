#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteAll(const fs::path& p, std::string_view text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("korv-prefs-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    Debug::SetEchoToStderr(false);
  }
  void TearDown() override {
    PlayerPrefs::Close();
    fs::remove_all(dir_);
    Debug::SetEchoToStderr(true);
  }
  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
  }
  fs::path dir_;
};

// A key the save entry looks like: digest bytes read as text, NUL and U+FFFD included.
const std::string kBinaryKey = std::string(">@\xEF\xBF\xBDOeK]\xEF\xBF\xBD\x13TI\0\xEF\xBF\xBDS", 17);
const std::string kInvalidUtf8 = std::string("\xC3\x28\xFF\0\x80 tail", 9);

}  // namespace

TEST_F(PlayerPrefsTest, ValuesOfEveryKindRoundTripThroughTheFile) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
  EXPECT_TRUE(fs::is_directory(dir_));
  EXPECT_EQ(PlayerPrefs::Folder(), dir_.string());
  const std::string big(110 * 1024, 'Q');
  PlayerPrefs::SetInt("STAGE", 3);
  PlayerPrefs::SetInt("MIN", INT32_MIN);
  PlayerPrefs::SetFloat("potion_float", 0.35f);
  PlayerPrefs::SetFloat("tiny", 1.17549435e-38f);
  PlayerPrefs::SetFloat("nan", std::nanf(""));
  PlayerPrefs::SetFloat("inf", -INFINITY);
  PlayerPrefs::SetString("TIME_SAVE", "12/27/2026 10:00:00");
  PlayerPrefs::SetString("empty", "");
  PlayerPrefs::SetString(kBinaryKey, big);
  PlayerPrefs::SetString(kInvalidUtf8, kInvalidUtf8);
  PlayerPrefs::SetString("\xED\x95\x9C", std::string("nul\0inside", 10));
  PlayerPrefs::Save();
  PlayerPrefs::Flush();
  Reopen();

  EXPECT_EQ(PlayerPrefs::GetInt("STAGE"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("MIN"), INT32_MIN);
  EXPECT_EQ(PlayerPrefs::GetFloat("potion_float"), 0.35f);
  EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 1.17549435e-38f);
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
  EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -INFINITY);
  EXPECT_EQ(PlayerPrefs::GetString("TIME_SAVE"), "12/27/2026 10:00:00");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("empty", "def"), "");
  EXPECT_EQ(PlayerPrefs::GetString(kBinaryKey), big);
  EXPECT_EQ(PlayerPrefs::GetString(kInvalidUtf8), kInvalidUtf8);
  EXPECT_EQ(PlayerPrefs::GetString("\xED\x95\x9C"), std::string("nul\0inside", 10));
  // The key with a NUL is its own key, not its prefix.
  EXPECT_FALSE(PlayerPrefs::HasKey(kBinaryKey.substr(0, kBinaryKey.find('\0'))));

  // Any JSON tool reads the file; NUL is escaped, not written raw.
  const std::string text = ReadAll(dir_ / "prefs.json");
  EXPECT_EQ(text.find('\0'), std::string::npos);
  EXPECT_NE(text.find("\\u0000"), std::string::npos);
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  ASSERT_FALSE(doc.is_discarded());
  bool sawStage = false;
  for (const auto& e : doc["entries"])
    if (e.value("key", "") == "STAGE") sawStage = e["int"] == 3;
  EXPECT_TRUE(sawStage);
}

TEST_F(PlayerPrefsTest, OneValuePerKeyAndWrongTypesReadAsDefault) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
  PlayerPrefs::SetInt("k", 5);
  PlayerPrefs::SetString("k", "five");
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "five");
  PlayerPrefs::SetFloat("k", 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetFloat("k"), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
  EXPECT_EQ(PlayerPrefs::Keys(), std::vector<std::string>{"k"});

  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::DeleteKey("k");
  PlayerPrefs::DeleteKey("never there");
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::DeleteAll();
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
  PlayerPrefs::Save();
  Reopen();
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
}

TEST_F(PlayerPrefsTest, SaveWritesTheSnapshotOfItsCallAndKeepsThePreviousCopy) {
  auto fileInts = [](const fs::path& p) {
    const auto doc = nlohmann::json::parse(ReadAll(p));
    std::map<std::string, int> m;
    for (const auto& e : doc["entries"]) m[e["key"]] = e["int"];
    return m;
  };
  ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
  PlayerPrefs::SetInt("v", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("v", 2);  // after the Save call: memory only
  EXPECT_EQ(PlayerPrefs::GetInt("v"), 2);
  PlayerPrefs::Flush();
  EXPECT_EQ(fileInts(dir_ / "prefs.json"), (std::map<std::string, int>{{"v", 1}}));

  // Many saves in a row: the newest is what ends up on disk, the one before it in .bak.
  for (int i = 10; i < 60; ++i) {
    PlayerPrefs::SetInt("w", i);
    PlayerPrefs::Save();
  }
  PlayerPrefs::Flush();
  EXPECT_EQ(fileInts(dir_ / "prefs.json"), (std::map<std::string, int>{{"v", 2}, {"w", 59}}));
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::Save();
  PlayerPrefs::Flush();
  EXPECT_EQ(fileInts(dir_ / "prefs.json.bak"), (std::map<std::string, int>{{"v", 2}, {"w", 59}}));
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("w"), 59);
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
}

TEST_F(PlayerPrefsTest, DamagedFilesFallBackWithoutLosingAnything) {
  struct Case {
    const char* name;
    std::optional<std::string> main, bak;
    int expected;  // -1: empty store
    const char* log;
  };
  const std::string good1 = R"({"version":1,"entries":[{"key":"v","int":1}]})";
  const std::string good2 = R"({"version":1,"entries":[{"key":"v","int":2}]})";
  const std::vector<Case> cases = {
      {"truncated main", good2.substr(0, 20), good1, 1, "prefs.json is damaged"},
      {"empty main", std::string(), good1, 1, "prefs.json is damaged"},
      {"wrong shape", std::string("[1,2,3]"), good1, 1, "prefs.json is damaged"},
      {"main missing", std::nullopt, good1, 1, "loaded prefs.json.bak"},
      {"both damaged", std::string("{"), std::string("}"), -1, "damaged too"},
      {"good main", good2, std::string("junk"), 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::Close();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (c.main) WriteAll(dir_ / "prefs.json", *c.main);
    if (c.bak) WriteAll(dir_ / "prefs.json.bak", *c.bak);
    LogCapture cap;
    ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
    EXPECT_EQ(PlayerPrefs::GetInt("v", -1), c.expected);
    if (*c.log) {
      EXPECT_TRUE(cap.Contains(c.log));
    }
    if (c.main && c.expected != 2) {
      // The damaged text is kept aside, never overwritten by the next save.
      EXPECT_EQ(ReadAll(dir_ / "prefs.json.damaged"), *c.main);
    }
    PlayerPrefs::SetInt("v", 5);
    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 5);
  }
}

TEST_F(PlayerPrefsTest, BadEntriesAreSkippedAndTheRestLoads) {
  fs::create_directories(dir_);
  WriteAll(dir_ / "prefs.json", R"({"version":1,"entries":[
      {"key":"ok","int":1}, 5, {"int":2}, {"key":"big","int":99999999999},
      {"key":"f","float":"weird"}, {"key_b64":"!!!","string":"x"}, {"key":"s","string_b64":"aGk="}]})");
  LogCapture cap;
  ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
  EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"ok", "s"}));
  EXPECT_EQ(PlayerPrefs::GetString("s"), "hi");
  EXPECT_TRUE(cap.ContainsError("skipped 5"));
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeMadeKeepsTheStoreInMemory) {
  fs::create_directories(dir_);
  WriteAll(dir_ / "file", "x");
  LogCapture cap;
  EXPECT_FALSE(PlayerPrefs::Open((dir_ / "file" / "sub").string()));
  EXPECT_TRUE(cap.ContainsError("cannot create"));
  PlayerPrefs::SetInt("k", 1);
  PlayerPrefs::Save();
  PlayerPrefs::Flush();
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
}

// Numbers a value's type cannot hold are damage, not values: skipped rather than wrapped.
TEST_F(PlayerPrefsTest, NumbersOutsideTheirTypeAreSkipped) {
  fs::create_directories(dir_);
  WriteAll(dir_ / "prefs.json", R"({"version":1,"entries":[
      {"key":"ok","int":-7}, {"key":"huge","int":18446744073709551615},
      {"key":"wide","int":9223372036854775808}, {"key":"far","float":1e300},
      {"key":"low","float":-1e300}, {"key":"fine","float":0.25}]})");
  LogCapture cap;
  ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
  EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"fine", "ok"}));
  EXPECT_EQ(PlayerPrefs::GetInt("ok"), -7);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("fine"), 0.25f);
  EXPECT_TRUE(cap.ContainsError("skipped 4"));
}

// The writer thread never talks to the log itself: log receivers (the runner's event list,
// captures in tests) are not made for other threads. Its failures reach the log on the
// thread that saves or flushes, and the next good write stores everything.
TEST_F(PlayerPrefsTest, AFailedBackgroundWriteIsLoggedOnTheSavingThread) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
  fs::create_directories(dir_ / "prefs.json.tmp");  // the temporary file cannot be made
  const std::thread::id self = std::this_thread::get_id();
  std::vector<std::thread::id> threads;
  std::mutex m;
  const int sink = Debug::AddSink([&](LogLevel, const std::string&) {
    std::lock_guard lock(m);
    threads.push_back(std::this_thread::get_id());
  });
  LogCapture cap;
  PlayerPrefs::SetInt("kept", 3);
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::Flush());  // the caller learns the store is not on disk
  Debug::RemoveSink(sink);
  EXPECT_TRUE(cap.ContainsError("cannot create"));
  ASSERT_FALSE(threads.empty());
  for (const std::thread::id& t : threads) EXPECT_EQ(t, self);

  fs::remove_all(dir_ / "prefs.json.tmp");
  PlayerPrefs::Save();
  EXPECT_TRUE(PlayerPrefs::Flush());
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 3);
}

// A process killed at any moment leaves a store that loads with one whole version.
TEST_F(PlayerPrefsTest, KillAtAnyMomentLeavesAWholeVersion) {
  auto writeVersion = [](int n) {
    PlayerPrefs::SetInt("n", n);
    for (int k = 0; k < 5; ++k) PlayerPrefs::SetString("k" + std::to_string(k), "v" + std::to_string(n));
    PlayerPrefs::SetString("big", std::string(20000 + n % 500, static_cast<char>('a' + n % 26)));
  };
  ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
  writeVersion(0);
  PlayerPrefs::Save();
  PlayerPrefs::Close();  // no writer thread may be running across fork()

  std::mt19937 rng(12345);
  int last = 0;
  for (int round = 0; round < 30; ++round) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Debug::SetEchoToStderr(false);
      PlayerPrefs::Open(dir_.string());
      for (int n = PlayerPrefs::GetInt("n") + 1; n < 10'000'000; ++n) {
        writeVersion(n);
        PlayerPrefs::Save();
        if (n % 7 == 0) PlayerPrefs::Flush();
      }
      _exit(0);
    }
    usleep(2000 + rng() % 25000);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
    const int n = PlayerPrefs::GetInt("n", -1);
    ASSERT_GE(n, last) << "round " << round;
    for (int k = 0; k < 5; ++k) ASSERT_EQ(PlayerPrefs::GetString("k" + std::to_string(k)), "v" + std::to_string(n));
    ASSERT_EQ(PlayerPrefs::GetString("big"), std::string(20000 + n % 500, static_cast<char>('a' + n % 26)));
    ASSERT_FALSE(fs::exists(dir_ / "prefs.json.damaged")) << "round " << round;
    last = n;
    PlayerPrefs::Close();
  }
  EXPECT_GT(last, 0);  // the children did get to write
}
