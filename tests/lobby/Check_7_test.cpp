// The 7-day check-in: readiness by calendar day (midnight, a clock set back, no valid time),
// the claim and its prizes, the cycle, the daily reset from the second claim on, the play-time
// gate, signed-out claims, and the day record of Check_Day.
#include <gtest/gtest.h>

#include <string>

#include "Lobby_ScriptFixture.h"
#include "engine/device/Clock.h"
#include "lobby/Check_7.h"
#include "lobby/Check_Day.h"
#include "core/IGameServices.h"
#include "scenes/Scene_Select_CheckIn.h"

namespace lobbytest {
namespace {

using engine::MakeDateTime;

// Sign-in service whose answer the test sets. Login_Go counts the request and leaves signedIn as
// it was, so a claim refused for being signed out finds the player still signed out afterwards.
class SignedIn final : public IGameServices {
 public:
  bool IsLogined() const override { return signedIn; }
  void Login_Go() override { ++logins; }
  bool signedIn = true;
  int logins = 0;
};

// Each test edits the record through D(), fixes the clock, then calls Open and reads the new
// panel. Changing the clock alone does not move a panel that is already open, so a test that needs
// another time opens again.
class CheckInTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    FillLanguage(1500, 1520);  // the check-in panel's captions
    social = engine::Service<IGameServices>::Install(services);
    // Noon on 10 March 2026 is the default time. It is a valid date with half a day on either
    // side, so a test that sets no clock gets a claimable panel on a fresh record.
    engine::Clock::SetFixed(MakeDateTime(2026, 3, 10, 12, 0, 0));
    payer = engine::GameObject::Create("Payer")->AddComponent<Lobby_Thornwhisk>();
    Step();
  }
  void TearDown() override {
    // The fixed time is global state and would otherwise carry over into whichever test runs next.
    engine::Clock::UseSystem();
    LobbyTest::TearDown();
  }

  // The panel as the lobby places it, started (it reads the clock once, when it starts).
  Check_7* Open() {
    // The previous panel goes first, so a test can call Open in a loop and still have a single
    // panel, day list and red dot to look at.
    Close();
    dot = engine::GameObject::Create("RedIcon_Event");
    // The dot starts off, so finding it lit later proves that the panel lit it.
    dot->SetActive(false);
    panel = PlaceCheckIn(ui, payer->gameObject(), dot);
    Step();
    return Check_7::instance.get();
  }
  void Close() {
    for (const char* name : {"Check_7", "UI_DAY7", "RedIcon_Event"})
      for (engine::GameObject* go : Named(name)) engine::Destroy(go);
    Step();
  }
  bool Shown(std::string_view child) const {
    // Reads the child's own active flag, not its parents'. A path that finds nothing counts as
    // hidden.
    engine::Transform* t = panel->transform().Find(child);
    return t && t->gameObject()->activeSelf();
  }
  // Which of the three buttons the panel offers.
  std::string Offered() const {
    // The names are joined rather than returned at the first hit: two buttons active at once give
    // "getlock" and none gives an empty string, so either mistake fails a comparison with a single
    // name.
    std::string out;
    if (Shown("BTN_GET")) out += "get";
    if (Shown("BTN_LOCK")) out += "lock";
    if (Shown("BTN_NOTCONNECT")) out += "notime";
    return out;
  }
  std::string NoTimeCaption() const {
    // A missing panel, button or label gives "<no caption>", so the comparison fails with a
    // readable text instead of a null dereference.
    Check_7* check = Check_7::instance.get();
    engine::GameObject* b = check ? check->BTN_NOTCONNECT.get() : nullptr;
    engine::UILabel* l = b ? b->GetComponentInChildren<engine::UILabel>(true) : nullptr;
    return l ? l->text() : "<no caption>";
  }
  static bool Toasted(std::string_view text) {
    // Looks through the labels of all objects, wherever they hang, and matches the whole text.
    // Destroyed objects are skipped so that a message on its way out does not count.
    for (engine::GameObject* go : engine::AllGameObjects())
      if (engine::UILabel* l = go->GetComponent<engine::UILabel>(); l && !go->IsDestroyed() && l->text() == text)
        return true;
    return false;
  }
  // A claim made at `when`, as the record stores it.
  void ClaimedAt(engine::DateTime when) {
    D().Saved_7_Day_Time_long = when.ticks;
    D().First_7Day = true;
    // 500 s is well past the 100 s play-time gate, which leaves the calendar day as the one thing
    // that decides readiness.
    D().Delay_Stream_7Day = 500.0f;
  }

  SignedIn services;
  engine::Service<IGameServices>::Installation social;
  Lobby_Thornwhisk* payer = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* dot = nullptr;
};

TEST_F(CheckInTest, ReadyByCalendarDayNotByHours) {
  struct Case {
    const char* what;
    engine::DateTime last, now;
    bool ready;
    // Hours are not padded and do not roll over into days. With a claim on 10 March and the clock
    // back at noon on 9 March, the next claim opens at midnight starting 11 March: 12 hours left
    // of the 9th plus 24 of the 10th gives "36:00:00".
    const char* label;  // "" when not pinned
  };
  const Case cases[] = {
      // The label counts down to the midnight that opens the next claim.
      {"one minute, across midnight", MakeDateTime(2026, 3, 9, 23, 59, 0), MakeDateTime(2026, 3, 10, 0, 0, 0), true,
       "0:00:00"},
      {"the same day, hours later", MakeDateTime(2026, 3, 10, 0, 1, 0), MakeDateTime(2026, 3, 10, 23, 59, 59), false,
       "0:00:01"},
      {"two hours ago", MakeDateTime(2026, 3, 10, 10, 0, 0), MakeDateTime(2026, 3, 10, 12, 0, 0), false, "12:00:00"},
      {"nine minutes and five seconds to go", MakeDateTime(2026, 3, 10, 10, 0, 0), MakeDateTime(2026, 3, 10, 23, 50, 55),
       false, "0:09:05"},
      {"a day and five minutes ago", MakeDateTime(2026, 3, 9, 11, 55, 0), MakeDateTime(2026, 3, 10, 12, 0, 0), true,
       "0:00:00"},
      {"across a month and a year end", MakeDateTime(2025, 12, 31, 22, 0, 0), MakeDateTime(2026, 1, 1, 1, 0, 0), true,
       ""},
      // A clock set back before the last claim never makes a claim ready, nor does one set
      // back to earlier the same day.
      {"clock set back a day", MakeDateTime(2026, 3, 10, 10, 0, 0), MakeDateTime(2026, 3, 9, 12, 0, 0), false,
       "36:00:00"},
      {"clock set back a year", MakeDateTime(2026, 3, 10, 10, 0, 0), MakeDateTime(2025, 3, 10, 10, 0, 0), false, ""},
      {"clock set back an hour", MakeDateTime(2026, 3, 10, 10, 0, 0), MakeDateTime(2026, 3, 10, 9, 0, 0), false,
       "15:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClaimedAt(c.last);
    engine::Clock::SetFixed(c.now);
    Check_7* check = Open();
    if (check == nullptr) {
      ADD_FAILURE() << "no check-in panel";  // the other rows still run
      continue;
    }
    // This flag follows the clock's validity: it is true for these dates in 2025 and 2026 and
    // false for the 1999 date tested below.
    EXPECT_TRUE(check->Connected_Internet);
    EXPECT_EQ(check->Ready_Get_Reward, c.ready);
    EXPECT_EQ(Offered(), c.ready ? "get" : "lock");
    if (*c.label) {
      EXPECT_EQ(check->Time_Left, c.label);
      EXPECT_EQ(check->Label_LastTime->text(), c.label);
    }
    EXPECT_EQ(check->Nowed_Time_Long, c.now.ticks);
  }
}

TEST_F(CheckInTest, AClockSetBackIsReadyAgainOnlyOnADayAfterTheClaim) {
  Check_7* check = Open();
  check->toGetReward();
  ASSERT_TRUE(D().First_7Day);
  const int64_t claimed = D().Saved_7_Day_Time_long;
  EXPECT_EQ(claimed, MakeDateTime(2026, 3, 10, 12, 0, 0).ticks);
  // Set past the play-time gate again after the real claim, so a refusal in the loop comes from
  // the date. The last row is ready barely 12 hours after the noon claim because midnight has
  // passed.
  D().Delay_Stream_7Day = 500.0f;
  for (const auto& [when, ready] : {std::pair{MakeDateTime(2026, 3, 1, 8, 0, 0), false},
                                    std::pair{MakeDateTime(2026, 3, 10, 23, 0, 0), false},
                                    std::pair{MakeDateTime(2026, 3, 11, 0, 0, 1), true}}) {
    engine::Clock::SetFixed(when);
    EXPECT_EQ(Open()->Ready_Get_Reward, ready) << engine::FormatIso(when);
  }
  EXPECT_EQ(D().Saved_7_Day_Time_long, claimed) << "looking at the panel claims nothing";
}

TEST_F(CheckInTest, AClockBefore2000OffersNothing) {
  D().Quest_Daily_Value[0] = 3;
  for (const bool claimedBefore : {false, true}) {
    SCOPED_TRACE(claimedBefore ? "claimed before" : "never claimed");
    if (claimedBefore) ClaimedAt(MakeDateTime(2026, 3, 1, 12, 0, 0));
    engine::Clock::SetFixed(MakeDateTime(1999, 12, 31, 23, 0, 0));
    // Copied before the panel opens, so a change made by opening it would show up as well as one
    // made by the press.
    const GameData before = D();
    Check_7* check = Open();
    EXPECT_FALSE(check->Connected_Internet);
    EXPECT_EQ(Offered(), "notime");
    EXPECT_EQ(NoTimeCaption(), "T1513");
    EXPECT_FALSE(dot->activeSelf());
    // Calls the claim directly although its button is hidden: the method itself has to refuse, not
    // just the layout.
    check->toGetReward();
    EXPECT_EQ(D().DAY7_GET_NUM, before.DAY7_GET_NUM);
    EXPECT_EQ(D().Saved_7_Day_Time_long, before.Saved_7_Day_Time_long);
    EXPECT_EQ(D().material, before.material);
    EXPECT_EQ(D().Quest_Daily_Value[0], 3);
  }
}

TEST_F(CheckInTest, TheFirstClaimPaysDayZeroAndSkipsTheDailyReset) {
  // The dailies get non-default values first; otherwise a reset that wrongly ran here would leave
  // no trace.
  D().Quest_Daily_Value[0] = 4;
  D().Quest_Daily_End[0] = true;
  D().Now_Use_Ticket_Daily[0] = 1;
  D().playerLevel = 5;
  Check_7* check = Open();
  EXPECT_TRUE(check->Ready_Get_Reward);
  EXPECT_EQ(Offered(), "get");
  EXPECT_TRUE(dot->activeSelf()) << "level 5 reaches the check-in";
  const int chests = D().material[92];
  engine::Audio::ClearPlayedLog();
  check->toGetReward();
  EXPECT_EQ(D().material[92], chests + 1) << "day 0: a weapon chest of 2 stars";
  EXPECT_TRUE(D().First_7Day);
  EXPECT_EQ(D().DAY7_GET_NUM, 1);
  EXPECT_EQ(D().Now_Day_New, 1);
  EXPECT_TRUE(D().Get_Reward_7_Day[0]);
  EXPECT_EQ(D().Quest_Daily_Value[0], 4);
  EXPECT_TRUE(D().Quest_Daily_End[0]);
  EXPECT_EQ(D().Now_Use_Ticket_Daily[0], 1);
  EXPECT_EQ(engine::Audio::PlayedCount("ui_success"), 1);
  // Stored, and the panel now says come back tomorrow.
  const GameData stored = Stored();
  EXPECT_EQ(stored.DAY7_GET_NUM, 1);
  EXPECT_EQ(stored.material[92], chests + 1);
  EXPECT_EQ(stored.Saved_7_Day_Time_long, MakeDateTime(2026, 3, 10, 12, 0, 0).ticks);
  EXPECT_EQ(Offered(), "lock");
  EXPECT_FALSE(dot->activeSelf());
  EXPECT_TRUE(Shown("DAY_0/UI_REWARD_END"));
  EXPECT_FALSE(Shown("DAY_1/UI_REWARD_END"));
  // A second press on the same panel pays nothing more.
  check->toGetReward();
  EXPECT_EQ(D().DAY7_GET_NUM, 1);
  EXPECT_EQ(D().material[92], chests + 1);
}

TEST_F(CheckInTest, BelowTheCheckInLevelTheDotStaysOff) {
  // One level under the 5 used above. The level governs the dot alone: the claim button is still
  // offered.
  D().playerLevel = 4;
  Open();
  EXPECT_EQ(Offered(), "get");
  EXPECT_FALSE(dot->activeSelf());
}

TEST_F(CheckInTest, SevenDaysPaySevenPrizesThenTheCycleStartsAgain) {
  struct Prize {
    int day;
    // Expected gains of one claim, checked as differences from a copy taken just before it. The
    // three chest columns are materials 92, 93 and 94.
    int gold, gem, chest2, chest3, chest4;
  };
  const Prize prizes[] = {{0, 0, 0, 1, 0, 0},     {1, 0, 0, 0, 1, 0}, {2, 0, 500, 0, 0, 0}, {3, 50000, 0, 0, 0, 0},
                          {4, 0, 0, 0, 2, 0},     {5, 100000, 0, 0, 0, 0}, {6, 0, 0, 0, 0, 1}};
  engine::DateTime day = MakeDateTime(2026, 3, 10, 9, 0, 0);
  for (const Prize& p : prizes) {
    SCOPED_TRACE("day " + std::to_string(p.day));
    engine::Clock::SetFixed(day);
    // Needed on each pass, because a claim from the second on puts the play time back to 0 and the
    // next day would then be held by the gate.
    D().Delay_Stream_7Day = 101.0f;
    Check_7* check = Open();
    // Stops the test here, since each later row counts on this day having been claimed.
    ASSERT_TRUE(check->Ready_Get_Reward);
    EXPECT_EQ(check->Day_7, p.day);
    const GameData before = D();
    check->toGetReward();
    EXPECT_EQ(D().gold - before.gold, p.gold);
    EXPECT_EQ(D().gem - before.gem, p.gem);
    EXPECT_EQ(D().material[92] - before.material[92], p.chest2);
    EXPECT_EQ(D().material[93] - before.material[93], p.chest3);
    EXPECT_EQ(D().material[94] - before.material[94], p.chest4);
    // After day 2 the marks 0 to 2 are set and 3 to 6 are not. The claim of day 6 completes the
    // cycle and clears all seven, hence the p.day < 6 condition.
    for (int i = 0; i < Check_7::kDays; ++i)
      EXPECT_EQ(D().Get_Reward_7_Day[i], p.day < 6 && i <= p.day) << "mark of day " << i;
    day = engine::AddSeconds(day, 86400.0);
  }
  // The position in the cycle wraps to 0 while the total number of claims runs on to 7.
  EXPECT_EQ(D().Now_Day_New, 0);
  EXPECT_EQ(D().DAY7_GET_NUM, 7);
  for (int i = 0; i < Check_7::kDays; ++i) EXPECT_FALSE(Shown("DAY_" + std::to_string(i) + "/UI_REWARD_END"));
}

TEST_F(CheckInTest, LaterClaimsResetTheDailiesAfterTheirPlayTimeGate) {
  // Uses up the first claim, which skips the reset; the values below are set after it so that the
  // second claim has something to clear.
  Open()->toGetReward();
  D().Quest_Daily_Value[0] = 4;
  D().Quest_Daily_End[1] = true;
  D().Now_Use_Ticket_Daily[0] = 1;
  D().Now_Buyed_Ticket_Daily[0] = 2;

  // The next day, but less than 100 s of play after the claim: wait, and keep the prize.
  engine::Clock::SetFixed(MakeDateTime(2026, 3, 11, 0, 0, 5));
  // The date already allows a claim, five seconds into the next day, so 99 s of play is the sole
  // obstacle.
  D().Delay_Stream_7Day = 99.0f;
  Check_7* check = Open();
  EXPECT_EQ(Offered(), "notime") << "the gate holds the claim button back";
  EXPECT_EQ(NoTimeCaption(), "T912") << "it says to wait, not that the time is unknown";
  const GameData before = D();
  check->toGetReward();
  EXPECT_TRUE(Toasted("T912"));
  // The refused press swaps the waiting button for the lock, yet the claim count, materials and
  // dailies stay as they were.
  EXPECT_EQ(Offered(), "lock");
  EXPECT_EQ(D().DAY7_GET_NUM, 1);
  EXPECT_EQ(D().material, before.material);
  EXPECT_EQ(D().Quest_Daily_Value[0], 4);

  D().Delay_Stream_7Day = 101.0f;
  // Opened anew because the panel above has gone to its lock; with 101 s of play the same day's
  // prize is still there.
  check = Open();
  EXPECT_EQ(Offered(), "get");
  check->toGetReward();
  EXPECT_EQ(D().DAY7_GET_NUM, 2);
  EXPECT_EQ(D().material[93], before.material[93] + 1) << "day 1: a chest of 3 stars";
  EXPECT_EQ(D().Quest_Daily_Value[0], 0);
  EXPECT_FALSE(D().Quest_Daily_End[1]);
  EXPECT_EQ(D().Now_Use_Ticket_Daily[0], 0);
  EXPECT_EQ(D().Now_Buyed_Ticket_Daily[0], 0);
  // The gate starts over with this claim, so the following day needs its own 100 s of play.
  EXPECT_FLOAT_EQ(D().Delay_Stream_7Day, 0.0f);
  EXPECT_EQ(Stored().Quest_Daily_Value[0], 0);
}

TEST_F(CheckInTest, SignedOutAsksForSignInAndChangesNothing) {
  services.signedIn = false;
  Check_7* check = Open();
  const GameData before = D();
  engine::Audio::ClearPlayedLog();
  check->toGetReward();
  EXPECT_EQ(services.logins, 1);
  EXPECT_TRUE(Toasted("T923"));
  EXPECT_EQ(engine::Audio::PlayedCount("ui_error"), 1);
  EXPECT_EQ(D().DAY7_GET_NUM, before.DAY7_GET_NUM);
  EXPECT_EQ(D().Saved_7_Day_Time_long, before.Saved_7_Day_Time_long);
  // The refusal does not use up the day: the same panel can still pay once the player has signed
  // in.
  EXPECT_TRUE(check->Ready_Get_Reward);
}

TEST_F(CheckInTest, APopupHoldingTheLockDefersTheClaim) {
  Check_7* check = Open();
  // False means that a popup holds the lock. The press made meanwhile is dropped, not queued:
  // after the release the count is 1, from the second press alone.
  state->UI_ACTIVE = false;
  check->toGetReward();
  EXPECT_EQ(D().DAY7_GET_NUM, 0);
  state->UI_ACTIVE = true;
  check->toGetReward();
  EXPECT_EQ(D().DAY7_GET_NUM, 1);
}

TEST_F(CheckInTest, TheDayRecordFollowsTheClock) {
  struct Case {
    engine::DateTime now;
    int day, month;
    // The day number can fall as well as rise, as from 31 to 1 at a month's end, so the update
    // cannot rest on the new day being larger.
    int storedDayBefore, storedDayAfter;
  };
  const Case cases[] = {
      {MakeDateTime(2026, 7, 17, 8, 0, 0), 17, 7, 16, 17},
      {MakeDateTime(2026, 7, 17, 8, 0, 0), 17, 7, 17, 17},
      {MakeDateTime(2026, 1, 1, 0, 0, 0), 1, 1, 31, 1},
      // No valid time: both preferences 0 and the record's day left alone.
      {MakeDateTime(1999, 5, 20, 8, 0, 0), 0, 0, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::FormatIso(c.now));
    engine::Clock::SetFixed(c.now);
    D().Now_Day = c.storedDayBefore;
    // Saved before the panel opens, so that in the row without a valid time the stored record
    // holds 12 to begin with and can be seen to keep it.
    dm->SaveData();
    Open();
    Check_Day* day = Check_Day::instance.get();
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->DAY, c.day);
    EXPECT_EQ(day->MONTH, c.month);
    // The default of -1 tells a preference that was never written from one written as 0, which is
    // what the 1999 row expects.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DAY", -1), c.day);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MONTH", -1), c.month);
    day->Check_Data_Season_Version();
    EXPECT_EQ(D().Now_Day, c.storedDayAfter);
    EXPECT_EQ(Stored().Now_Day, c.storedDayAfter);
  }
}

}  // namespace
}  // namespace lobbytest
