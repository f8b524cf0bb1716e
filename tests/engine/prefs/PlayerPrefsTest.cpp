#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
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
      {"good main", good2, std::string("junk"), 2, "prefs.json.bak is damaged"},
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
    ASSERT_TRUE(PlayerPrefs::Flush());
    // The copy that was loaded stays the previous copy through the first write: until that
    // write is in, it is the only readable version.
    if (c.expected == 1) {
      EXPECT_EQ(ReadAll(dir_ / "prefs.json.bak"), good1);
    }
    // A damaged previous copy beside a good file is kept, not replaced unseen.
    if (c.expected == 2) {
      EXPECT_EQ(ReadAll(dir_ / "prefs.json.bak.damaged"), "junk");
    }
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 5);
    if (c.expected == -1) {
      // A damaged previous copy is kept too; the writes after it never remove it.
      EXPECT_EQ(ReadAll(dir_ / "prefs.json.bak.damaged"), *c.bak);
    }
  }
}

// Damage met again on a later launch is kept beside the earlier copy, not over it.
TEST_F(PlayerPrefsTest, EveryDamagedCopyIsKept) {
  fs::create_directories(dir_);
  for (const char* text : {"{first", "{second"}) {
    PlayerPrefs::Close();
    WriteAll(dir_ / "prefs.json", text);
    WriteAll(dir_ / "prefs.json.bak", std::string(text) + " bak");
    ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
    PlayerPrefs::SetInt("v", 1);
    PlayerPrefs::Save();
    ASSERT_TRUE(PlayerPrefs::Flush());
  }
  EXPECT_EQ(ReadAll(dir_ / "prefs.json.damaged"), "{first");
  EXPECT_EQ(ReadAll(dir_ / "prefs.json.damaged-2"), "{second");
  EXPECT_EQ(ReadAll(dir_ / "prefs.json.bak.damaged"), "{first bak");
  EXPECT_EQ(ReadAll(dir_ / "prefs.json.bak.damaged-2"), "{second bak");
}

// Whatever sits at the old fixed temporary name, a link included, is never written through:
// the temporary file is made new under a name of its own.
TEST_F(PlayerPrefsTest, ALinkAtTheTemporaryNameIsNeverFollowed) {
  fs::create_directories(dir_);
  const fs::path target = dir_ / "precious.txt";
  WriteAll(target, "keep me");
  fs::create_symlink(target, dir_ / "prefs.json.tmp");
  ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
  PlayerPrefs::SetString("k", std::string(5000, 'x'));
  PlayerPrefs::Save();
  ASSERT_TRUE(PlayerPrefs::Flush());
  EXPECT_EQ(ReadAll(target), "keep me");
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetString("k"), std::string(5000, 'x'));
  // Leftover temporary files of a killed writer stay until a newer version is on disk, then
  // go; links stay untouched.
  WriteAll(dir_ / "prefs.json.tmp-stale1", "half");
  fs::create_symlink(target, dir_ / "prefs.json.tmp-link22");
  Reopen();
  EXPECT_TRUE(fs::exists(dir_ / "prefs.json.tmp-stale1"));
  PlayerPrefs::Save();
  ASSERT_TRUE(PlayerPrefs::Flush());
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp-stale1"));
  EXPECT_EQ(ReadAll(target), "keep me");
}

// A FIFO, a device or a huge file in place of the store is reported and set aside, at once:
// nothing blocks, nothing is read whole.
TEST_F(PlayerPrefsTest, OnlyARegularFileOfSaneSizeIsRead) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* log;
  };
  const std::string good = R"({"version":1,"entries":[{"key":"v","int":7}]})";
  const std::vector<Case> cases = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
      {"folder", [](const fs::path& p) { fs::create_directories(p); }, "not a regular file"},
      {"huge", [](const fs::path& p) { std::ofstream(p).close(); fs::resize_file(p, 40u << 20); }, "bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::Close();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(dir_ / "prefs.json");
    WriteAll(dir_ / "prefs.json.bak", good);
    LogCapture cap;
    ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 7);
    EXPECT_TRUE(cap.ContainsError(c.log));
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir_ / "prefs.json.damaged")));
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::Flush());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "prefs.json")));
  }
}

// One writing process per data folder; a reader needs no lock and changes nothing.
TEST_F(PlayerPrefsTest, ASecondProcessCannotOpenTheFolderForWriting) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
  PlayerPrefs::SetInt("v", 1);
  PlayerPrefs::Save();
  ASSERT_TRUE(PlayerPrefs::Flush());
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));  // no writer thread yet: safe to fork

  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    Debug::SetEchoToStderr(false);
    int code = 0;
    LogCapture cap;
    if (PlayerPrefs::Open(dir_.string())) code |= 1;
    if (PlayerPrefs::LastOpenStatus() != PlayerPrefs::OpenStatus::InUse) code |= 2;
    if (!cap.ContainsError("in use by another process (pid " + std::to_string(getppid()) + ")")) code |= 4;
    if (!PlayerPrefs::Open(dir_.string(), PlayerPrefs::Access::ReadOnly)) code |= 8;
    if (PlayerPrefs::GetInt("v") != 1) code |= 16;
    PlayerPrefs::SetInt("v", 2);
    PlayerPrefs::Save();  // read-only: nothing is written
    PlayerPrefs::Flush();
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("v"), 1);

  // Once the first one closes, the folder is free again.
  PlayerPrefs::Close();
  const pid_t second = fork();
  ASSERT_GE(second, 0);
  if (second == 0) _exit(PlayerPrefs::Open(dir_.string()) ? 0 : 1);
  ASSERT_EQ(waitpid(second, &status, 0), second);
  EXPECT_EQ(WEXITSTATUS(status), 0);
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
  PlayerPrefs::Save();
  ASSERT_TRUE(PlayerPrefs::Flush());
  // A folder where the previous copy stands cannot be replaced: every write fails.
  fs::create_directories(dir_ / "prefs.json.bak" / "in-the-way");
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
  EXPECT_TRUE(PlayerPrefs::WriteFailing());
  Debug::RemoveSink(sink);
  EXPECT_TRUE(cap.ContainsError("cannot keep the previous copy"));
  ASSERT_FALSE(threads.empty());
  for (const std::thread::id& t : threads) EXPECT_EQ(t, self);
  // The failed write left no temporary file behind.
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().rfind("prefs.json.tmp", 0), std::string::npos) << e.path();

  fs::remove_all(dir_ / "prefs.json.bak");
  PlayerPrefs::Save();
  EXPECT_TRUE(PlayerPrefs::Flush());
  EXPECT_FALSE(PlayerPrefs::WriteFailing());
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 3);
}

// A process killed at any moment leaves a store that loads with one whole version. The child
// says through a pipe when its first version is on disk; only then is it killed, after a
// random pause, so how fast the machine is never decides whether the test can pass.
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
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(ready[0]);
      Debug::SetEchoToStderr(false);
      if (!PlayerPrefs::Open(dir_.string())) _exit(3);
      bool told = false;
      for (int n = PlayerPrefs::GetInt("n") + 1; n < 10'000'000; ++n) {
        writeVersion(n);
        PlayerPrefs::Save();
        if (!told) {
          if (!PlayerPrefs::Flush()) _exit(4);
          (void)!write(ready[1], "w", 1);
          told = true;
        } else if (n % 7 == 0) {
          PlayerPrefs::Flush();
        }
      }
      _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    ssize_t got;
    do got = read(ready[0], &byte, 1); while (got < 0 && errno == EINTR);
    close(ready[0]);
    ASSERT_EQ(got, 1) << "round " << round << ": the writer ended before storing a version";
    usleep(rng() % 20000);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
    const int n = PlayerPrefs::GetInt("n", -1);
    ASSERT_GT(n, last) << "round " << round;  // the child's first version at least
    for (int k = 0; k < 5; ++k) ASSERT_EQ(PlayerPrefs::GetString("k" + std::to_string(k)), "v" + std::to_string(n));
    ASSERT_EQ(PlayerPrefs::GetString("big"), std::string(20000 + n % 500, static_cast<char>('a' + n % 26)));
    ASSERT_FALSE(fs::exists(dir_ / "prefs.json.damaged")) << "round " << round;
    last = n;
    PlayerPrefs::Close();
  }
}

// A write stopped before its rename may have left the only whole version: when neither store
// file reads it is loaded, and it stays on disk until a newer version is.
TEST_F(PlayerPrefsTest, ALeftOverTemporaryFileIsACandidate) {
  fs::create_directories(dir_);
  WriteAll(dir_ / "prefs.json.tmp-Ab12Cd", R"({"version":1,"entries":[{"key":"gold","int":4242}]})");
  WriteAll(dir_ / "prefs.json.bak", "{damaged");
  LogCapture cap;
  ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 4242);
  EXPECT_EQ(PlayerPrefs::LoadedFrom(), PlayerPrefs::Source::Temporary);
  EXPECT_TRUE(cap.ContainsError("prefs.json.tmp-Ab12Cd"));
  Reopen();  // not written yet: still there, still loaded
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 4242);
  PlayerPrefs::Save();
  ASSERT_TRUE(PlayerPrefs::Flush());
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp-Ab12Cd"));
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 4242);
  EXPECT_EQ(PlayerPrefs::LoadedFrom(), PlayerPrefs::Source::Main);
}

// A file that still parses but lost or garbled entries says so, with the raw text of each
// garbled entry; and a file known to be damaged never becomes the previous copy.
TEST_F(PlayerPrefsTest, DamageInsideAValidFileIsReported) {
  const std::string bak = R"({"version":1,"count":2,"entries":[{"key":"a","int":1},{"key":"rec","string":"OLD"}]})";
  const struct {
    const char* name;
    std::string main;
    bool unreadable, missing;
  } cases[] = {
      {"a value's type renamed", R"({"version":1,"count":2,"entries":[{"key":"a","int":1},{"key":"rec","strinn":"NEW"}]})", true, false},
      {"a key's name renamed", R"({"version":1,"count":2,"entries":[{"key":"a","int":1},{"cey":"rec","string":"NEW"}]})", true, false},
      {"an entry gone", R"({"version":1,"count":2,"entries":[{"key":"a","int":1}]})", false, true},
      {"sound", R"({"version":1,"count":2,"entries":[{"key":"a","int":1},{"key":"rec","string":"NEW"}]})", false, false},
      {"written before the count", R"({"version":1,"entries":[{"key":"a","int":1}]})", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::Close();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteAll(dir_ / "prefs.json", c.main);
    WriteAll(dir_ / "prefs.json.bak", bak);
    ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    const std::vector<std::string> raw = PlayerPrefs::UnreadableEntries();
    EXPECT_EQ(!raw.empty(), c.unreadable);
    if (!raw.empty()) {
      EXPECT_NE(raw[0].find("NEW"), std::string::npos) << raw[0];
    }
    EXPECT_EQ(PlayerPrefs::EntriesMissing(), c.missing);
    EXPECT_EQ(PlayerPrefs::PreviousCopyString("rec"), "OLD");
    // A damaged file never becomes the previous copy by itself; a sound one does.
    PlayerPrefs::Save();
    ASSERT_TRUE(PlayerPrefs::Flush());
    EXPECT_EQ(ReadAll(dir_ / "prefs.json.bak") == bak, c.unreadable || c.missing);
  }
  // The caller found the file damaged: the next write keeps it aside and leaves the previous
  // copy alone; the write after that moves the previous copy on as usual.
  WriteAll(dir_ / "prefs.json", cases[4].main);
  WriteAll(dir_ / "prefs.json.bak", bak);
  Reopen();
  PlayerPrefs::KeepPreviousCopy();
  PlayerPrefs::Save();
  PlayerPrefs::SetString("rec", "MENDED");
  PlayerPrefs::Save();
  PlayerPrefs::ReleasePreviousCopy();  // once the writes so far are in
  ASSERT_TRUE(PlayerPrefs::Flush());
  EXPECT_EQ(ReadAll(dir_ / "prefs.json.bak"), bak);
  EXPECT_EQ(ReadAll(dir_ / "prefs.json.damaged"), cases[4].main);
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.damaged-2"));  // kept once, not per write
  PlayerPrefs::Save();
  ASSERT_TRUE(PlayerPrefs::Flush());
  EXPECT_NE(ReadAll(dir_ / "prefs.json.bak").find("MENDED"), std::string::npos);
}

// Without its lock the folder is not used: a lock file that is a folder, a link or another
// user's file is refused with a message naming it, and nothing is loaded or moved.
TEST_F(PlayerPrefsTest, ALockFileThatCannotBeUsedRefusesTheOpen) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"a folder", [](const fs::path& lock) { fs::create_directories(lock); }},
      {"a link", [](const fs::path& lock) { fs::create_symlink(lock.parent_path() / "elsewhere", lock); }},
      {"another user's", [](const fs::path& lock) {
         WriteAll(lock, "");
         ASSERT_EQ(::chown(lock.c_str(), ::geteuid() + 1, static_cast<gid_t>(-1)), 0) << std::strerror(errno);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::Close();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteAll(dir_ / "prefs.json", "{damaged");
    c.make(dir_ / "prefs.lock");
    EXPECT_FALSE(PlayerPrefs::Open(dir_.string()));
    EXPECT_EQ(PlayerPrefs::LastOpenStatus(), PlayerPrefs::OpenStatus::LockUnusable);
    EXPECT_NE(PlayerPrefs::LastOpenError().find((dir_ / "prefs.lock").string()), std::string::npos);
    EXPECT_TRUE(fs::exists(dir_ / "prefs.json"));
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.damaged"));
  }
}

// A store file that may not be read is not damaged: the open stops and moves nothing. The
// tests run as root, who may read anything, so the open runs in a child as another user.
TEST_F(PlayerPrefsTest, AStoreFileThatMayNotBeReadStopsTheOpenAndMovesNothing) {
  fs::create_directories(dir_);
  fs::permissions(dir_, fs::perms::all);
  WriteAll(dir_ / "prefs.json", R"({"version":1,"entries":[{"key":"a","int":1}]})");
  fs::permissions(dir_ / "prefs.json", fs::perms::owner_read | fs::perms::owner_write);
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    char status = 'x';
    if (::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0)) {
      const bool opened = PlayerPrefs::Open(dir_.string());
      status = opened ? 'o' : static_cast<char>('0' + static_cast<int>(PlayerPrefs::LastOpenStatus()));
    }
    (void)!::write(fds[1], &status, 1);
    ::_exit(0);
  }
  ::close(fds[1]);
  char status = 0;
  ASSERT_EQ(::read(fds[0], &status, 1), 1);
  ::close(fds[0]);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(status, '0' + static_cast<int>(PlayerPrefs::OpenStatus::CannotRead));
  EXPECT_TRUE(fs::exists(dir_ / "prefs.json"));
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.damaged"));
}

// Nothing is written that a read would refuse: the version on disk stays, and the caller
// learns the store is not being kept.
TEST_F(PlayerPrefsTest, AStoreTooLargeToReadBackIsNotWritten) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_.string()));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  ASSERT_TRUE(PlayerPrefs::Flush());
  const std::string before = ReadAll(dir_ / "prefs.json");
  // Under the read limit in memory; escaped as JSON it would pass it.
  PlayerPrefs::SetString("big", std::string(6u << 20, '\x01'));
  LogCapture cap;
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::Flush());
  EXPECT_TRUE(PlayerPrefs::WriteFailing());
  EXPECT_TRUE(cap.ContainsError("it is not written"));
  EXPECT_EQ(ReadAll(dir_ / "prefs.json"), before);
}
