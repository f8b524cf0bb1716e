// The save as a player meets it when something is wrong with the data folder: an unreadable
// record, a settings file that does not parse, a second process on the folder, a folder that
// cannot be written; and countdowns that keep running through every scene.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <memory>
#include <sstream>
#include <string>

#include "app/common/GameSession.h"
#include "app/common/Script.h"
#include "core/DataManager.h"
#include "core/DataStream_PFB.h"
#include "core/GameData.h"
#include "core/GameDataJson.h"
#include "core/PlayerPrefsPro2.h"
#include "core/Singleton.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;

using korvtest::ReadFile;
using korvtest::RunShell;
using Shell = korvtest::ShellResult;

class SaveRecovery : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> n{0};
    dir = fs::temp_directory_path() / ("korv-recovery-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Debug::SetEchoToStderr(false);
    engine::Device::SetUniqueIdentifier("feedfacecafe0123abcd");
    engine::Device::SetSystemLanguage("English");
  }
  void TearDown() override {
    session.reset();
    engine::PlayerPrefs::Close();
    engine::Clock::UseSystem();
    engine::Device::ResetOverrides();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Writes store entries before any game runs: the record's entry first, then the newer text,
  // so the previous copy (prefs.json.bak) holds the older one.
  void StoreRecordTexts(const std::string& older, const std::string& newer) {
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir.string()));
    PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
    for (const std::string* text : {&older, &newer}) {
      if (text->empty()) continue;
      engine::PlayerPrefs::SetString(HashedKeyName("gameData"), *text);
      engine::PlayerPrefs::Save();
      ASSERT_TRUE(engine::PlayerPrefs::Flush());
    }
    engine::PlayerPrefs::Close();
  }

  bool Boot() {
    session = std::make_unique<korv::GameSession>(dir.string());
    return session->Boot();
  }
  int Script(const std::string& script) { return korv::RunScript(*session, script).exitCode; }
  std::string LastFailure() const {
    for (auto it = session->Events().rbegin(); it != session->Events().rend(); ++it)
      if (it->kind == korv::RunEvent::Kind::Fail) return it->text;
    return "";
  }
  static bool LabelShows(const std::string& part) {
    for (engine::UILabel* l : engine::FindObjectsOfType<engine::UILabel>())
      if (l->PlainText().find(part) != std::string::npos) return true;
    return false;
  }
  static GameData& Record() { return Singleton<DataManager>::Instance()->gameData; }
  // The gold of the record in prefs.json.bak; -1 when it holds no readable record.
  double BackupRecordGold() const {
    const nlohmann::json doc = nlohmann::json::parse(ReadFile(dir / "prefs.json.bak"), nullptr, false);
    if (!doc.is_object() || !doc.contains("entries")) return -1;
    for (const auto& e : doc["entries"])
      if (e.is_object() && e.value("key", "") == HashedKeyName("gameData") && e.contains("string")) {
        const ClassRead<GameData> r = PlayerPrefsPro2::GetClass_String<GameData>("gameData", e["string"].get<std::string>());
        return r.ok ? r.value.gold : -1;
      }
    return -1;
  }

  fs::path dir;
  std::unique_ptr<korv::GameSession> session;
};

TEST_F(SaveRecovery, AnUnreadableRecordStartsANewGameAndThePlayerIsTold) {
  StoreRecordTexts("", "%%% not a record %%%");
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Script("wait scene 3_Lobby\nwait 0.5\n"), 0) << LastFailure();
  EXPECT_EQ(Record().PotionHave, 2);  // the new game, not the constructor's record
  EXPECT_EQ(Record().ArmorLv[0], 1);
  EXPECT_TRUE(LabelShows("could not be read"));
  EXPECT_TRUE(LabelShows("gameData_broken_1"));
  EXPECT_TRUE(LabelShows("a new game was started"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("gameData_broken_1"), "%%% not a record %%%");
}

// The notice reads in the player's language, still naming the kept entry.
TEST_F(SaveRecovery, TheNoticeIsInThePlayersLanguage) {
  StoreRecordTexts("", "%%% not a record %%%");
  ASSERT_TRUE(Boot());
  // The record is read (and found damaged) at once; the player picks German before the lobby.
  session->Run(1.0);
  engine::PlayerPrefs::SetInt("Language", 7);
  ASSERT_TRUE(session->RunUntilScene("3_Lobby", 60.0));
  session->Run(0.2);
  EXPECT_TRUE(LabelShows("Dein Spielstand war nicht lesbar"));
  EXPECT_TRUE(LabelShows("gameData_broken_1"));
  EXPECT_FALSE(LabelShows("could not be read"));
}

TEST_F(SaveRecovery, AnUnreadableRecordBringsBackThePreviousCopyAndThePlayerIsTold) {
  PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
  GameData earlier;
  ApplyNewGameValues(earlier);
  earlier.gold = 777;
  StoreRecordTexts(SaveCipherText(earlier), "%%% damaged %%%");
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Script("wait scene 3_Lobby\nwait 0.5\n"), 0) << LastFailure();
  EXPECT_EQ(Record().gold, 777);
  EXPECT_TRUE(LabelShows("the copy saved before it was loaded"));
  EXPECT_FALSE(session->Logged("Data Create"));
}

TEST_F(SaveRecovery, UnreadableSettingsStopTheGameAndNothingIsStored) {
  StoreRecordTexts("", "%%% any stored text %%%");
  const std::string before = ReadFile(dir / "prefs.json");
  std::ofstream(dir / "settings.json") << "{\"save_passphrase\": \"ZEPHYRWIND\",\n}";
  EXPECT_FALSE(Boot());
  const std::string error = session->BootError();
  EXPECT_NE(error.find((dir / "settings.json").string()), std::string::npos) << error;
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_EQ(error.find("ZEPHYRWIND"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(dir / "prefs.json"), before);
  EXPECT_FALSE(fs::exists(dir / "prefs.json.damaged"));

  // /dev/zero as the settings file is refused at once, not read without end.
  session.reset();
  fs::remove(dir / "settings.json");
  fs::create_symlink("/dev/zero", dir / "settings.json");
  EXPECT_FALSE(Boot());
  EXPECT_NE(session->BootError().find("not a regular file"), std::string::npos) << session->BootError();
  EXPECT_EQ(ReadFile(dir / "prefs.json"), before);
}

TEST_F(SaveRecovery, OneGameAndNoWritingToolPerDataFolder) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Script("wait 0.5\n"), 0);
  const fs::path game = fs::path(KORV_BIN_DIR) / "korvalune";
  const fs::path tool = fs::path(KORV_BIN_DIR) / "korvalune-save";
  ASSERT_TRUE(fs::exists(tool) && fs::exists(game)) << "the programs are not built";
  const std::string runningLog = ReadFile(dir / "korvalune.log");
  ASSERT_FALSE(runningLog.empty());
  Shell second = RunShell(game.string() + " --headless --data-dir '" + dir.string() + "' --seconds 0");
  EXPECT_EQ(second.code, korv::GameSession::kExitCannotStart) << second.out;
  EXPECT_NE(second.out.find("another running game uses the data folder"), std::string::npos) << second.out;
  // The running game's log stays its own: not rotated, not written by the refused start.
  EXPECT_EQ(ReadFile(dir / "korvalune.log").substr(0, runningLog.size()), runningLog);
  EXPECT_FALSE(fs::exists(dir / "korvalune-prev.log"));

  const std::string base = tool.string() + " --data-dir '" + dir.string() + "' ";
  ASSERT_TRUE(engine::PlayerPrefs::Flush());
  Shell dump = RunShell(base + "dump");
  EXPECT_EQ(dump.code, 0) << dump.out;  // reading needs no lock
  const fs::path file = dir / "record.json";
  std::ofstream(file) << dump.out;
  Shell load = RunShell(base + "load '" + file.string() + "'");
  EXPECT_EQ(load.code, 1) << load.out;
  EXPECT_NE(load.out.find("a running game uses the data folder"), std::string::npos) << load.out;

  session->Quit();
  load = RunShell(base + "load '" + file.string() + "'");
  EXPECT_EQ(load.code, 0) << load.out;
}

TEST_F(SaveRecovery, AFolderThatCannotBeWrittenIsShownAndFailsTheRun) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Script("wait scene 3_Lobby\nwait 0.5\n"), 0) << LastFailure();
  ASSERT_TRUE(engine::PlayerPrefs::Flush());
  EXPECT_FALSE(LabelShows("cannot be stored"));
  // Where the previous copy must go stands a folder: every write fails from now on.
  fs::remove(dir / "prefs.json.bak");
  fs::create_directories(dir / "prefs.json.bak" / "in-the-way");
  Singleton<DataManager>::Instance()->SaveData();
  EXPECT_FALSE(engine::PlayerPrefs::Flush());
  ASSERT_EQ(Script("wait 0.1\n"), 0);
  EXPECT_TRUE(LabelShows("cannot be stored"));
  session->Quit();
  EXPECT_TRUE(session->StoreFailed());

  // The program says so in its exit code: here a full disk (a file size limit of a few kB).
  const fs::path game = fs::path(KORV_BIN_DIR) / "korvalune";
  ASSERT_TRUE(fs::exists(game)) << "korvalune is not built";
  const fs::path fresh = dir / "full";
  Shell run = RunShell("sh -c \"ulimit -f 16; trap '' XFSZ; exec '" + game.string() + "' --headless --data-dir '" +
                  fresh.string() + "' --seconds 0.5\"");
  EXPECT_EQ(run.code, korv::GameSession::kExitNotStored) << run.out;
  EXPECT_NE(run.out.find("could not be stored"), std::string::npos) << run.out;
}

// A record kept aside (here: stored under another passphrase) is listed, and once the
// passphrase is right again it is brought back; the record it replaces is kept in turn.
TEST_F(SaveRecovery, TheSaveToolListsAndRestoresKeptRecords) {
  const fs::path tool = fs::path(KORV_BIN_DIR) / "korvalune-save";
  ASSERT_TRUE(fs::exists(tool)) << "korvalune-save is not built";
  const std::string base = tool.string() + " --data-dir '" + dir.string() + "' ";
  PlayerPrefsPro2::Init("OLDPASSWRD");
  GameData old;
  ApplyNewGameValues(old);
  old.gold = 5150;
  old.playerLevel = 9;
  StoreRecordTexts("", SaveCipherText(old));
  ASSERT_TRUE(Boot());  // the built-in passphrase cannot read it: kept aside, a new game
  ASSERT_EQ(Script("wait 1\n"), 0);
  session->Quit();

  Shell kept = RunShell(base + "kept");
  ASSERT_EQ(kept.code, 0) << kept.out;
  EXPECT_NE(kept.out.find("gameData_broken_1"), std::string::npos) << kept.out;
  EXPECT_NE(kept.out.find("does not read"), std::string::npos) << kept.out;
  Shell refused = RunShell(base + "restore gameData_broken_1");
  EXPECT_EQ(refused.code, 1) << refused.out;
  EXPECT_NE(refused.out.find("passphrase"), std::string::npos) << refused.out;
  EXPECT_EQ(RunShell(base + "restore gameData_broken_7").code, 1);

  std::ofstream(dir / "settings.json") << R"({"save_passphrase": "OLDPASSWRD"})";
  kept = RunShell(base + "kept");
  EXPECT_NE(kept.out.find("reads: level 9, gold 5150"), std::string::npos) << kept.out;
  Shell restored = RunShell(base + "restore gameData_broken_1");
  ASSERT_EQ(restored.code, 0) << restored.out;
  EXPECT_NE(restored.out.find("kept as \"gameData_broken_"), std::string::npos) << restored.out;
  Shell dump = RunShell(base + "dump");
  ASSERT_EQ(dump.code, 0) << dump.out;
  EXPECT_NE(dump.out.find("\"gold\":5150"), std::string::npos);
}

// One countdown component for the run: time in the mine, the armour screen and a battle
// counts exactly once, and going back to the lobby neither resets nor re-applies it.
TEST_F(SaveRecovery, CountdownsRunThroughEveryScene) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Script("wait scene 3_Lobby\nwait 1\n"), 0) << LastFailure();
  DataStream_PFB* stream = DataStream_PFB::instance.get();
  ASSERT_NE(stream, nullptr);
  GameData& d = Record();
  // Slot 2 runs 100 s, slot 0 runs 300 s; the boss raid holds no ticket, its timer at 50 s.
  stream->Stream_Time[StreamSlot::FreeWeaponDraw] = 100.0f;
  stream->Stream_On[StreamSlot::FreeWeaponDraw] = false;
  stream->Stream_Time[StreamSlot::ShopGemVideo] = 300.0f;
  stream->Stream_On[StreamSlot::ShopGemVideo] = false;
  d.Now_Ticket[1] = 0;
  stream->Time_Ticket_T[1] = 50.0f;
  Singleton<DataManager>::Instance()->SaveData();

  ASSERT_EQ(Script("load 10_Mine\nwait 30\nload 12_Armor\nwait 30\nload 3_Lobby\nwait 10\n"), 0) << LastFailure();
  ASSERT_EQ(DataStream_PFB::instance.get(), stream);  // the same one all along
  // 70 s of frames (and a few of the loads) since the slots were set.
  EXPECT_NEAR(stream->Stream_Time[StreamSlot::FreeWeaponDraw], 30.0f, 0.5f);
  EXPECT_NEAR(stream->Stream_Time[StreamSlot::ShopGemVideo], 230.0f, 0.5f);
  EXPECT_EQ(d.Now_Ticket[1], 1);  // came back after 50 s, in the armour screen
  EXPECT_NEAR(stream->Time_Ticket_T[1], 600.0f - 20.0f, 0.5f);

  ASSERT_EQ(Script("load 6_Character\nwait 31\n"), 0) << LastFailure();
  EXPECT_TRUE(stream->Stream_On[StreamSlot::FreeWeaponDraw]);
  EXPECT_FALSE(stream->Stream_On[StreamSlot::ShopGemVideo]);
  EXPECT_NEAR(stream->Stream_Time[StreamSlot::ShopGemVideo], 199.0f, 0.5f);
  // The record carries the live values whenever it is stored.
  Singleton<DataManager>::Instance()->SaveData();
  EXPECT_NEAR(d.Stream_Time[StreamSlot::ShopGemVideo], 199.0f, 0.5f);
}

// One changed byte that leaves prefs.json valid JSON but spoils the record's entry: the
// store counts as damaged, what was the record is kept aside (restorable), the previous copy
// is loaded, the player is told, and the previous copy only moves on once a readable record
// has been stored.
TEST_F(SaveRecovery, ASpoiledRecordEntryInAValidFileFallsBackToThePreviousCopy) {
  PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
  GameData earlier, later;
  ApplyNewGameValues(earlier);
  ApplyNewGameValues(later);
  earlier.gold = 777;
  later.gold = 888;
  const std::string own = HashedKeyName("gameData");
  using Edit = std::function<void(nlohmann::json& entries, std::size_t at)>;
  const struct {
    const char* name;
    Edit edit;
    bool kept;  // the later record is still there to keep
  } cases[] = {
      {"\"string\" -> \"strinn\"", [](nlohmann::json& e, std::size_t i) {
         e[i]["strinn"] = e[i]["string"];
         e[i].erase("string");
       }, true},
      {"\"key\" -> \"cey\"", [](nlohmann::json& e, std::size_t i) {
         e[i]["cey"] = e[i]["key"];
         e[i].erase("key");
       }, true},
      {"a byte of the key", [](nlohmann::json& e, std::size_t i) {
         std::string key = e[i]["key"];
         const auto ascii = std::find_if(key.begin(), key.end(), [](char c) { return c > ' ' && c < 0x7f; });
         ASSERT_NE(ascii, key.end()) << "the record's key has no plain byte to change";
         *ascii = *ascii == 'Q' ? 'R' : 'Q';
         e[i]["key"] = key;
       }, true},
      {"the entry removed", [](nlohmann::json& e, std::size_t i) { e.erase(i); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session.reset();
    fs::remove_all(dir);
    fs::create_directories(dir);
    StoreRecordTexts(SaveCipherText(earlier), SaveCipherText(later));
    nlohmann::json doc = nlohmann::json::parse(ReadFile(dir / "prefs.json"));
    nlohmann::json& entries = doc["entries"];
    std::size_t at = entries.size();
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].value("key", "") == own) at = i;
    ASSERT_LT(at, entries.size());
    c.edit(entries, at);
    std::ofstream(dir / "prefs.json", std::ios::trunc) << doc.dump(1);

    ASSERT_TRUE(Boot());
    ASSERT_EQ(Script("wait scene 3_Lobby\nwait 0.5\n"), 0) << LastFailure();
    EXPECT_EQ(Record().gold, 777);
    EXPECT_FALSE(session->Logged("Data Create"));
    EXPECT_TRUE(LabelShows("could not be read"));
    EXPECT_TRUE(LabelShows("the copy saved before it was loaded"));
    ASSERT_TRUE(engine::PlayerPrefs::Flush());
    // Every write since the start has left a previous copy that holds a readable record.
    EXPECT_EQ(BackupRecordGold(), 777);
    const ClassRead<GameData> kept =
        PlayerPrefsPro2::GetClass_String<GameData>("gameData", engine::PlayerPrefs::GetString("gameData_broken_1"));
    EXPECT_EQ(kept.ok, c.kept);
    if (c.kept) {
      EXPECT_EQ(kept.value.gold, 888);
    }
    EXPECT_TRUE(fs::exists(dir / "prefs.json.damaged"));  // the spoiled file itself is kept too
  }
  // The save tool lists the kept record and brings it back.
  session->Quit();
  const std::string base = (fs::path(KORV_BIN_DIR) / "korvalune-save").string() + " --data-dir '" + dir.string() + "' ";
  session.reset();
  fs::remove_all(dir);
  fs::create_directories(dir);
  StoreRecordTexts(SaveCipherText(earlier), SaveCipherText(later));
  std::string text = ReadFile(dir / "prefs.json");
  const auto string = text.rfind("\"string\"");
  ASSERT_NE(string, std::string::npos);
  text.replace(string, 8, "\"strinn\"");
  std::ofstream(dir / "prefs.json", std::ios::trunc) << text;
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Script("wait 1\n"), 0) << LastFailure();
  session->Quit();
  Shell listed = RunShell(base + "kept");
  EXPECT_NE(listed.out.find("gameData_broken_1\t"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("gold 888"), std::string::npos) << listed.out;
  Shell restored = RunShell(base + "restore gameData_broken_1");
  EXPECT_EQ(restored.code, 0) << restored.out;
  EXPECT_NE(RunShell(base + "dump").out.find("\"gold\":888"), std::string::npos);
}

// A store file that does not parse, so the previous copy (or nothing) is loaded: the player
// hears of it on reaching the lobby, with the names the damaged files were kept under.
TEST_F(SaveRecovery, AStoreFileThatDoesNotReadIsToldToThePlayer) {
  PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
  GameData earlier;
  ApplyNewGameValues(earlier);
  earlier.gold = 777;
  const struct {
    const char* name;
    bool keepBak;
    const char* shows;
    double gold;
  } cases[] = {
      {"the previous copy reads", true, "the copy saved before it was loaded", 777},
      {"neither reads", false, "a new game was started", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session.reset();
    fs::remove_all(dir);
    fs::create_directories(dir);
    StoreRecordTexts(SaveCipherText(earlier), SaveCipherText(earlier));
    std::ofstream(dir / "prefs.json", std::ios::trunc) << "{\"version\":1,\"entr";
    if (!c.keepBak) std::ofstream(dir / "prefs.json.bak", std::ios::trunc) << "}";
    ASSERT_TRUE(Boot());
    ASSERT_EQ(Script("wait scene 3_Lobby\nwait 0.5\n"), 0) << LastFailure();
    EXPECT_TRUE(LabelShows("could not be read"));
    EXPECT_TRUE(LabelShows(c.shows));
    EXPECT_TRUE(LabelShows("prefs.json.damaged"));
    if (c.gold > 0) {
      EXPECT_EQ(Record().gold, c.gold);
    }
    if (c.gold == 0) {
      EXPECT_TRUE(session->Logged("Data Create"));
    }
  }
}

// A passphrase setting that is no text, or a settings file that links to nothing, stops the
// game as a file that does not parse would: exit 1, nothing stored or moved.
TEST_F(SaveRecovery, APassphraseSettingThatIsNoTextStopsTheGame) {
  StoreRecordTexts("", "%%% any stored text %%%");
  const std::string before = ReadFile(dir / "prefs.json");
  for (const char* value : {"null", "{}", "false", "[\"QUENDRAVIM\"]", "\"\""}) {
    SCOPED_TRACE(value);
    session.reset();
    std::ofstream(dir / "settings.json", std::ios::trunc) << "{\"save_passphrase\": " << value << "}";
    EXPECT_FALSE(Boot());
    EXPECT_NE(session->BootError().find("save_passphrase"), std::string::npos) << session->BootError();
  }
  session.reset();
  fs::remove(dir / "settings.json");
  fs::create_symlink(dir / "moved-away.json", dir / "settings.json");
  EXPECT_FALSE(Boot());
  const fs::path game = fs::path(KORV_BIN_DIR) / "korvalune";
  Shell run = RunShell(game.string() + " --headless --data-dir '" + dir.string() + "' --seconds 0");
  EXPECT_EQ(run.code, korv::GameSession::kExitCannotStart) << run.out;
  EXPECT_NE(run.out.find("link"), std::string::npos) << run.out;
  EXPECT_EQ(ReadFile(dir / "prefs.json"), before);
  EXPECT_FALSE(PlayerPrefsPro2::KeptAsideEntries("gameData").size() > 0);
  EXPECT_FALSE(fs::exists(dir / "prefs.json.damaged"));
}

// A data folder whose path runs through a file is named as the problem, not the settings.
TEST_F(SaveRecovery, ADataFolderPathThroughAFileNamesTheFolder) {
  std::ofstream(dir / "plain-file") << "x";
  session = std::make_unique<korv::GameSession>((dir / "plain-file" / "data").string());
  EXPECT_FALSE(session->Boot());
  const std::string error = session->BootError();
  EXPECT_NE(error.find((dir / "plain-file" / "data").string()), std::string::npos) << error;
  EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
  EXPECT_EQ(error.find("settings"), std::string::npos) << error;
}

// The save tool stores nothing the game would refuse to read back.
TEST_F(SaveRecovery, TheSaveToolRefusesARecordTooLargeToReadBack) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Script("wait 1\n"), 0) << LastFailure();
  session->Quit();
  const std::string base = (fs::path(KORV_BIN_DIR) / "korvalune-save").string() + " --data-dir '" + dir.string() + "' ";
  const std::string before = ReadFile(dir / "prefs.json");
  nlohmann::json record = nlohmann::json::parse(RunShell(base + "dump").out);
  record["UserName"] = std::string(7u << 20, 'x');  // 7 MiB of JSON, over 9 MiB stored
  std::ofstream(dir / "big.json") << record.dump();
  Shell load = RunShell(base + "load '" + (dir / "big.json").string() + "'");
  EXPECT_EQ(load.code, 1) << load.out.substr(0, 400);
  EXPECT_NE(load.out.find("nothing is stored"), std::string::npos) << load.out.substr(0, 400);
  EXPECT_EQ(ReadFile(dir / "prefs.json"), before);
}

// A headless run ended by SIGTERM quits as asked: what the session holds is stored. The
// test waits for the run to print the line it is in before it sends the signal.
TEST_F(SaveRecovery, ATerminatedHeadlessRunStoresAsAQuitDoes) {
  const fs::path game = fs::path(KORV_BIN_DIR) / "korvalune";
  const fs::path script = dir / "long.txt";
  std::ofstream(script) << "wait scene 3_Lobby\npref TERM_MARK 42\nwait 86400\n";
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::close(out[1]);
    ::execl(game.c_str(), game.c_str(), "--headless", "--data-dir", dir.c_str(), "--script", script.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string seen;
  char buffer[4096];
  while (seen.find("> wait 86400") == std::string::npos) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  ASSERT_NE(seen.find("> wait 86400"), std::string::npos) << seen;
  ::kill(child, SIGTERM);
  while (::read(out[0], buffer, sizeof buffer) > 0) {
  }
  ::close(out[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(engine::PlayerPrefs::Open(dir.string(), engine::PlayerPrefs::Access::ReadOnly));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TERM_MARK"), 42);
}

// Progress that cannot be stored is told in the scene the player reaches, not only on the
// splash that was showing when the write failed.
TEST_F(SaveRecovery, TheCannotBeStoredNoticeReachesTheLobby) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Script("wait 0.1\n"), 0) << LastFailure();
  ASSERT_TRUE(engine::PlayerPrefs::Flush());
  fs::remove(dir / "prefs.json.bak");
  fs::create_directories(dir / "prefs.json.bak" / "in-the-way");
  Singleton<DataManager>::Instance()->SaveData();
  EXPECT_FALSE(engine::PlayerPrefs::Flush());
  ASSERT_EQ(Script("wait 0.1\n"), 0);
  EXPECT_TRUE(LabelShows("cannot be stored"));
  // It stays until dismissed: across the splash into the lobby, and long after.
  ASSERT_EQ(Script("wait scene 3_Lobby\nwait 12\n"), 0) << LastFailure();
  EXPECT_TRUE(LabelShows("cannot be stored"));
  ASSERT_EQ(Script("click \"UI Root/Ob_Notice/BTN_OK\"\nwait 0.2\n"), 0) << LastFailure();
  EXPECT_FALSE(LabelShows("cannot be stored"));
  // Dismissed, it does not come back in the next scene while the failure goes on.
  ASSERT_EQ(Script("load 15_Select\nwait 1\n"), 0) << LastFailure();
  EXPECT_TRUE(engine::PlayerPrefs::WriteFailing());
  EXPECT_FALSE(LabelShows("cannot be stored"));
}

// Without its lock the folder is not used: a lock file the game cannot take stops the game and
// the writing save tool with a message naming it, before anything is stored.
TEST_F(SaveRecovery, ALockFileThatCannotBeTakenStopsTheGameAndTheTool) {
  StoreRecordTexts("", "%%% any stored text %%%");
  const std::string before = ReadFile(dir / "prefs.json");
  fs::remove(dir / "prefs.lock");
  fs::create_directories(dir / "prefs.lock");
  EXPECT_FALSE(Boot());
  EXPECT_NE(session->BootError().find("prefs.lock"), std::string::npos) << session->BootError();
  const fs::path file = dir / "record.json";
  std::ofstream(file) << GameDataToJson(GameData());
  Shell load = RunShell((fs::path(KORV_BIN_DIR) / "korvalune-save").string() + " --data-dir '" + dir.string() +
                        "' load '" + file.string() + "'");
  EXPECT_EQ(load.code, 1) << load.out;
  EXPECT_NE(load.out.find("prefs.lock"), std::string::npos) << load.out;
  EXPECT_EQ(ReadFile(dir / "prefs.json"), before);
}

}  // namespace
