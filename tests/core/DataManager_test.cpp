/*
 * Drives the save manager through launches, saves, cloud transfers and resets, and checks the
 * record in memory apart from the one in the preference store. A typical test boots a scene so
 * that the manager loads or creates its record, changes that record, saves, and reads the stored
 * entry back without the manager's help. The passphrase is static state shared by manager and
 * helpers, so it has to be set before anything is enciphered or read. Cloud account, countdowns
 * and live events are reached through installable services, for which small fakes count calls or
 * keep what they receive.
 */
#include "core/DataManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <string>

#include "core/GameDataJson.h"
#include "core/IGameServices.h"
#include "core/ILiveEvents.h"
#include "core/PlayerPrefsPro2.h"
#include "core/State_Main.h"
#include "engine/core/Time.h"
#include "engine/crypto/Crypto.h"
#include "tests/core/SaveTestSupport.h"

namespace {

using savetest::kStep;
using savetest::SaveTest;

// Deciphers with the passphrase now in force, so a manager or an explicit Init must have set it. A
// failed read fails the test but doesn't stop it, and the caller then compares whatever value came
// back.
GameData StoredRecord() {
  ClassRead<GameData> r = PlayerPrefsPro2::GetClass<GameData>("gameData");
  EXPECT_TRUE(r.ok) << r.error;
  return r.value;
}

// Sets the passphrase itself because it is used before a manager exists.
void StoreRecord(const GameData& d) {
  PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
  PlayerPrefsPro2::SetClass("gameData", d);
}

TEST_F(SaveTest, FirstLaunchInItsSceneStoresTheNewGameAndTheNextLoadsIt) {
  engine::LogCapture log;
  DataManager* dm = Boot("SaveScene");
  ASSERT_NE(dm, nullptr);
  EXPECT_TRUE(log.Contains("NotFound : gameData Key"));
  EXPECT_TRUE(log.Contains("Data Create : 데이터 생성"));
  EXPECT_FALSE(log.Contains("Data Load"));
  ASSERT_TRUE(State_Main::instance);
  EXPECT_TRUE(State_Main::instance->ON_DataManager);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("potion_float"), 0.35f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Language", -1), 1);  // Korean

  // The name is filled in separately because ApplyNewGameValues doesn't derive it from the device.
  GameData expected;
  ApplyNewGameValues(expected);
  expected.playerName = "89ABCDEF4D2A";  // the device id's last 12, upper case
  GameData stored = StoredRecord();
  EXPECT_EQ(stored, expected);
  // The comparison above builds its expectation with ApplyNewGameValues, so it can't notice a
  // changed starting value. These literals pin the values down independently.
  EXPECT_EQ(stored.playerLevel, 0);
  EXPECT_EQ(stored.PotionHave, 2);
  EXPECT_EQ(stored.Equiped_Skin, 1);
  EXPECT_EQ(stored.Equiped_Ult, 1);
  EXPECT_EQ(stored.SkillEquip, (std::vector<int>{1, 2, 3}));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(stored.ArmorLv[i], 1);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(stored.PetHave[i]);
  EXPECT_FALSE(stored.PetHave[4]);
  EXPECT_TRUE(stored.SkinHave[0] && stored.HelmetHave[0] && stored.ShieldHave[0] && stored.WingHave[0]);
  EXPECT_TRUE(stored.Ult_Bool[0] && stored.Ult_Bool[1]);

  // The stored JSON lists all 211 fields in declaration order.
  std::string text, json, error;
  ASSERT_TRUE(PlayerPrefsPro2::ReadStoredText("gameData", text));
  ASSERT_TRUE(PlayerPrefsPro2::Decipher(text, json, error)) << error;
  // The ordered variant keeps keys in the order they were written; the plain json type would sort
  // them and hide a wrong field order.
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
  // Has to stop the test on a mismatch, because the loop below uses the position as an index into
  // FieldNames.
  ASSERT_EQ(parsed.size(), 211u);
  std::size_t i = 0;
  for (auto it = parsed.begin(); it != parsed.end(); ++it, ++i)
    EXPECT_EQ(it.key(), GameData::FieldNames()[i]);

  // The record lives on in memory and the next launch loads it.
  dm->gameData.gold = 4321;
  dm->SaveData();
  Relaunch();
  // The log still holds "Data Create" from the first launch, which would fail the check below.
  log.Clear();
  dm = Boot("SaveScene");
  EXPECT_TRUE(log.Contains("Data Load : 기존데이터"));
  EXPECT_FALSE(log.Contains("Data Create"));
  EXPECT_EQ(dm->gameData.gold, 4321);
  EXPECT_EQ(dm->gameData.playerName, stored.playerName);
}

TEST_F(SaveTest, FirstLaunchInAnotherSceneStoresNothing) {
  engine::LogCapture log;
  DataManager* dm = Boot("OtherScene");
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  EXPECT_FALSE(log.Contains("Data Create"));
  EXPECT_TRUE(State_Main::instance->ON_DataManager);
  // Outside the new-game scene the record keeps its constructor's values. The three clocks have
  // already run during the boot, so they are taken from the live record before the whole is
  // compared.
  GameData fresh;
  fresh.Infor_Play_Time = dm->gameData.Infor_Play_Time;
  fresh.Delay_Stream_7Day = dm->gameData.Delay_Stream_7Day;
  fresh.Delay_Stream_Mine = dm->gameData.Delay_Stream_Mine;
  EXPECT_EQ(dm->gameData, fresh);
}

TEST_F(SaveTest, SaveBeforeTheManagerHasStartedRefusesAndKeepsTheStoredRecord) {
  GameData played;
  ApplyNewGameValues(played);
  played.gold = 500;
  StoreRecord(played);

  engine::LogCapture log;
  // Instance() creates the holder and wakes the component, but its start, which loads the record,
  // waits for the next engine step. This is the gap the test examines.
  DataManager* dm = Singleton<DataManager>::Instance();  // woken, not started
  ASSERT_NE(dm, nullptr);
  EXPECT_EQ(dm->gameObject()->name(), "_DataManager");
  EXPECT_FALSE(dm->RecordReady());
  // Memory still holds the constructor's record here. If one of these calls went through, it would
  // replace the stored 500 gold with that record.
  dm->SaveData();
  dm->SaveData_Pass();
  dm->SaveData_All();
  EXPECT_TRUE(log.ContainsError("refused"));
  EXPECT_EQ(StoredRecord().gold, 500);

  engine::Engine::Step(kStep);  // start: loads
  EXPECT_TRUE(dm->RecordReady());
  EXPECT_EQ(dm->gameData.gold, 500);
  // The same call that was refused earlier must work once the record is loaded, so the refusal
  // doesn't outlast the start.
  dm->gameData.gold = 501;
  dm->SaveData();
  EXPECT_EQ(StoredRecord().gold, 501);
}

TEST_F(SaveTest, SingletonFindsOrMakesOneManager) {
  DataManager* a = Singleton<DataManager>::Instance();
  EXPECT_EQ(Singleton<DataManager>::Instance(), a);
  EXPECT_TRUE(a->gameObject()->persistent());
  engine::SceneManager::LoadSceneNow("OtherScene");  // the made holder survives
  EXPECT_EQ(Singleton<DataManager>::Instance(), a);
  // The made holder survives scene loads, so it has to be destroyed explicitly, and a step run,
  // before the lookup can turn to the scene's manager.
  engine::Destroy(a->gameObject());
  engine::Engine::Step(kStep);
  // The scene's own manager is found and not made persistent.
  DataManager* placed = Singleton<DataManager>::Instance();
  ASSERT_NE(placed, nullptr);
  EXPECT_NE(placed->gameObject()->name(), "_DataManager");
  EXPECT_FALSE(placed->gameObject()->persistent());
  engine::SceneManager::LoadSceneNow("OtherScene");
  // The placed manager isn't persistent and goes with its scene. The lookup must then provide
  // another one instead of returning null.
  EXPECT_NE(Singleton<DataManager>::Instance(), nullptr);
}

// An unreadable record is kept aside exactly as stored; with no readable earlier copy the
// run starts a proper new game (not the constructor's record), stored over the entry.
TEST_F(SaveTest, AnUnreadableStoredRecordIsKeptAsideAndANewGameStarts) {
  // The text comes from a function called when its row runs, because SaveCipherText enciphers with
  // the passphrase of that moment and two rows set their own.
  const struct {
    const char* what;
    std::function<std::string()> text;
  } cases[] = {
      {"garbage", [] { return std::string("%%% not a save %%%"); }},
      {"another passphrase",
       [] {
         // A well-formed record under a different passphrase: the boot below goes back to the
         // manager's own, so the text is intact but can't be read.
         PlayerPrefsPro2::Init("ANOTHERONE");
         GameData d;
         d.gold = 99;
         return SaveCipherText(d);
       }},
      {"truncated",
       [] {
         PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
         std::string t = SaveCipherText(GameData());
         return t.substr(0, t.size() / 2);
       }},
      {"oversized", [] { return std::string(PlayerPrefsPro2::kMaxStoredTextBytes + 1, 'A'); }},
  };
  GameData newGame;
  ApplyNewGameValues(newGame);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::DeleteAll();
    const std::string text = c.text();
    // Written straight under the hashed key, past SetClass, so that the store holds exactly this
    // text.
    engine::PlayerPrefs::SetString(HashedKeyName("gameData"), text);
    engine::LogCapture log;
    DataManager* dm = Boot("OtherScene");  // not the new-game scene: recovery works anywhere
    if (dm == nullptr) {
      ADD_FAILURE() << "no save manager";  // the other rows still run
      continue;
    }
    EXPECT_TRUE(log.Contains("Data Load : 기존데이터"));
    EXPECT_TRUE(log.ContainsError("cannot be read"));
    EXPECT_TRUE(log.ContainsError("a new game starts"));
    EXPECT_TRUE(State_Main::instance->ON_DataManager);
    // A text too large to read back is not copied into the store (that would double it past
    // what a read accepts); the store file that holds it is kept aside instead.
    const bool oversized = text.size() > PlayerPrefsPro2::kMaxStoredTextBytes;
    if (oversized) {
      EXPECT_FALSE(engine::PlayerPrefs::HasKey("gameData_broken_1"));
      EXPECT_TRUE(log.ContainsError("too large to keep in the store"));
    } else {
      EXPECT_EQ(engine::PlayerPrefs::GetString("gameData_broken_1"), text);
    }
    // Error messages about a damaged record must reveal neither the passphrase nor the hex form of
    // the key derived from it.
    for (const std::string& line : log.Lines()) {
      EXPECT_EQ(line.find("QUENDRAVIM"), std::string::npos);
      EXPECT_EQ(line.find(engine::crypto::ToHex(PlayerPrefsPro2::secret)), std::string::npos);
    }
    // The new game's values, already stored.
    EXPECT_EQ(dm->gameData.PotionHave, newGame.PotionHave);
    EXPECT_EQ(dm->gameData.ArmorLv, newGame.ArmorLv);
    EXPECT_EQ(dm->gameData.SkillEquip, newGame.SkillEquip);
    EXPECT_EQ(dm->gameData.playerName, dm->GetDwinkel12UUID());
    // Read from the store, not from memory: the new game must have been saved during the boot,
    // before the explicit SaveData below.
    ClassRead<GameData> stored = PlayerPrefsPro2::GetClass<GameData>("gameData");
    ASSERT_TRUE(stored.ok) << stored.error;
    EXPECT_EQ(stored.value.PotionHave, 2);
    // Later saves never touch the kept text.
    dm->SaveData();
    if (!oversized) {
      EXPECT_EQ(engine::PlayerPrefs::GetString("gameData_broken_1"), text);
    }
    // LoadData of a damaged entry keeps the record in memory.
    dm->gameData.gold = 7;
    engine::PlayerPrefs::SetString(HashedKeyName("gameData"), "still broken");
    dm->LoadData();
    EXPECT_EQ(dm->gameData.gold, 7);
    // The kept text goes into the next free slot. The oversized text was never copied, so slot 1
    // is still free for it; in the other rows slot 1 holds the first damaged text and this one
    // goes to slot 2.
    EXPECT_EQ(engine::PlayerPrefs::GetString(oversized ? "gameData_broken_1" : "gameData_broken_2"), "still broken");
    // Starts the engine afresh so that this row's manager isn't found by the next row's boot.
    engine::Engine::Init();
  }
}

// The previous copy of the store (prefs.json.bak) is the second chance: its record, when it
// reads, is loaded and stored again; when it is unreadable too it is kept aside as well.
TEST_F(SaveTest, AnUnreadableRecordFallsBackToThePreviousCopyOfTheStore) {
  // Needed before SaveCipherText is called below, as no manager has set the passphrase yet.
  PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
  GameData earlier;
  ApplyNewGameValues(earlier);
  earlier.gold = 4321;
  earlier.playerLevel = 17;
  // Puts two versions on disk: the second flush turns the file written by the first into the
  // previous copy. The relaunch then makes the next boot work from those files. Without the first
  // flush, the older text would never reach the disk.
  auto storeTwoVersions = [&](const std::string& older, const std::string& newer) {
    engine::PlayerPrefs::SetString(HashedKeyName("gameData"), older);
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(engine::PlayerPrefs::Flush());
    engine::PlayerPrefs::SetString(HashedKeyName("gameData"), newer);
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(engine::PlayerPrefs::Flush());
    Relaunch();
  };

  storeTwoVersions(SaveCipherText(earlier), "%%% damaged %%%");
  {
    engine::LogCapture log;
    DataManager* dm = Boot("OtherScene");
    ASSERT_NE(dm, nullptr);
    EXPECT_TRUE(log.Contains("previous copy"));
    EXPECT_FALSE(log.Contains("Data Create"));
    EXPECT_EQ(dm->gameData.gold, 4321);
    EXPECT_EQ(dm->gameData.playerLevel, 17);
    EXPECT_EQ(engine::PlayerPrefs::GetString("gameData_broken_1"), "%%% damaged %%%");
    // The recovered record and the kept text must be on disk before the relaunch, or the second
    // boot would prove nothing about them.
    ASSERT_TRUE(engine::PlayerPrefs::Flush());
  }
  // What was recovered is the stored record now, on disk.
  Relaunch();
  {
    DataManager* dm = Boot("OtherScene");
    EXPECT_EQ(dm->gameData.gold, 4321);
    EXPECT_EQ(engine::PlayerPrefs::GetString("gameData_broken_1"), "%%% damaged %%%");
  }

  // Both unreadable: both kept, a new game.
  engine::PlayerPrefs::DeleteAll();
  storeTwoVersions("### older damage ###", "%%% newer damage %%%");
  {
    engine::LogCapture log;
    DataManager* dm = Boot("OtherScene");
    EXPECT_TRUE(log.ContainsError("previous copy's save record cannot be read either"));
    EXPECT_EQ(dm->gameData.PotionHave, 2);
    // Zero, not 4321: nothing of the first half's recovered record may reach this new game.
    EXPECT_EQ(dm->gameData.gold, 0);
    // The current entry is kept first and the previous copy's second, which fixes which slot holds
    // which text.
    EXPECT_EQ(engine::PlayerPrefs::GetString("gameData_broken_1"), "%%% newer damage %%%");
    EXPECT_EQ(engine::PlayerPrefs::GetString("gameData_broken_2"), "### older damage ###");
  }
}

// Arrays far longer than any the game uses are cut when read, and the cut is logged.
TEST_F(SaveTest, OverlongStoredArraysAreCutWhenRead) {
  PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
  GameData d;
  ApplyNewGameValues(d);
  d.gold = 5;
  // Stored at full length, 500 entries over the limit. The cut belongs to reading, so writing must
  // let the long array through for this test to mean anything.
  d.material.assign(kMaxStoredArrayLength + 500, 1);
  PlayerPrefsPro2::SetClass("gameData", d);
  engine::LogCapture log;
  DataManager* dm = Boot("OtherScene");
  // Only the long array is shortened; a field beside it survives, so the record isn't treated as
  // unreadable.
  EXPECT_EQ(dm->gameData.gold, 5);
  EXPECT_EQ(dm->gameData.material.size(), kMaxStoredArrayLength);
  EXPECT_TRUE(log.ContainsError("material"));
}

TEST_F(SaveTest, ThePassphraseIsASettingAndNeverLogged) {
  engine::LogCapture log;
  Boot("SaveScene");
  EXPECT_EQ(PlayerPrefsPro2::secret, engine::crypto::Md5("QUENDRAVIM"));

  engine::Settings::SetOverride("save_passphrase", "ZEPHYRWIND");
  Relaunch();
  // Set again after the relaunch so that the override is in force when the next boot reads the
  // setting.
  engine::Settings::SetOverride("save_passphrase", "ZEPHYRWIND");
  Boot("SaveScene");
  EXPECT_EQ(PlayerPrefsPro2::secret, engine::crypto::Md5("ZEPHYRWIND"));
  // The record stored under the default no longer reads: it is kept aside.
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("gameData_broken_1"));
  // The log spans both launches, including the failed read in the second, so neither passphrase
  // may appear on either path.
  for (const std::string& line : log.Lines()) {
    EXPECT_EQ(line.find("QUENDRAVIM"), std::string::npos) << line;
    EXPECT_EQ(line.find("ZEPHYRWIND"), std::string::npos) << line;
  }
  // Overrides aren't part of the manager, so they are removed here to keep this passphrase out of
  // later tests.
  engine::Settings::ClearOverrides();
}

TEST_F(SaveTest, PlayTimeCountersFollowScaledTime) {
  DataManager* dm = Boot("OtherScene");
  const float before = dm->gameData.Infor_Play_Time;
  const float run = dm->Play_Time_Stream;
  // At scale zero the steps add nothing, so the paused totals are compared exactly. After sixty
  // scaled steps a small tolerance is needed, because the sum of many float additions is rounded.
  engine::Time::timeScale = 0.0f;
  for (int i = 0; i < 30; ++i) engine::Engine::Step(kStep);
  EXPECT_EQ(dm->gameData.Infor_Play_Time, before);
  EXPECT_EQ(dm->Play_Time_Stream, run);
  engine::Time::timeScale = 1.0f;
  for (int i = 0; i < 60; ++i) engine::Engine::Step(kStep);
  EXPECT_NEAR(dm->gameData.Infor_Play_Time - before, 1.0f, 1e-3f);
  // The two delay counters started level with the total on this fresh record and advance by the
  // same amounts, so they stay equal to it. Play_Time_Stream belongs to the manager, not to the
  // record, and is therefore measured from its own starting value.
  EXPECT_NEAR(dm->gameData.Delay_Stream_7Day, dm->gameData.Infor_Play_Time, 1e-5f);
  EXPECT_NEAR(dm->gameData.Delay_Stream_Mine, dm->gameData.Infor_Play_Time, 1e-5f);
  EXPECT_NEAR(dm->Play_Time_Stream - run, 1.0f, 1e-3f);
}

// Before the first claim the elapsed time is ignored. After it, the wait must exceed 100 seconds:
// 100.0 is still shut and 100.5 is open.
TEST_F(SaveTest, CheckInGateOpensBeforeTheFirstClaimAndAfterHundredSeconds) {
  DataManager* dm = Boot("OtherScene");
  const struct {
    bool claimed;
    float since;
    bool open;
  } cases[] = {{false, 0.0f, true}, {false, 50.0f, true},  {false, 1e6f, true},
               {true, 0.0f, false}, {true, 100.0f, false}, {true, 100.5f, true}};
  for (const auto& c : cases) {
    dm->gameData.First_7Day = c.claimed;
    dm->gameData.Delay_Stream_7Day = c.since;
    EXPECT_EQ(dm->Check_Can_Get_7day(), c.open) << c.claimed << " " << c.since;
  }
}

// Counts the calls, so a test can tell one clearing from none or from a repeat.
struct FakeEvents : ILiveEvents {
  int cleared = 0;
  void ClearEventFlags() override { ++cleared; }
};

TEST_F(SaveTest, EventResetNeedsFortyEightHoursOfThisRun) {
  DataManager* dm = Boot("OtherScene");
  FakeEvents events;
  auto installed = engine::Service<ILiveEvents>::Install(events);
  engine::PlayerPrefs::SetInt("EVENT1", 1);

  dm->gameData.Infor_Play_Time = 1e9f;  // the saved total plays no part
  // 47 hours is 169200 seconds, below the limit; the 48 hours set further down are 172800 and
  // already count. Unlike the check-in gate, this limit is inclusive. Both numbers are exact in a
  // float, so the boundary test doesn't depend on rounding.
  dm->Play_Time_Stream = 47 * 3600.0f;
  dm->Check_Delete_Event();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EVENT1"), 1);
  EXPECT_EQ(events.cleared, 0);

  dm->Play_Time_Stream = 48 * 3600.0f;
  dm->Check_Delete_Event();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EVENT1"), 0);
  EXPECT_EQ(events.cleared, 1);

  // With no event object live the preference is cleared all the same.
  installed.Remove();
  // The run time still stands at 48 hours, so the next check passes the limit again, now without a
  // service to notify.
  engine::PlayerPrefs::SetInt("EVENT1", 1);
  dm->Check_Delete_Event();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EVENT1"), 0);
  EXPECT_EQ(events.cleared, 1);
}

TEST_F(SaveTest, DailyResetClearsQuestsTicketsAndDailyPacks) {
  DataManager* dm = Boot("OtherScene");
  GameData& d = dm->gameData;
  // Everything is first set to a non-zero or true value, so that a field the reset misses shows
  // up.
  for (std::size_t i = 0; i < d.Quest_Daily_End.size(); ++i) {
    d.Quest_Daily_End[i] = true;
    d.Quest_Daily_Value[i] = 5;
  }
  for (auto& n : d.Now_Use_Ticket_Daily) n = 2;
  for (auto& n : d.Now_Buyed_Ticket_Daily) n = 3;
  // With a 1 in each entry, the check below separates the four entries that are cleared, 5, 6, 10
  // and 11, from those that must keep their count.
  for (auto& n : d.INAPP) n = 1;
  dm->Reset_All_Daily_Quest();
  for (std::size_t i = 0; i < d.Quest_Daily_End.size(); ++i) {
    EXPECT_FALSE(d.Quest_Daily_End[i]);
    EXPECT_EQ(d.Quest_Daily_Value[i], 0);
  }
  for (int n : d.Now_Use_Ticket_Daily) EXPECT_EQ(n, 0);
  for (int n : d.Now_Buyed_Ticket_Daily) EXPECT_EQ(n, 0);
  for (std::size_t i = 0; i < d.INAPP.size(); ++i)
    EXPECT_EQ(d.INAPP[i], (i == 5 || i == 6 || i == 10 || i == 11) ? 0 : 1) << i;

  // A record read back with short arrays is reset as far as it goes, and not grown.
  d.Quest_Daily_Value.assign(10, 7);
  // Six entries end at index 5: that one is cleared, while 6, 10 and 11 don't exist and must be
  // skipped without a write past the end.
  d.INAPP.assign(6, 1);
  dm->Reset_All_Daily_Quest();
  EXPECT_EQ(d.Quest_Daily_Value, std::vector<int>(10, 0));
  EXPECT_EQ(d.INAPP, (std::vector<int>{1, 1, 1, 1, 1, 0}));
}

TEST_F(SaveTest, WeaponBookHintAndChestHelpers) {
  DataManager* dm = Boot("OtherScene");
  engine::PlayerPrefs::SetInt("REDON_WP", -1);
  dm->Get_Weapon_Book_On_Redon_by_Index(12);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("REDON_WP"), 12);
  EXPECT_TRUE(dm->gameData.Book_Weapon[12]);
  // A different value is planted so that an unwanted rewrite with 12 would show.
  engine::PlayerPrefs::SetInt("REDON_WP", 3);
  dm->Get_Weapon_Book_On_Redon_by_Index(12);  // already in the book
  EXPECT_EQ(engine::PlayerPrefs::GetInt("REDON_WP"), 3);
  engine::LogCapture log;
  dm->Get_Weapon_Book_On_Redon_by_Index(200);
  dm->Get_Weapon_Book_On_Redon_by_Index(-1);
  // One error for each of the two bad indices, and the hint keeps its earlier value.
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("REDON_WP"), 3);

  // Stars 1 to 5 map to material 90 plus the star, so 2 gives 92. Values outside that range fall
  // back to the one-star entry: 0 and 6 both add to 91.
  const struct {
    int star, index;
  } chests[] = {{1, 91}, {2, 92}, {5, 95}, {0, 91}, {6, 91}};
  for (const auto& c : chests) {
    // Read anew in each row because 91 is used by three of them and its count keeps growing.
    const int before = dm->gameData.material[c.index];
    dm->toplus_wp_chest(c.star, 3);
    EXPECT_EQ(dm->gameData.material[c.index], before + 3) << c.star;
  }
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));  // neither stores
}

// A cloud account whose state the test sets by hand. It keeps the uploaded bytes and their kind,
// and reports success before Save_Cloud returns, so no step is needed before the outcome is
// checked.
class FakeSocial : public IGameServices {
 public:
  bool logined = false, opened = false;
  std::string name;
  int openRequests = 0;
  std::vector<std::vector<std::uint8_t>> uploads;
  std::vector<Upload> kinds;
  bool IsLogined() const override { return logined; }
  std::string CheckGPC_Name() const override { return name; }
  bool Check_Bool_Opend() const override { return opened; }
  void Check_Data_Opened() override { ++openRequests; }
  void Save_Cloud(std::vector<std::uint8_t> b, Upload kind, SaveDone done) override {
    uploads.push_back(std::move(b));
    kinds.push_back(kind);
    // The callback may be empty, and calling an empty one would throw.
    if (done) done(true);
  }
};

TEST_F(SaveTest, CloudUploadOnlyWhenSignedInAndOpen) {
  DataManager* dm = Boot("SaveScene");
  FakeSocial social;
  auto installed = engine::Service<IGameServices>::Install(social);

  // The kind is recorded in SAVE_INT even though nobody is signed in; neither an upload nor a
  // request to open may follow.
  dm->SaveData_Cloud(0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVE_INT", -1), 0);
  EXPECT_TRUE(social.uploads.empty());
  EXPECT_EQ(social.openRequests, 0);

  social.logined = true;
  // Signed in but not open: the manager asks for the data to be opened and sends nothing yet.
  dm->SaveData_Cloud_Auto();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVE_INT"), 1);
  EXPECT_EQ(social.openRequests, 1);
  EXPECT_TRUE(social.uploads.empty());

  social.opened = true;
  dm->gameData.gem = 42;  // the upload is the record in memory, not the stored one
  int answers = 0;
  // Success adds 1 and failure 100, so a total of 1 can only mean a single successful answer; two
  // successes would give 2.
  dm->SaveData_Cloud(0, [&](bool ok) { answers += ok ? 1 : 100; });
  ASSERT_EQ(social.uploads.size(), 1u);
  EXPECT_EQ(social.kinds[0], IGameServices::Upload::Manual);
  EXPECT_EQ(answers, 1) << "the caller hears the outcome once";
  dm->SaveData_Cloud_Auto();
  ASSERT_EQ(social.kinds.size(), 2u);
  EXPECT_EQ(social.kinds[1], IGameServices::Upload::Automatic);
  const std::string sent(social.uploads[0].begin(), social.uploads[0].end());
  // Comparing texts relies on the same record always enciphering to the same bytes.
  EXPECT_EQ(sent, SaveCipherText(dm->gameData));
  installed.Remove();
  // With the fake removed, GameServices() must still return something usable that reports no
  // login.
  EXPECT_FALSE(GameServices().IsLogined());
}

TEST_F(SaveTest, AManualUploadThatCannotStartReportsFailureOnce) {
  DataManager* dm = Boot("SaveScene");
  FakeSocial social;
  auto installed = engine::Service<IGameServices>::Install(social);
  struct Row {
    bool logined, opened;
  };
  // Two separate reasons for not starting: no login, and a login whose data isn't open.
  for (const Row& r : {Row{false, false}, Row{true, false}}) {
    social.logined = r.logined;
    social.opened = r.opened;
    std::vector<bool> heard;
    dm->SaveData_Cloud(0, [&](bool ok) { heard.push_back(ok); });
    // A list holding one false value, not an empty list, so both a missing and a doubled answer
    // fail.
    EXPECT_EQ(heard, std::vector<bool>{false}) << "signed in " << r.logined;
    heard.clear();
    dm->SaveData_Cloud(1, [&](bool ok) { heard.push_back(ok); });
    EXPECT_TRUE(heard.empty()) << "an automatic upload stays silent";
  }
  EXPECT_TRUE(social.uploads.empty());
}

TEST_F(SaveTest, SocialNameIsTakenOnceWhenTheRecordHasNone) {
  DataManager* dm = Boot("SaveScene");
  FakeSocial social;
  const auto installed = engine::Service<IGameServices>::Install(social);
  // The account has no name yet, so the record's optional name must stay unset instead of becoming
  // an empty string.
  dm->SaveData();
  EXPECT_FALSE(dm->gameData.UserName.has_value());
  social.name = "Hero";
  dm->SaveData();
  EXPECT_EQ(dm->gameData.UserName, "Hero");
  EXPECT_TRUE(dm->gameData.Logined_Once);
  // The name is in the stored copy as well, so SaveData takes it before it writes the record.
  EXPECT_EQ(StoredRecord().UserName, "Hero");
  social.name = "Other";
  // A name already taken is never replaced by a later account name.
  dm->Check_Social_ID();
  EXPECT_EQ(dm->gameData.UserName, "Hero");
}

TEST_F(SaveTest, CloudRestoreCountsAndStores) {
  DataManager* dm = Boot("SaveScene");
  // A copy of the current record with changed gold and counters. The starting counts of 2 and 10
  // show later that the restore goes on from the cloud's figures.
  GameData cloud = dm->gameData;
  cloud.gold = 9000;
  cloud.Delay_Stream_Cloud = 55;
  cloud.Cloud_Load_Today = 2;
  cloud.Infor_Cloud_Load_Total_Numb = 10;
  const std::string text = PlayerPrefsPro2::GetStringData("gameData", cloud);

  dm->LoadData_Cloud("");
  EXPECT_EQ(dm->gameData.gold, 0);

  engine::LogCapture log;
  // An unreadable text must change neither the record in memory nor the stored one.
  dm->LoadData_Cloud("definitely not a save");
  EXPECT_TRUE(log.ContainsError("cloud save cannot be read"));
  EXPECT_EQ(dm->gameData.gold, 0);
  EXPECT_EQ(StoredRecord().gold, 0);

  dm->LoadData_Cloud(text);
  EXPECT_EQ(dm->gameData.gold, 9000);
  // The restore replaces the record first and then adjusts it: the cloud's delay of 55 goes to 0,
  // today's count from 2 to 3 and the total from 10 to 11.
  EXPECT_EQ(dm->gameData.Delay_Stream_Cloud, 0);
  EXPECT_EQ(dm->gameData.Cloud_Load_Today, 3);
  EXPECT_EQ(dm->gameData.Infor_Cloud_Load_Total_Numb, 11);
  // Equality of the whole record shows that it was stored after those adjustments, not before.
  EXPECT_EQ(StoredRecord(), dm->gameData);
}

// Stands for the countdown component. It writes a marker into the live record, so the stored copy
// reveals whether the countdowns were copied before the record was written.
struct FakeStream : IDataStreamSave {
  GameData* record = nullptr;
  int copies = 0, stamps = 0;
  void Save_Data_Time() override {
    ++copies;
    record->Stream_Time[0] = 123.0f;
  }
  void Save_Time_Added() override {
    ++stamps;
    engine::PlayerPrefs::SetString("TIME_SAVE", "stamp");
  }
};

TEST_F(SaveTest, SaveCopiesTheCountdownsOnlyOnceTheirComponentHasWoken) {
  DataManager* dm = Boot("SaveScene");
  FakeStream stream;
  stream.record = &dm->gameData;
  auto installed = engine::Service<IDataStreamSave>::Install(stream);
  // The service is installed, but its flag in State_Main is still off, so the save must not call
  // it.
  dm->SaveData();
  EXPECT_EQ(stream.copies, 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TIME_SAVE"));
  EXPECT_EQ(StoredRecord().Stream_Time[0], 0.0f);

  State_Main::instance->ON_DataStreamManager = true;
  dm->SaveData();
  EXPECT_EQ(stream.copies, 1);
  EXPECT_EQ(stream.stamps, 1);
  // The marker 123 reached the store, which requires the copy to come before the write within the
  // same save.
  EXPECT_EQ(StoredRecord().Stream_Time[0], 123.0f);

  installed.Remove();
  // The flag stays on although the service is gone, so the flag alone must not lead to a call. The
  // cloud restore below takes the same precaution.
  dm->SaveData();  // the component has gone since: stores without it
  dm->LoadData_Cloud(SaveCipherText(dm->gameData));
  EXPECT_EQ(stream.stamps, 1);
}

// The first call makes the id, keeps it in the manager and in the preferences, and later calls
// return that same id. The static reader must agree, since it shares the stored value.
TEST_F(SaveTest, LocalPlayerIdIsMadeOnce) {
  DataManager* dm = Boot("OtherScene");
  const std::string id = dm->CheckID();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9]{1,6}Player"))) << id;
  EXPECT_EQ(dm->UserID, id);
  EXPECT_EQ(engine::PlayerPrefs::GetString("USERID"), id);
  EXPECT_EQ(dm->CheckID(), id);
  EXPECT_EQ(DataManager::ReadOrMakeUserID(), id);
}

TEST_F(SaveTest, PlayerCodeAndLanguageTables) {
  DataManager* dm = Boot("OtherScene");
  // The code is the last twelve characters in upper case. The first id has twenty, so its leading
  // eight are dropped; one with eight characters is used whole.
  const struct {
    const char* id;
    const char* code;
  } ids[] = {{"0123456789abcdef4d2a", "89ABCDEF4D2A"},
             {"deadbeef", "DEADBEEF"},
             {"abcdefabcdef", "ABCDEFABCDEF"},
             {"", ""}};
  for (const auto& c : ids) {
    engine::Device::SetUniqueIdentifier(c.id);
    EXPECT_EQ(dm->GetDwinkel12UUID(), c.code) << c.id;
  }

  // The general and the simplified Chinese names share 3, and a language missing from the table
  // falls back to 0, the value for English.
  const struct {
    const char* language;
    int value;
  } languages[] = {{"English", 0},           {"Korean", 1},     {"Japanese", 2}, {"Chinese", 3},
                   {"ChineseSimplified", 3}, {"ChineseTraditional", 4},          {"French", 5},
                   {"Spanish", 6},           {"German", 7},     {"Portuguese", 8}, {"Russian", 9},
                   {"Klingon", 0},           {"", 0}};
  for (const auto& c : languages) {
    engine::Device::SetSystemLanguage(c.language);
    // Cleared for each row so that an earlier result can't pass for this one: the two Chinese rows
    // in succession both expect 3.
    engine::PlayerPrefs::SetInt("Language", -1);
    engine::LogCapture log;
    dm->CheckLanguage();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Language"), c.value) << c.language;
    if (*c.language) {
      EXPECT_TRUE(log.Contains(c.language));
    }
  }
}

}  // namespace
