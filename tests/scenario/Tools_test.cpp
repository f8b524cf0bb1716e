// The two programs as a player or a developer runs them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;

using korvtest::ReadFile;
using Result = korvtest::ShellResult;

Result Shell(const std::string& command) { return korvtest::RunShell(command); }

// Runs the built programs as separate processes through the shell, so the tests see exit codes,
// printed text and files. KORV_BIN_DIR must name the folder that holds them.
class ToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = fs::path(KORV_BIN_DIR) / "korvalune";
    save = fs::path(KORV_BIN_DIR) / "korvalune-save";
    // A fatal failure in SetUp keeps the test body from running, so unbuilt programs give this one
    // message.
    if (!fs::exists(game) || !fs::exists(save)) FAIL() << "the programs are not built";
    static std::atomic<int> n{0};
    dir = fs::temp_directory_path() / ("korv-tools-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::remove_all(dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // The quotes keep the folder a single shell word. Both helpers name the same folder, so the save
  // tool works on what the game stored.
  std::string Game(const std::string& args) { return game.string() + " --headless --data-dir '" + dir.string() + "' " + args; }
  std::string Save(const std::string& args) { return save.string() + " --data-dir '" + dir.string() + "' " + args; }
  fs::path game, save, dir;
};

TEST_F(ToolsTest, HeadlessRunPrintsTheChainAndTheSaveToolReadsTheRecord) {
  // The lobby must appear in the output although the splash alone lasts about four seconds, so the
  // half second does not cover the start-up chain.
  Result run = Shell(Game("--seconds 0.5"));
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find("] scene GDPR_KORVALUNE"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("] scene 3_Lobby"), std::string::npos);
  EXPECT_NE(run.out.find("] log Data Create : 데이터 생성"), std::string::npos);

  Result dump = Shell(Save("dump"));
  ASSERT_EQ(dump.code, 0) << dump.out;
  nlohmann::json record = nlohmann::json::parse(dump.out);
  EXPECT_EQ(record.size(), 211u);
  EXPECT_EQ(record["PotionHave"], 2);

  Result raw = Shell(Save("raw"));
  ASSERT_EQ(raw.code, 0);
  EXPECT_EQ(raw.out.find('{'), std::string::npos);  // enciphered

  record["gold"] = 31337;
  const fs::path file = dir / "edited.json";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the tool reads it.
  std::ofstream(file) << record.dump();
  Result load = Shell(Save("load '" + file.string() + "'"));
  ASSERT_EQ(load.code, 0) << load.out;
  EXPECT_EQ(nlohmann::json::parse(Shell(Save("dump")).out)["gold"], 31337);

  Result path = Shell(Save("path"));
  EXPECT_EQ(path.out, dir.string() + "\n");

  // A store that cannot be written is reported as a failure, not as stored.
  fs::remove(dir / "prefs.json.bak");
  // A directory with something in it cannot be replaced by a file or removed by a plain delete, so
  // the backup step fails whatever rights the user has.
  fs::create_directories(dir / "prefs.json.bak" / "in-the-way");
  record["gold"] = 42;
  std::ofstream(file) << record.dump();
  Result blocked = Shell(Save("load '" + file.string() + "'"));
  EXPECT_EQ(blocked.code, 1) << blocked.out;
  EXPECT_NE(blocked.out.find("could not be written"), std::string::npos) << blocked.out;
  // Still the value from the first load, not 42: the failed store left the earlier record
  // readable.
  EXPECT_EQ(nlohmann::json::parse(Shell(Save("dump")).out)["gold"], 31337);
}

TEST_F(ToolsTest, BadInputFailsClearlyAndOverwritesNothing) {
  // Makes a real store first. Its bytes are then compared after the refused commands, which
  // catches even a rewrite with equal content.
  ASSERT_EQ(Shell(Game("--seconds 0")).code, 0);
  const std::string before = ReadFile(dir / "prefs.json");

  const fs::path notRecord = dir / "not-a-record.json";
  // Well-formed JSON with a string where a number belongs, so a syntax check alone would let it
  // through.
  std::ofstream(notRecord) << R"({"gold": "lots"})";
  Result load = Shell(Save("load '" + notRecord.string() + "'"));
  EXPECT_NE(load.code, 0);
  EXPECT_NE(load.out.find("not a save record"), std::string::npos) << load.out;
  EXPECT_EQ(ReadFile(dir / "prefs.json"), before);

  struct BadFile {
    const char* name;
    std::uintmax_t size;  // a sparse file of this size when text is null
    const char* text;
    const char* error;
  };
  for (const BadFile& b : {BadFile{"garbage.bin", 0, "\x01\x02 not json at all", "not a save record"},
                           BadFile{"empty.json", 0, "", "not a save record"},
                           BadFile{"huge.json", 200u << 20, nullptr, "larger than"}}) {
    const fs::path file = dir / b.name;
    // Null and empty differ here: empty.json has the text "" and becomes a file of zero bytes,
    // while huge.json has null and is stretched to 200 << 20 = 209,715,200 bytes without writing
    // them.
    if (b.text) {
      std::ofstream(file, std::ios::binary) << b.text;
    } else {
      std::ofstream(file).close();
      fs::resize_file(file, b.size);
    }
    Result bad = Shell(Save("load '" + file.string() + "'"));
    EXPECT_EQ(bad.code, 1) << b.name;
    EXPECT_NE(bad.out.find(b.error), std::string::npos) << b.name << ": " << bad.out;
    EXPECT_EQ(ReadFile(dir / "prefs.json"), before) << b.name;
    fs::remove(file);
  }
  EXPECT_EQ(Shell(Save("load '" + dir.string() + "'")).code, 1);
  EXPECT_EQ(ReadFile(dir / "prefs.json"), before);

  // A record stored under another passphrase cannot be dumped, and stays as it is.
  std::ofstream(dir / "settings.json") << R"({"save_passphrase": "ANOTHERKEY"})";
  Result dump = Shell(Save("dump"));
  EXPECT_NE(dump.code, 0);
  EXPECT_NE(dump.out.find("cannot be read"), std::string::npos) << dump.out;
  // The error text must not reveal the passphrase from the settings file.
  EXPECT_EQ(dump.out.find("ANOTHERKEY"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "prefs.json"), before);

  EXPECT_NE(Shell(Save("frobnicate")).code, 0);
  // Spelled out because Save() always passes the test's own folder. The tool must fail without
  // creating the missing one, as the next check shows.
  EXPECT_NE(Shell(save.string() + " --data-dir '" + (dir / "missing").string() + "' dump").code, 0);
  EXPECT_FALSE(fs::exists(dir / "missing"));

  const fs::path script = dir / "bad.script";
  std::ofstream(script) << "wait 0.5\nexpect scene 3_Lobby\n";
  Result scripted = Shell(Game("--script '" + script.string() + "'"));
  EXPECT_EQ(scripted.code, 1);
  EXPECT_NE(scripted.out.find("FAILED line 2: expected scene 3_Lobby"), std::string::npos) << scripted.out;
  EXPECT_NE(Shell(Game("--bogus")).code, 0);
}

TEST_F(ToolsTest, TimeStandInListensOnLoopbackAndRefusesBadArguments) {
  const std::string sntp = (fs::path(KORV_BIN_DIR) / "korvalune-sntp").string();
  ASSERT_TRUE(fs::exists(sntp)) << "korvalune-sntp is not built";
  // It runs until stopped: it is stopped once it has said where it listens, however long
  // its start takes. The shell names its pid and becomes the stand-in.
  {
    // Port 0 lets the system pick a free port, so the test cannot collide with a running service.
    std::FILE* p = ::popen(("echo $$; exec '" + sntp + "' --port 0").c_str(), "r");
    ASSERT_NE(p, nullptr);
    char pid[32] = {}, line[128] = {};
    const bool named = std::fgets(pid, sizeof pid, p) != nullptr;
    // fgets blocks until the line arrives, so no sleep is needed; if the program ends without a
    // word, said is false.
    const bool said = named && std::fgets(line, sizeof line, p) != nullptr;
    // The signal goes out before any assertion, since pclose waits for the program to end and an
    // early return would leave it running. Without a pid, atol would give 0, and kill with 0
    // signals the test's own process group.
    if (named) ::kill(static_cast<pid_t>(std::atol(pid)), SIGTERM);
    ::pclose(p);
    ASSERT_TRUE(said);
    EXPECT_EQ(std::string(line).rfind("listening on 127.0.0.1:", 0), 0u) << line;
  }

  // Number parsers commonly accept nan and inf, so those need a refusal of their own; 70000 is
  // above the highest port, 65535.
  for (const char* args : {"", "--port", "--port x", "--port 70000", "--port -1", "--port 0 --offset nan",
                           "--port 0 --offset inf", "--port 0 --offset -inf", "--port 0 --offset 1e300",
                           "--port 0 --time 2040-01-01T00:00:00", "--port 0 --time yesterday", "--port 0 --bogus"}) {
    // If the guard did fire, timeout would exit with 124 and the check for 2 would fail.
    Result bad = Shell("timeout 300 " + sntp + " " + args);  // only a guard: these end at once
    EXPECT_EQ(bad.code, 2) << args << ": " << bad.out;
    EXPECT_NE(bad.out.find("usage:"), std::string::npos) << args;
  }
}

// One script and one seed make one game: two runs of the program on fresh folders print the
// same game lines at the same times and store the same record.
TEST_F(ToolsTest, TheSameScriptAndSeedPlayTheSameGameInTwoProcesses) {
  // Placed beside the test folder, because SetUp does not create that folder. TearDown therefore
  // does not delete the script, and the test removes it itself.
  const fs::path script = dir.string() + "-battle.script";
  std::ofstream(script) << "now 2026-12-27T10:00:00\nseed 7\nwait scene 3_Lobby\n"
                           "pref AUTOPLAY 1\npref MODE 0\npref STAGE 1\npref DIFFICULT 0\n"
                           "load 8_Loading_togame\nwait 70\nquit\n";
  struct Run {
    std::string lines, record;
  };
  // Plays the script on a fresh folder and returns the game lines, times included, with the dumped
  // record. The record must be read before the folder is deleted. ASSERT macros return void and
  // cannot be used in a lambda that returns a value, hence EXPECT.
  auto play = [&](const std::string& suffix) {
    const fs::path folder = dir.string() + suffix;
    fs::remove_all(folder);
    const std::string game = this->game.string() + " --headless --data-dir '" + folder.string() + "'";
    Result r = Shell(game + " --script '" + script.string() + "'");
    EXPECT_EQ(r.code, 0) << r.out;
    Run out;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
      if (line.find("] game ") != std::string::npos) out.lines += line + "\n";
    out.record = Shell(save.string() + " --data-dir '" + folder.string() + "' dump").out;
    fs::remove_all(folder);
    return out;
  };
  const Run a = play("-a"), b = play("-b");
  fs::remove(script);
  // The battle is there to compare: its waves, its clear and its commit.
  EXPECT_NE(a.lines.find("game clear stage 1"), std::string::npos) << a.lines;
  EXPECT_NE(a.lines.find("game commit gold"), std::string::npos) << a.lines;
  EXPECT_EQ(a.lines, b.lines);
  // Parsing an empty string would throw, so a failed dump stops here. The records are compared as
  // JSON values, so layout does not matter.
  ASSERT_FALSE(a.record.empty());
  EXPECT_EQ(nlohmann::json::parse(a.record), nlohmann::json::parse(b.record));
}

}  // namespace
