// Countdown slots and ticket refill: in play, across a pause, and for the time the game was away.
#include "core/DataStream_PFB.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/DB_Dungeon_Manager.h"
#include "core/DataManager.h"
#include "core/PlayerPrefsPro2.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/Numeric.h"
#include "tests/core/SaveTestSupport.h"

namespace {

constexpr float kTick = 0.25f;  // exact in binary, so long runs add up without drift
const engine::DateTime kNow = engine::MakeDateTime(2026, 3, 1, 10, 0, 0);

std::string StampSecondsBefore(double seconds) {
  return engine::FormatGeneral(engine::AddSeconds(kNow, -seconds));
}

// A record in which every mode holds more tickets than any cap, so nothing refills unless a
// case says so, and every countdown slot is ready.
GameData SettledRecord() {
  GameData d;
  for (auto& n : d.Now_Ticket) n = 9;
  return d;
}

GameData StoredRecord() {
  ClassRead<GameData> r = PlayerPrefsPro2::GetClass<GameData>("gameData");
  EXPECT_TRUE(r.ok) << r.error;
  return r.value;
}

class StreamTest : public savetest::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    numeric::ResetLoggedFaults();
    engine::Clock::SetFixed(kNow);
    const auto build = [] {
      engine::GameObject::Create("State")->AddComponent<State_Main>();
      engine::GameObject::Create("DataManager")->AddComponent<DataManager>()->ThisScene = "StreamScene";
      engine::GameObject::Create("Dungeon")->AddComponent<DB_Dungeon_Manager>();
      engine::GameObject::Create("DataStream")->AddComponent<DataStream_PFB>();
    };
    engine::SceneManager::Register("StreamScene", build);
    engine::SceneManager::Register(std::string(DataStream_PFB::kShopScene), build);
  }
  void TearDown() override {
    engine::Clock::UseSystem();
    SaveTest::TearDown();
  }

  // Stores the record and the stamp, loads the scene and runs a frame of no time, so every
  // component has started and the timers are exactly the record's.
  DataStream_PFB* Launch(const GameData& stored, const std::string& stamp, const char* scene = "StreamScene") {
    PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
    PlayerPrefsPro2::SetClass("gameData", stored);
    engine::PlayerPrefs::SetString("TIME_SAVE", stamp);
    engine::SceneManager::LoadSceneNow(scene);
    engine::Engine::Step(0.0f);
    dm = engine::FindObjectOfType<DataManager>();
    DataStream_PFB* s = DataStream_PFB::instance.get();
    EXPECT_NE(dm, nullptr);
    EXPECT_NE(s, nullptr);
    return s;
  }

  static void Play(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kTick) engine::Engine::Step(kTick);
  }

  static std::string Stamp() { return engine::PlayerPrefs::GetString("TIME_SAVE", "<none>"); }

  DataManager* dm = nullptr;
};

TEST_F(StreamTest, WakingPublishesItselfAndStartTakesTheRecordsTimers) {
  GameData d = SettledRecord();
  d.Stream_Time[2] = 250.0f;
  d.Stream_Time[4] = -3.0f;
  d.Ticket_Time[1] = 42.0f;
  d.Upgrade_Ability_Lv[3] = 1;
  d.INAPP[7] = 1;
  DataStream_PFB* s = Launch(d, "");
  ASSERT_TRUE(State_Main::instance);
  EXPECT_TRUE(State_Main::instance->ON_DataStreamManager);
  EXPECT_FLOAT_EQ(s->Stream_Time[2], 250.0f);
  EXPECT_FALSE(s->Stream_On[2]);
  EXPECT_TRUE(s->Stream_On[4]);  // at or below 0 counts as ready
  EXPECT_TRUE(s->Stream_On[0]);
  EXPECT_FLOAT_EQ(s->Time_Ticket_T[1], 42.0f);
  EXPECT_EQ(s->Max_Ticket_Ins[0], 1);
  EXPECT_EQ(s->Max_Ticket_Ins[1], 3);
  EXPECT_EQ(s->Max_Ticket_Ins[2], 3);
  EXPECT_EQ(s->Max_Ticket_Ins[3], 2);
  EXPECT_EQ(s->Max_Ticket_Ins[19], 1);
}

// One offline refill per row, applied to the live timers of a started component.
struct RefillCase {
  const char* name;
  int mode;
  int held;
  float timer;
  int away;
  int periodLevel;  // Upgrade_Ability_Lv[4]: 30 s shorter boss-raid period per level
  int golemPack;    // INAPP[7]: golem cap 3 instead of 1
  int heldAfter;
  float timerAfter;
};

TEST_F(StreamTest, OfflineRefillGrantsWholePeriodsUpToTheCap) {
  const RefillCase cases[] = {
      // period 600, 100 s left, 1300 s away, none held, cap 2: two tickets, the cap ends the timer at full.
      {"example", 1, 0, 100.0f, 1300, 0, 0, 2, 600.0f},
      {"boss raid part way", 1, 0, 100.0f, 250, 10, 0, 1, 150.0f},
      {"golem under its cap", 2, 0, 100.0f, 750, 0, 1, 2, 550.0f},
      {"golem to its cap", 2, 0, 100.0f, 5000, 0, 1, 3, 600.0f},
      {"too short for a ticket", 2, 1, 50.0f, 20, 0, 1, 1, 30.0f},
      {"exactly the timer", 1, 0, 100.0f, 100, 0, 0, 1, 600.0f},
      {"already at the cap", 1, 2, 17.0f, 5000, 0, 0, 2, 600.0f},
      {"no time away", 1, 0, 100.0f, 0, 0, 0, 0, 100.0f},
  };
  for (const RefillCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameData d = SettledRecord();
    d.Now_Ticket[static_cast<std::size_t>(c.mode)] = c.held;
    d.Ticket_Time[static_cast<std::size_t>(c.mode)] = c.timer;
    d.Upgrade_Ability_Lv[4] = c.periodLevel;
    d.INAPP[7] = c.golemPack;
    DataStream_PFB* s = Launch(d, "");
    s->Plus_Ticket_Time_Added(c.away);
    EXPECT_EQ(dm->gameData.Now_Ticket[static_cast<std::size_t>(c.mode)], c.heldAfter);
    EXPECT_FLOAT_EQ(s->Time_Ticket_T[static_cast<std::size_t>(c.mode)], c.timerAfter);
    // Granted tickets are stored at once, with the timers.
    if (c.heldAfter != c.held) {
      const GameData stored = StoredRecord();
      EXPECT_EQ(stored.Now_Ticket[static_cast<std::size_t>(c.mode)], c.heldAfter);
      EXPECT_FLOAT_EQ(stored.Ticket_Time[static_cast<std::size_t>(c.mode)], c.timerAfter);
    }
    Relaunch();
  }
}

TEST_F(StreamTest, ThreeHoursAwayRefillsBossRaidAndGolemAndReadiesSlots) {
  GameData d = SettledRecord();
  d.Now_Ticket[1] = 0;
  d.Now_Ticket[2] = 0;
  d.INAPP[7] = 1;
  d.Ticket_Time[1] = 100.0f;
  d.Ticket_Time[2] = 300.0f;
  d.Stream_Time[4] = 1000.0f;
  d.Stream_Time[1] = 20000.0f;
  DataStream_PFB* s = Launch(d, StampSecondsBefore(3 * 3600));
  EXPECT_FALSE(s->Stream_On[4]);
  Play(0.5);  // the stamp is applied half a second after start
  EXPECT_EQ(Stamp(), "");
  EXPECT_EQ(s->Time_Diffence, 3 * 3600 * engine::kTicksPerSecond);
  EXPECT_EQ(dm->gameData.Now_Ticket[1], 2);
  EXPECT_EQ(dm->gameData.Now_Ticket[2], 3);
  EXPECT_FLOAT_EQ(s->Time_Ticket_T[1], 600.0f);
  EXPECT_FLOAT_EQ(s->Time_Ticket_T[2], 600.0f);
  const GameData stored = StoredRecord();
  EXPECT_EQ(stored.Now_Ticket[1], 2);
  EXPECT_EQ(stored.Now_Ticket[2], 3);
  EXPECT_FLOAT_EQ(s->Stream_Time[1], 20000.0f - 0.5f - 10800.0f);
  Play(kTick);
  EXPECT_TRUE(s->Stream_On[4]);
  EXPECT_FLOAT_EQ(s->Stream_Time[4], 0.0f);
  EXPECT_FALSE(s->Stream_On[1]);
}

TEST_F(StreamTest, SlotStartedAt600IsReadyAfter200InPlayAnd500Away) {
  DataStream_PFB* s = Launch(SettledRecord(), "");
  Play(0.5);
  s->Stream_Time[StreamSlot::FreeWeaponDraw] = StreamSlot::Seconds(StreamSlot::FreeWeaponDraw);
  s->Stream_On[StreamSlot::FreeWeaponDraw] = false;
  s->Save_Data_Time_With_Save();
  EXPECT_EQ(Stamp(), engine::FormatGeneral(kNow));  // every save stamps the time
  EXPECT_FLOAT_EQ(StoredRecord().Stream_Time[2], 600.0f);

  Play(200);
  engine::Clock::Advance(200);
  EXPECT_FLOAT_EQ(s->Stream_Time[2], 400.0f);
  EXPECT_FALSE(s->Stream_On[2]);

  engine::Engine::SetApplicationPaused(true);
  EXPECT_EQ(Stamp(), engine::FormatGeneral(engine::Clock::Now()));
  engine::Clock::Advance(500);
  engine::Engine::SetApplicationPaused(false);
  EXPECT_EQ(Stamp(), "");
  EXPECT_EQ(s->Time_Diffence, 500 * engine::kTicksPerSecond);
  engine::Engine::Step(0.0f);
  EXPECT_TRUE(s->Stream_On[2]);
  EXPECT_FLOAT_EQ(s->Stream_Time[2], 0.0f);
  EXPECT_FLOAT_EQ(dm->gameData.Stream_Time[2], 0.0f);  // copied into the record when it ended

  // A second resume with no pause in between finds no stamp and applies nothing.
  s->Stream_Time[StreamSlot::ShopGemVideo] = StreamSlot::Seconds(StreamSlot::ShopGemVideo);
  s->Stream_On[StreamSlot::ShopGemVideo] = false;
  engine::Clock::Advance(250);
  s->OnApplicationPause(false);
  EXPECT_FLOAT_EQ(s->Stream_Time[0], 300.0f);
  EXPECT_EQ(Stamp(), "");
}

TEST_F(StreamTest, ClockSetBackLengthensCountdownsAndGrantsNothing) {
  GameData d = SettledRecord();
  d.Now_Ticket[1] = 0;
  d.Ticket_Time[1] = 300.0f;
  d.Stream_Time[3] = 600.0f;
  DataStream_PFB* s = Launch(d, StampSecondsBefore(-1000));
  Play(0.5);
  EXPECT_EQ(Stamp(), "");
  EXPECT_EQ(s->Time_Diffence, -1000 * engine::kTicksPerSecond);
  EXPECT_FLOAT_EQ(s->Stream_Time[3], 600.0f - 0.5f + 1000.0f);
  EXPECT_FALSE(s->Stream_On[3]);
  EXPECT_EQ(dm->gameData.Now_Ticket[1], 0);
  EXPECT_FLOAT_EQ(s->Time_Ticket_T[1], 300.0f - 0.5f);  // only the play time ran off
}

TEST_F(StreamTest, BadOrExtremeStampsAreHandledSafely) {
  struct Case {
    const char* stamp;
    bool applied;
    float slotAfter;  // slot 2, started at 600 s
    const char* logged;
  };
  const Case cases[] = {
      {"not a time", false, 599.5f, "\"TIME_SAVE\" holds \"not a time\""},
      {"13/45/2026 99:00:00", false, 599.5f, "no time away is applied"},
      // More than the int range of seconds either way: clamped, not wrapped.
      {"01/01/0001 00:00:00", true, 599.5f - static_cast<float>(INT_MAX), "clamped"},
      {"12/31/9999 23:59:59", true, 599.5f - static_cast<float>(INT_MIN), "clamped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    numeric::ResetLoggedFaults();
    engine::LogCapture log;
    GameData d = SettledRecord();
    d.Stream_Time[2] = 600.0f;
    DataStream_PFB* s = Launch(d, c.stamp);
    Play(0.5);
    EXPECT_EQ(Stamp(), "");  // applied or cleared, it is never read again
    EXPECT_FLOAT_EQ(s->Stream_Time[2], c.slotAfter);
    EXPECT_TRUE(log.ContainsError(c.logged));
    if (!c.applied) {
      EXPECT_EQ(s->Time_Diffence, 0);
    }
    EXPECT_EQ(dm->gameData.Now_Ticket[1], 9);
    Relaunch();
  }
}

TEST_F(StreamTest, SaveCopiesTimersOnlyFromALiveStartedCountdown) {
  GameData d = SettledRecord();
  d.Stream_Time[2] = 250.0f;
  d.Ticket_Time[1] = 77.0f;
  DataStream_PFB* first = Launch(d, "");
  Play(1.0);

  // A second countdown has woken (and is the instance) but not started: its blank timers
  // must not reach the record.
  engine::GameObject* other = engine::GameObject::Create("DataStream2");
  other->AddComponent<DataStream_PFB>();
  ASSERT_NE(DataStream_PFB::instance.get(), first);
  dm->SaveData();
  EXPECT_FLOAT_EQ(dm->gameData.Stream_Time[2], 250.0f);
  EXPECT_FLOAT_EQ(StoredRecord().Stream_Time[2], 250.0f);
  EXPECT_FLOAT_EQ(StoredRecord().Ticket_Time[1], 77.0f);

  // Once started it is the one copied.
  engine::Engine::Step(0.0f);
  dm->SaveData();
  EXPECT_FLOAT_EQ(StoredRecord().Stream_Time[2], 250.0f);

  // None left: the record keeps what it holds.
  engine::Destroy(other);
  engine::Destroy(first->gameObject());
  engine::Engine::Step(0.0f);
  dm->gameData.Stream_Time[2] = 123.0f;
  dm->SaveData();
  EXPECT_FLOAT_EQ(StoredRecord().Stream_Time[2], 123.0f);
}

TEST_F(StreamTest, SaveInTheFirstHalfSecondKeepsTheStampForTheTimeAway) {
  GameData d = SettledRecord();
  d.Stream_Time[2] = 600.0f;
  const std::string stamp = StampSecondsBefore(500);
  DataStream_PFB* s = Launch(d, stamp);
  dm->SaveData();  // e.g. a lobby start step that saves at once
  EXPECT_EQ(Stamp(), stamp);
  Play(0.5);
  EXPECT_FLOAT_EQ(s->Stream_Time[2], 600.0f - 0.5f - 500.0f);
  EXPECT_EQ(Stamp(), "");
  dm->SaveData();
  EXPECT_EQ(Stamp(), engine::FormatGeneral(kNow));
}

TEST_F(StreamTest, TicketsRefillInPlayOnlyBelowTheCap) {
  GameData d = SettledRecord();
  d.Now_Ticket[1] = 1;
  d.Ticket_Time[1] = 1.0f;
  d.Now_Ticket[2] = 0;  // a new game's timer of 0: a ticket on the first frame
  d.Ticket_Time[2] = 0.0f;
  DataStream_PFB* s = Launch(d, "");
  EXPECT_EQ(dm->gameData.Now_Ticket[2], 1);
  EXPECT_FLOAT_EQ(s->Time_Ticket_T[2], 600.0f);
  EXPECT_EQ(StoredRecord().Now_Ticket[2], 1);

  Play(1.0);
  EXPECT_EQ(dm->gameData.Now_Ticket[1], 1);  // the timer reached 0 this frame; the ticket comes next
  Play(kTick);
  EXPECT_EQ(dm->gameData.Now_Ticket[1], 2);
  EXPECT_FLOAT_EQ(s->Time_Ticket_T[1], 600.0f);
  EXPECT_FLOAT_EQ(dm->gameData.Ticket_Time[1], 600.0f);
  EXPECT_EQ(StoredRecord().Now_Ticket[1], 2);

  // At the cap the timer stands; after a ticket is spent the next one takes a full period.
  Play(100);
  EXPECT_FLOAT_EQ(s->Time_Ticket_T[1], 600.0f);
  DB_Dungeon_Manager::instance()->toUse_Ticket(dm->gameData, 1);
  Play(599.75);
  EXPECT_EQ(dm->gameData.Now_Ticket[1], 1);
  Play(0.5);
  EXPECT_EQ(dm->gameData.Now_Ticket[1], 2);
}

TEST_F(StreamTest, AModeAtItsCapAfterTheTimeAwayWaitsAFullPeriodAfterTheFirstUse) {
  GameData d = SettledRecord();
  d.Now_Ticket[1] = 1;
  d.Ticket_Time[1] = 50.0f;
  DataStream_PFB* s = Launch(d, StampSecondsBefore(4000));
  Play(0.5);
  EXPECT_EQ(dm->gameData.Now_Ticket[1], 2);
  EXPECT_FLOAT_EQ(s->Time_Ticket_T[1], 600.0f);
  DB_Dungeon_Manager::instance()->toUse_Ticket(dm->gameData, 1);
  Play(599.75);
  EXPECT_EQ(dm->gameData.Now_Ticket[1], 1);
  Play(0.5);
  EXPECT_EQ(dm->gameData.Now_Ticket[1], 2);
}

TEST_F(StreamTest, ACountdownEndingInTheShopRedrawsItsVideoButtons) {
  struct Case {
    const char* scene;
    int redraws;
  };
  for (const Case& c : {Case{"4_Shop", 1}, Case{"StreamScene", 0}}) {
    SCOPED_TRACE(c.scene);
    int redraws = 0;
    struct CountingShop : IShopVideoRedraw {
      int* count;
      explicit CountingShop(int* c) : count(c) {}
      void RedrawVideoButtons() override { ++*count; }
    } shop(&redraws);
    const auto installed = engine::Service<IShopVideoRedraw>::Install(shop);
    GameData d = SettledRecord();
    d.Stream_Time[0] = 0.5f;
    d.Stream_Time[15] = 0.5f;  // two slots ending in one frame redraw once
    DataStream_PFB* s = Launch(d, "", c.scene);
    Play(0.25);
    EXPECT_EQ(redraws, 0);
    Play(0.25);
    EXPECT_TRUE(s->Stream_On[0]);
    EXPECT_TRUE(s->Stream_On[15]);
    EXPECT_EQ(redraws, c.redraws);
    EXPECT_FLOAT_EQ(dm->gameData.Stream_Time[15], 0.0f);
    Relaunch();
  }
  // No shop installed: the do-nothing default, and a countdown still ends.
  ASSERT_FALSE(engine::Service<IShopVideoRedraw>::Installed());
  GameData d = SettledRecord();
  d.Stream_Time[0] = 0.25f;
  DataStream_PFB* s = Launch(d, "", "4_Shop");
  Play(0.25);
  EXPECT_TRUE(s->Stream_On[0]);
}

TEST_F(StreamTest, ShortStoredTimerArraysAreGrownWhenTheTimersAreCopied) {
  GameData d = SettledRecord();
  d.Stream_Time.assign({5.0f, 6.0f});
  d.Ticket_Time.clear();
  DataStream_PFB* s = Launch(d, "");
  EXPECT_FLOAT_EQ(s->Stream_Time[1], 6.0f);
  EXPECT_TRUE(s->Stream_On[2]);
  s->Stream_Time[19] = 9.0f;
  s->Time_Ticket_T[19] = 8.0f;
  s->Save_Data_Time();
  ASSERT_EQ(dm->gameData.Stream_Time.size(), 20u);
  ASSERT_EQ(dm->gameData.Ticket_Time.size(), 20u);
  EXPECT_FLOAT_EQ(dm->gameData.Stream_Time[19], 9.0f);
  EXPECT_FLOAT_EQ(dm->gameData.Ticket_Time[19], 8.0f);
}

}  // namespace
