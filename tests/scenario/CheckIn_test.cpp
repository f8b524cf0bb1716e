// The check-in on the real game: refused while signed out, claimed by a signed-in player on
// two consecutive days, the second claim being the daily reset that gives back the
// death-knight allowance and the daily quests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ServicesSession.h"
#include "core/DB_Dungeon_Manager.h"
#include "rules/DataBaseScript.h"

namespace scenario {
namespace {

constexpr const char* kClaim =
    "click \"UI Root/UI_NORMAL/SIDE/BTN_DAY7\"\nclick \"UI Root/UI_DAY7/BTN_GET\"\nwait 0.2\n"
    "click \"UI Root/UI_DAY7/BTN_CLOSE\"\nwait 0.1\n";

class CheckInTest : public ServicesSession {};

TEST_F(CheckInTest, ASignedInPlayerClaimsTwoDaysAndTheSecondResetsTheDailies) {
  Boot();
  ReachLobby();
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  const int chest2 = rules.Get_Chest_Index_by_Star(2), chest3 = rules.Get_Chest_Index_by_Star(3);
  Record().playerLevel = 10;  // the check-in opens at level 5
  DataManager::Instance()->SaveData();
  ASSERT_EQ(Run("now 2027-01-04T10:00:00\nload 3_Lobby\nwait 0.2\n"), 0);

  // Signed out: the claim starts a sign-in and pays nothing.
  ASSERT_FALSE(GameServices().IsLogined());
  ASSERT_EQ(Run(kClaim), 0) << LastFailure();
  EXPECT_FALSE(Record().First_7Day);
  EXPECT_EQ(Record().material[chest2], 0);
  EXPECT_TRUE(session->Logged("Game services: signing in"));
  ASSERT_TRUE(GameServices().IsLogined());

  ASSERT_EQ(Run(kClaim), 0) << LastFailure();
  EXPECT_TRUE(Record().First_7Day);
  EXPECT_EQ(Record().DAY7_GET_NUM, 1);
  EXPECT_EQ(Record().material[chest2], 1) << "day 1's prize: a two-star chest";

  // The day is spent: the death-knight allowance and the daily quests are used up.
  DB_Dungeon_Manager* dungeons = DB_Dungeon_Manager::instance();
  ASSERT_NE(dungeons, nullptr);
  const int allowance = dungeons->Get_Now_Ticket(Record(), 3);
  ASSERT_GT(allowance, 0);
  Record().Now_Use_Ticket_Daily[3] = allowance;
  Record().Quest_Daily_Value[1] = 40;
  Record().Quest_Daily_End[1] = true;
  DataManager::Instance()->SaveData();
  EXPECT_EQ(dungeons->Get_Now_Ticket(Record(), 3), 0);

  // The same day again: nothing to claim.
  ASSERT_EQ(Run("load 3_Lobby\nwait 0.2\nclick \"UI Root/UI_NORMAL/SIDE/BTN_DAY7\"\n"), 0) << LastFailure();
  EXPECT_FALSE(engine::UI::FindByPath("UI Root/UI_DAY7/BTN_GET")->activeInHierarchy());
  EXPECT_TRUE(engine::UI::FindByPath("UI Root/UI_DAY7/BTN_LOCK")->activeInHierarchy());
  ASSERT_EQ(Run("click \"UI Root/UI_DAY7/BTN_CLOSE\"\nwait 0.1\n"), 0) << LastFailure();

  // The next morning, after more than the 100 s of play the claim waits for.
  ASSERT_EQ(Run("now 2027-01-05T09:00:00\nwait 120\nload 3_Lobby\nwait 0.2\n" + std::string(kClaim)), 0)
      << LastFailure();
  EXPECT_EQ(Record().DAY7_GET_NUM, 2);
  EXPECT_EQ(Record().material[chest3], 1) << "day 2's prize: a three-star chest";
  EXPECT_EQ(dungeons->Get_Now_Ticket(Record(), 3), allowance);
  EXPECT_FALSE(Record().Quest_Daily_End[1]);
  EXPECT_EQ(Record().Quest_Daily_Value[1], 0);
  DataManager::Instance()->LoadData();
  EXPECT_EQ(dungeons->Get_Now_Ticket(Record(), 3), allowance) << "the reset is stored";
  EXPECT_EQ(Record().DAY7_GET_NUM, 2);
}

}  // namespace
}  // namespace scenario
