// Dungeon ticket rules: caps, tickets held, refill period, spending, adding and sweeps.
#include <climits>
#include <vector>

#include "core/DB_Dungeon_Manager.h"
#include "engine/core/Debug.h"
#include "tests/rules/DataBaseScript_fixture.h"

namespace {

// Checks the dungeon manager's ticket, stage and reward rules against a record the test owns. The
// fixture installs d as the record source, so manager calls that take no record read and write d,
// and the tests set its fields directly before asking the manager. Each test gets a new fixture
// object, but changes add up within a test, so the order of its lines matters. Reward tests script
// the random numbers, which ties the expected values to the order in which the manager draws them.
class DungeonTickets : public RulesTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it resets the engine and wakes the tables and db; dm is
    // woken on top of that.
    RulesTest::SetUp();
    dm.Awake();
    // Each weapon's rarity equals its id, so an expected weapon id in a reward also tells the
    // rarity that was drawn.
    for (int id = 1; id <= 5; ++id) Weapon(id, id);
    db.Max_Index_Weapon = 5;
  }
  // The range is wide enough to contain the marker 909090 that the sweep helper looks for.
  static int NextScriptedInt() { return engine::Random::Range(0, 1000000); }
  DB_Dungeon_Manager dm;
};

TEST_F(DungeonTickets, CapsByModeUpgradeAndPack) {
  EXPECT_EQ(DB_Dungeon_Manager::instance(), &dm);
  EXPECT_EQ(dm.Get_Max_Ticket(1), 2);
  // Mode 1 starts at 2, two upgrade levels raise it to 4, and the pack then adds 2 more to reach
  // 6.
  d.Upgrade_Ability_Lv[3] = 2;
  EXPECT_EQ(dm.Get_Max_Ticket(1), 4);
  d.INAPP[4] = 1;
  EXPECT_EQ(dm.Get_Max_Ticket(1), 6);
  EXPECT_EQ(dm.Get_Max_Ticket(2), 1);
  // A stored value of 3 lifts the cap from 1 to 3, an increase of 2, so the number is not simply
  // added.
  d.INAPP[7] = 3;
  EXPECT_EQ(dm.Get_Max_Ticket(2), 3);
  EXPECT_EQ(dm.Get_Max_Ticket(3), 2);
  d.INAPP[12] = 1;
  EXPECT_EQ(dm.Get_Max_Ticket(3), 4);
  for (int mode : {0, 4, -1}) EXPECT_EQ(dm.Get_Max_Ticket(mode), 1) << mode;
}

TEST_F(DungeonTickets, RefillPeriod) {
  EXPECT_FLOAT_EQ(dm.Get_Max_Time_Ticket(1), 600);
  // Each level takes 30 off the period: 600 - 3 * 30 = 510, and level 10 gives 300. The other
  // modes tried below keep 600 even with the upgrade at 10.
  d.Upgrade_Ability_Lv[4] = 3;
  EXPECT_FLOAT_EQ(dm.Get_Max_Time_Ticket(1), 510);
  d.Upgrade_Ability_Lv[4] = 10;
  EXPECT_FLOAT_EQ(dm.Get_Max_Time_Ticket(1), 300);
  for (int mode : {0, 2, 3, 7}) EXPECT_FLOAT_EQ(dm.Get_Max_Time_Ticket(mode), 600) << mode;
}

TEST_F(DungeonTickets, HeldSpentAndAdded) {
  d.Now_Ticket[1] = 2;
  d.Now_Ticket[2] = 0;
  EXPECT_EQ(dm.Get_Now_Ticket(1), 2);
  EXPECT_TRUE(dm.Can_Go_Dungeon(1));
  EXPECT_FALSE(dm.Can_Go_Dungeon(2));
  dm.toUse_Ticket(1);
  dm.toUse_Ticket(1);
  EXPECT_FALSE(dm.Can_Go_Dungeon(1));
  dm.Get_Plus_Ticket(2, 5);  // no cap on added tickets
  EXPECT_EQ(dm.Get_Now_Ticket(2), 5);

  // Death knight: a daily allowance of the cap plus today's buys minus today's uses.
  EXPECT_EQ(dm.Get_Now_Ticket(3), 2);
  dm.toUse_Ticket(3);
  dm.toUse_Ticket(3);
  EXPECT_EQ(d.Now_Use_Ticket_Daily[3], 2);
  EXPECT_FALSE(dm.Can_Go_Dungeon(3));
  // Two uses had brought the allowance to 0; one purchase makes it 2 + 1 - 2 = 1. Clearing the
  // uses further down gives 2 + 1 - 0 = 3, so the purchase still counts.
  d.Now_Buyed_Ticket_Daily[3] = 1;
  EXPECT_TRUE(dm.Can_Go_Dungeon(3));
  dm.Get_Plus_Ticket(3, 4);  // adds nothing in this mode
  EXPECT_EQ(dm.Get_Now_Ticket(3), 1);
  d.Now_Use_Ticket_Daily[3] = 0;  // the daily reset
  EXPECT_EQ(dm.Get_Now_Ticket(3), 3);

  // Spending with none held is refused in every mode, so no count goes below 0.
  d.Now_Ticket[1] = 0;
  d.Now_Ticket[2] = 0;
  // Uses equal to the cap plus purchases leave exactly 0 tickets in mode 3, whose count is derived
  // and not stored.
  d.Now_Use_Ticket_Daily[3] = dm.Get_Max_Ticket(3) + d.Now_Buyed_Ticket_Daily[3];
  {
    engine::LogCapture cap;
    for (int mode : {1, 2, 3}) {
      ASSERT_FALSE(dm.Can_Go_Dungeon(mode)) << mode;
      dm.toUse_Ticket(mode);
      EXPECT_EQ(dm.Get_Now_Ticket(mode), 0) << mode;
    }
    EXPECT_EQ(d.Now_Ticket[1], 0);
    EXPECT_EQ(d.Now_Ticket[2], 0);
    EXPECT_TRUE(cap.Contains("no ticket of mode 3 to spend"));
  }
  d.Now_Use_Ticket_Daily[3] = 0;

  // A full copy of the record, so that the comparison at the end catches a change to any compared
  // field, not just to the ticket counts.
  const GameData before = d;
  for (int mode : {0, 4, -2}) {
    EXPECT_EQ(dm.Get_Now_Ticket(mode), 0);
    EXPECT_FALSE(dm.Can_Go_Dungeon(mode));
    dm.toUse_Ticket(mode);
    dm.Get_Plus_Ticket(mode, 3);
  }
  EXPECT_EQ(d, before);
}

TEST_F(DungeonTickets, StagesReachedAndHighest) {
  d.Maxstageclear_BossRaid = 12;
  d.stageClear[2] = 8;
  // Mode 1 reads its own field, modes 2 and 3 read stageClear at their own index, and modes 0 and
  // 4 give 0.
  d.stageClear[3] = 3;
  const int cleared[] = {0, 12, 8, 3, 0};
  for (int m = 0; m <= 4; ++m) EXPECT_EQ(dm.Get_Max_Cleared_Stage(m), cleared[m]) << m;
  const int highest[] = {150, 50, 50, 50, 0};
  for (int m = 0; m <= 4; ++m) EXPECT_EQ(dm.Get_Max_Stage(m), highest[m]) << m;
  // The limit of mode 1 follows the value in db at the time of the call.
  db.MaxStage_BossRaid = 70;
  EXPECT_EQ(dm.Get_Max_Stage(1), 70);
}

TEST_F(DungeonTickets, BossCoinsAndSweepRewards) {
  // The draw is added to the argument: 10 + 1, 10 + 0, 10 + 2.
  engine::Random::ScriptInts({1, 0, 2});
  EXPECT_EQ(dm.Get_Drop_Boss_Coin(10), 11);
  EXPECT_EQ(dm.Get_Drop_Boss_Coin(10), 10);
  EXPECT_EQ(dm.Get_Drop_Boss_Coin(10), 12) << "the draw reaches 2";
  engine::Random::ClearScript();
  for (int i = 0; i < 200; ++i) {
    const int c = dm.Get_Drop_Boss_Coin(10);
    ASSERT_GE(c, 10);
    ASSERT_LE(c, 12);
  }

  auto sweep = [&](int mode, int stage, float roll, std::vector<int> ints) {
    engine::Random::ClearScript();
    engine::Random::ScriptFloats({roll});
    // The marker goes behind the listed draws. If the manager takes one draw more or fewer than
    // listed, the next scripted number is not 909090 and the check after the call fails.
    ints.push_back(909090);
    engine::Random::ScriptInts(ints);
    std::vector<int> r = dm.Get_Drop_Item_Pass(mode, stage);
    EXPECT_EQ(NextScriptedInt(), 909090) << mode;
    return r;
  };
  auto expect = [](std::vector<int> head) {
    // Padding to 20 means the comparison also fixes the length of the result and requires zeros
    // after the listed entries.
    head.resize(20, 0);
    return head;
  };
  // golem: rarity 3 at least; weapon pick 3, then r = 1
  EXPECT_EQ(sweep(2, 10, 99.0f, {3, 1}), expect({3, 11, 30, 1000}));
  EXPECT_EQ(sweep(2, 10, 99.0f, {3, 2}), expect({3, 12, 30, 1000})) << "r reaches 2";
  EXPECT_EQ(sweep(1, 4, 99.0f, {1, 2, 0}), expect({2, 4, 12, 400}));
  EXPECT_EQ(sweep(3, 5, 99.0f, {3, 1}), expect({3, 6, 35, 1500}));
  EXPECT_EQ(sweep(0, 5, 0.0f, {}), expect({1, 1, 1, 1}));

  d.INAPP[4] = 1;  // the pack triples everything but the weapon
  // Same draws as the first golem sweep: 11, 30 and 1000 become 33, 90 and 3000, and weapon 3
  // stays.
  EXPECT_EQ(sweep(2, 10, 99.0f, {3, 1}), expect({3, 33, 90, 3000}));
}

TEST_F(DungeonTickets, DamagedRecordNeverWritesOutOfBounds) {
  engine::LogCapture cap;
  d.Now_Ticket.clear();
  // Leaves only indexes 0 and 1, so the counter for mode 3 is out of range.
  d.Now_Use_Ticket_Daily.resize(2);
  d.INAPP.clear();
  dm.toUse_Ticket(1);
  dm.Get_Plus_Ticket(2, 3);
  dm.toUse_Ticket(3);
  EXPECT_EQ(dm.Get_Now_Ticket(1), 0);
  EXPECT_EQ(dm.Get_Max_Ticket(3), 2);
  // The refused write must not grow the list either.
  EXPECT_TRUE(d.Now_Ticket.empty());
  EXPECT_TRUE(cap.ContainsError("Now_Ticket"));
  EXPECT_TRUE(cap.ContainsError("Now_Use_Ticket_Daily"));

  GameData g;
  // Taking 1 from INT_MIN would overflow a signed int, which is undefined behaviour, so both calls
  // must leave the count untouched. They use the overload that takes a record, which keeps d out
  // of it.
  g.Now_Ticket[1] = INT_MIN;
  dm.toUse_Ticket(g, 1);
  EXPECT_EQ(g.Now_Ticket[1], INT_MIN);
  dm.Get_Plus_Ticket(g, 1, -1);
  EXPECT_EQ(g.Now_Ticket[1], INT_MIN);
}

}  // namespace
