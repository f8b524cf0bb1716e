// The once-a-lobby level check: thresholds, rewards, the top level, the review prompt, and
// the level-up popup's text and close.
#include <gtest/gtest.h>

#include <vector>

#include "core/IAnalytics.h"

#include "Lobby_ScriptFixture.h"
#include "lobby/Lobby_State.h"
#include "lobby/UI_LV_Up.h"
#include "lobby/UI_Tuto_Popup.h"
#include "rules/DataBaseScript.h"

namespace lobbytest {
namespace {

// Calls LevelCheck on the fixture's live record D(), or lets a started hub call it, then compares
// the record, the copy read back through Stored() and the popups found in the scene. D() keeps its
// values between table rows, so each row either resets the fields it judges or measures against a
// copy taken just before. Step() gives new objects their frame and lets destroyed ones go, so it
// has to come between an action and a search for popups. The popup tests follow the lobby state
// through the whole chain, from level-up to tutorial to normal lobby.
class LevelCheckTest : public LobbyTest {};

TEST_F(LevelCheckTest, ThresholdsTable) {
  struct Case {
    int level;
    double exp;
    int wantLevel;
    int wantBoxes;  // DRAW_BOX_11X gained
    int wantSp;     // stat points gained
    bool popup;
  };
  // The thresholds for levels 1 and 49 come from the rules, so those rows follow a change of the
  // table; 200 and 10000 are fixed numbers and do not.
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const Case cases[] = {
      {0, 199, 0, 0, 0, false},
      {0, 200, 1, 0, 1, true},       // the first level: no draw box
      {1, static_cast<double>(db.Need_Exp(1) - 1), 1, 0, 0, false},
      {1, static_cast<double>(db.Need_Exp(1)), 2, 1, 1, true},
      {3, 10000, 4, 1, 1, true},     // several levels' worth: one level, surplus dropped
      {49, static_cast<double>(db.Need_Exp(49)), 50, 1, 1, true},
      {50, 1e9, 50, 0, 0, false},    // the top level: experience cleared
      {60, 5, 60, 0, 0, false},
  };
  // Every level-up reaches the analytics hook with the new level.
  struct Levels : IAnalytics {
    // A list, not a last value, so a level reported twice fails as well as one never reported.
    std::vector<int> reached;
    void Level_Up_Event(int level) override { reached.push_back(level); }
  } analytics;
  // Declared after analytics and so destroyed before it; the installation never outlives the
  // object it refers to.
  auto installed = engine::Service<IAnalytics>::Install(analytics);
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " exp " + std::to_string(c.exp));
    analytics.reached.clear();
    D().playerLevel = c.level;
    D().playerExp = c.exp;
    D().DRAW_BOX_11X = 0;
    D().Now_Sp = 0;
    D().PotionHave = 0;
    const int newLevel = Lobby_Thornwhisk::LevelCheck();
    EXPECT_EQ(D().playerLevel, c.wantLevel);
    // The return value is the new level, or 0 when none was gained: level 50 with 1e9 experience
    // returns 0, not 50.
    EXPECT_EQ(newLevel, c.popup ? c.wantLevel : 0);
    EXPECT_EQ(analytics.reached, c.popup ? std::vector<int>{c.wantLevel} : std::vector<int>{});
    EXPECT_EQ(D().DRAW_BOX_11X, c.wantBoxes);
    EXPECT_EQ(D().Now_Sp, c.wantSp);
    // Experience is cleared in two cases: after a level-up, and at the top level without one.
    // Level 60 with 5 ends at 0, while level 0 with 199 keeps its 199.
    if (c.popup || c.level >= db.Max_Level) {
      EXPECT_EQ(D().playerExp, 0.0);
    }
    else {
      EXPECT_EQ(D().playerExp, c.exp);
    }
    if (c.popup) {
      // Potions started at 0, so this proves a refill up to the cap, which is worked out from the
      // record after the level has changed.
      EXPECT_EQ(D().PotionHave, db.Get_Total_Potion_Max_End(D()));
    }
    // Whatever the check changed is stored.
    if (c.popup || c.level >= db.Max_Level) {
      // Rows that change nothing are left out, since the store may still hold the values of an
      // earlier row.
      const GameData stored = Stored();
      EXPECT_EQ(stored.playerLevel, D().playerLevel);
      EXPECT_EQ(stored.playerExp, D().playerExp);
      EXPECT_EQ(stored.Now_Sp, D().Now_Sp);
    }
    Step();
    for (auto* p : engine::FindObjectsOfType<UI_LV_Up>()) engine::Destroy(p->gameObject());
    Step();
  }
}

TEST_F(LevelCheckTest, PotionsAboveTheCapAreNotLowered) {
  D().playerExp = 200;
  // The refill may only raise the count; plainly assigning the cap would take potions from the
  // player here.
  D().PotionHave = 99;
  Lobby_Thornwhisk::LevelCheck();
  EXPECT_EQ(D().playerLevel, 1);
  EXPECT_EQ(D().PotionHave, 99);
}

TEST_F(LevelCheckTest, ReviewPromptOnceWithoutALevelUp) {
  MakeHub(false);
  D().Maxstageclear = 5;
  Lobby_Thornwhisk::LevelCheck();
  EXPECT_EQ(lobby->Lobby_State, lobby_state::kReview);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("REVIEW", 0), 1);
  // Puts the state back by hand, so a second prompt would show as a change; the REVIEW preference
  // is what holds it back.
  lobby->Lobby_State = 0;
  Lobby_Thornwhisk::LevelCheck();
  EXPECT_EQ(lobby->Lobby_State, 0) << "once per installation";
}

TEST_F(LevelCheckTest, PopupTextRewardAndCloseChain) {
  // Set before the hub is made, because this test never calls LevelCheck itself: the check runs as
  // the hub starts.
  D().playerExp = 200;
  MakeHub();
  Step();
  Step();
  auto* popup = engine::FindObjectOfType<UI_LV_Up>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Label_value.get()->text(), "Lv.0 ->  [99ff00]Lv.1");
  // Level 1 brings no draw box, so the popup has no reward to show.
  EXPECT_FALSE(popup->OB_REWARD.get()->activeSelf());
  EXPECT_EQ(popup->Label_Unlock_Data[0].get()->text(), "[T120]");
  EXPECT_EQ(popup->Label_Unlock_Data[1].get()->text(), "T862");
  EXPECT_EQ(lobby->Lobby_State, lobby_state::kPopup);
  // The flag stays down through both popups and comes back only when the tutorial closes.
  EXPECT_FALSE(state->UI_ACTIVE);

  // Button, back key and timer may all fire: it closes once and opens one tutorial.
  popup->DesThis();
  // Still in the same frame, before any Step: if each call opened its own tutorial, two would be
  // counted below.
  popup->DesThis();
  Step();
  EXPECT_TRUE(engine::FindObjectsOfType<UI_LV_Up>().empty());
  EXPECT_EQ(engine::FindObjectsOfType<UI_Tuto_Popup>().size(), 1u);
  EXPECT_EQ(lobby->Lobby_State, lobby_state::kPopup) << "the tutorial blanks the lobby in turn";
  PressBack();
  EXPECT_TRUE(engine::FindObjectsOfType<UI_Tuto_Popup>().empty());
  EXPECT_EQ(lobby->Lobby_State, lobby_state::kNormal) << "the press closed the tutorial, not the lobby";
  EXPECT_TRUE(state->UI_ACTIVE);
}

TEST_F(LevelCheckTest, OneBackPressClosesOnlyTheTopmostPopup) {
  MakeHub(false);
  fx->SystemMessage_Tuto_View(1);
  fx->SystemMessage_Tuto_View(2);
  Step();
  ASSERT_EQ(engine::FindObjectsOfType<UI_Tuto_Popup>().size(), 2u);
  PressBack();
  auto left = engine::FindObjectsOfType<UI_Tuto_Popup>();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->Type_This, 1) << "the newer one went first";
}

TEST_F(LevelCheckTest, SevenDayPrizesTable) {
  MakeHub();
  struct Case {
    int day;
    double gold, gem;
    int chestStar, chests;
  };
  // Star 0 matches none of the slots checked below, so those rows demand that no chest arrives.
  // Day 7 lies past the last prize and pays nothing at all.
  const Case cases[] = {{0, 0, 0, 2, 1}, {1, 0, 0, 3, 1}, {2, 0, 500, 0, 0}, {3, 50000, 0, 0, 0},
                        {4, 0, 0, 3, 2}, {5, 100000, 0, 0, 0}, {6, 0, 0, 4, 1}, {7, 0, 0, 0, 0}};
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day));
    // Prizes pile up on one record, so each day is measured as a difference: after day 5 the gold
    // has grown by 150000 in all, but by 100000 since this copy.
    const GameData before = D();
    panel->Get_Day_7(c.day);
    EXPECT_EQ(D().gold - before.gold, c.gold);
    EXPECT_EQ(D().gem - before.gem, c.gem);
    // Goes through all five slots, so a chest of the wrong star fails as well as a missing one.
    for (int star = 1; star <= 5; ++star) {
      const int slot = db.Get_Chest_Index_by_Star(star);
      EXPECT_EQ(D().material[slot] - before.material[slot], star == c.chestStar ? c.chests : 0) << "star " << star;
    }
    EXPECT_EQ(Stored().gold, D().gold) << "saved even when nothing is paid";
  }
}

}  // namespace
}  // namespace lobbytest
