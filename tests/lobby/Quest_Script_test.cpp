// Quest claims: daily (plain and doubled, once a day), gifts, and the chained quest with its
// table rows (every reward kind pays what its row says; a missing row offers nothing).
#include <gtest/gtest.h>

#include "Lobby_ScriptFixture.h"
#include "lobby/FastQuest.h"
#include "lobby/TrackingManager.h"
#include "rules/DataBaseScript.h"
#include "services/FullAD_InGame_PFB.h"

namespace lobbytest {
namespace {

// Runs quest claims against the shared record D() and compares what each one pays, marks and
// stores with a table of expected amounts. A case sets the counts or purchases, remembers the
// balance, claims, and mostly claims again to show that a repeat adds nothing. ChainTest extends
// the same setup with rows written into the test tables and a FastQuest panel that reads them, so
// row and counts must be in place before the panel is built. The last test feeds the counters
// behind these quests on records of its own.
class QuestTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    MakeHub();
    Step();
  }
};

TEST_F(QuestTest, DailyClaimsPayOnceADay) {
  struct Case {
    int quest;
    int count;
    bool doubled;
    double gems;  // paid by the first claim
  };
  // Quest 1 pays nothing at 999 and 25 gems at 1000, so reaching the limit exactly is enough. The
  // numbers 0, 99 and 150 pay nothing whatever their count.
  const Case cases[] = {
      {1, 999, false, 0}, {1, 1000, false, 25}, {2, 50, true, 200}, {3, 49, false, 0},
      {4, 5, false, 25},  {6, 20, true, 50},    {0, 100, false, 0}, {99, 100, false, 0}, {150, 1, false, 0},
  };
  // The ad broker of the run plays every video to the end.
  engine::GameObject::Create("FullAD_InGame_PFB")->AddComponent<FullAD_InGame_PFB>();
  for (const Case& c : cases) {
    SCOPED_TRACE("quest " + std::to_string(c.quest));
    // Both arrays are replaced for each case, because a claim leaves its end flag set and a video
    // also raises daily count 6.
    D().Quest_Daily_Value.assign(100, 0);
    D().Quest_Daily_End.assign(100, false);
    // Number 150 lies outside the 100 entries, so the test skips the write but still makes the
    // claim with it.
    if (c.quest >= 0 && c.quest < 100) D().Quest_Daily_Value[c.quest] = c.count;
    const double gem = D().gem;
    if (c.doubled) quests->QuestEnd_Daily_Video(c.quest);
    else quests->QuestEnd_Daily(c.quest, false);
    EXPECT_EQ(D().gem - gem, c.gems);
    // The repeat goes through both routes. For a case that paid nothing it also shows that the
    // other route does not pay: quest 3 at 49 stays at 0 gems plain and doubled.
    quests->QuestEnd_Daily(c.quest, false);
    quests->QuestEnd_Daily_Video(c.quest);
    EXPECT_EQ(D().gem - gem, c.gems) << "claimed twice grants once";
    if (c.gems > 0) {
      EXPECT_EQ(Stored().gem, D().gem);
    }
  }
}

TEST_F(QuestTest, ADoubledClaimCountsItsVideo) {
  engine::GameObject::Create("FullAD_InGame_PFB")->AddComponent<FullAD_InGame_PFB>();
  D().Quest_Daily_Value[2] = 50;
  quests->QuestEnd_Daily_Video(2);
  // One finished video moves three counters: daily quest 6, chain count 4 and the lifetime total.
  // They belong to the video, not to quest 2, which was claimed with it.
  EXPECT_EQ(D().Quest_Daily_Value[6], 1);
  EXPECT_EQ(D().Fast_Quest_Now_Value[4], 1);
  EXPECT_EQ(D().TOTAL_VIDEO_VIEW, 1);
}

TEST_F(QuestTest, NoClaimWhileAPopupIsOpen) {
  D().Quest_Daily_Value[1] = 1000;
  // The false flag stands for an open popup. Quest 1 at 1000 and gift 1 would otherwise pay 25 and
  // 200 gems, so the unchanged balance is due to the flag alone.
  state->UI_ACTIVE = false;
  const double gem = D().gem;
  quests->QuestEnd_Daily(1, false);
  quests->QuestEnd_Gift(1);
  EXPECT_EQ(D().gem, gem);
}

TEST_F(QuestTest, GiftClaimsTable) {
  struct Case {
    int gift;
    int bought;
    double gems;
    int material, amount;
  };
  // Gifts 1 and 2 need no purchase, while 3 and 4 pay materials here with INAPP_BUY at 1 and 2.
  // Gift 5 pays nothing even at 9, and a material of -1 means that none is checked.
  const Case cases[] = {{1, 0, 200, -1, 0}, {2, 0, 200, -1, 0}, {3, 1, 0, 74, 100}, {4, 2, 0, 75, 25}, {5, 9, 0, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("gift " + std::to_string(c.gift));
    D().INAPP_BUY = c.bought;
    // This is a full copy, not a reference, so the gem and material differences below cover both
    // claims together.
    const GameData before = D();
    quests->QuestEnd_Gift(c.gift);
    quests->QuestEnd_Gift(c.gift);
    EXPECT_EQ(D().gem - before.gem, c.gems);
    if (c.material >= 0) {
      EXPECT_EQ(D().material[c.material] - before.material[c.material], c.amount);
    }
  }
  // All four paying gifts are claimed by now, so none is left to offer although INAPP_BUY still
  // stands at 9.
  EXPECT_FALSE(DataBaseScript::InstanceOrDefault().Check_Quest_Can_Get_Quest_Gift(D()));
}

TEST_F(QuestTest, RedDotsFollowClaimableQuests) {
  auto* dot = engine::GameObject::Create("Dot");
  quests->RedIcon_Quest = dot;
  quests->Check_Red_Icon();
  EXPECT_TRUE(dot->activeSelf()) << "gifts 1 and 2 are claimable from the start";
  // No Check_Red_Icon call follows these claims, so the claim itself has to refresh the dot.
  quests->QuestEnd_Gift(1);
  quests->QuestEnd_Gift(2);
  EXPECT_FALSE(dot->activeSelf());
  D().INAPP[8] = 1;  // quest 8 never raises a dot
  quests->Check_Red_Icon();
  EXPECT_FALSE(dot->activeSelf());
  D().Quest_Daily_Value[5] = 25;
  quests->Check_Red_Icon();
  EXPECT_TRUE(dot->activeSelf());
}

class ChainTest : public QuestTest {
 protected:
  // Builds a panel that starts with the record and rows as they are at this moment. The object
  // stays inactive while its fields are filled; activation and the Step come last, so the panel
  // never starts half wired.
  FastQuest* MakeChain() {
    engine::GameObject* go = engine::GameObject::Create("FastQuest");
    go->SetActive(false);
    auto* fq = go->AddComponent<FastQuest>();
    fq->BTN_REWARD_ON = engine::GameObject::Create("On", go);
    fq->BTN_REWARD_OFF = engine::GameObject::Create("Off", go);
    fq->UI_INVENS_OPEN = engine::GameObject::Create("Open", go);
    fq->UI_INVENS_CLOSE = engine::GameObject::Create("Close", go);
    fq->Label_Quest_Name = engine::GameObject::Create("Name", go)->AddComponent<engine::UILabel>();
    go->SetActive(true);
    Step();
    return fq;
  }
  // Writes or replaces the row of one step. Only the first reward is filled in. A type1 of 1 is
  // measured by chain count 1, and 6 by the player level.
  void Row(int step, int type1, int type2, int need, int kind, int amount) {
    RefFastquest r;
    r.Q_QUEST_TYPE_1 = type1;
    r.Q_QUEST_TYPE_2 = type2;
    r.Q_QUEST_VALUE = need;
    r.Q_REWARD_TYPE_1 = kind;
    r.Q_REWARD_VALUE = amount;
    tables.refFastquest[step] = r;
  }
};

TEST_F(ChainTest, EveryRewardKindPaysWhatItsRowSays) {
  struct Case {
    int kind;
    double gold, gem, bcoin;
    int blackGems;
  };
  // Kinds 2 and 3 both pay gems, and kind 5 pays into material 32. Kind 9 pays nothing, yet the
  // checks below still expect its step to be marked done.
  const Case cases[] = {{1, 30, 0, 0, 0}, {2, 0, 30, 0, 0}, {3, 0, 30, 0, 0}, {4, 0, 0, 30, 0}, {5, 0, 0, 0, 30}, {9, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    // The case before marked step 1 as done; without this reset the next panel would not start at
    // step 1 again.
    D().Fast_Quest.assign(100, false);
    Row(1, 1, 0, 10, c.kind, 30);
    D().Fast_Quest_Now_Value[1] = 10;
    D().Quest_Daily_Value[1] = 10;
    FastQuest* fq = MakeChain();
    ASSERT_TRUE(fq->Bool_Clear_This_Quest);
    const GameData before = D();
    fq->toget_reward();
    fq->toget_reward();
    EXPECT_EQ(D().gold - before.gold, c.gold);
    EXPECT_EQ(D().gem - before.gem, c.gem);
    EXPECT_EQ(D().b_coin - before.b_coin, c.bcoin);
    EXPECT_EQ(D().material[32] - before.material[32], c.blackGems);
    EXPECT_TRUE(D().Fast_Quest[1]);
    EXPECT_EQ(D().Fast_Quest_Now_Value[1], 0) << "the chain's own count restarts";
    EXPECT_EQ(D().Quest_Daily_Value[1], 10) << "the daily count does not";
    EXPECT_EQ(Stored().Fast_Quest[1], true);
    EXPECT_EQ(Stored().Fast_Quest_Now_index, 2) << "the stored record names the step that follows";
    // The old panel has to be gone before the next case builds its own, hence the Step after
    // Destroy.
    engine::Destroy(fq->gameObject());
    Step();
  }
}

TEST_F(ChainTest, MeasuredValuesAndAMissingRow) {
  // The level equals the 10 the row asks for, so reaching the value is enough. The label shows the
  // measured 10 inside colour marks, then the needed 10.
  D().playerLevel = 10;
  Row(1, 6, 0, 10, 2, 5);  // player level: reached at once
  FastQuest* fq = MakeChain();
  EXPECT_TRUE(fq->Bool_Clear_This_Quest);
  EXPECT_EQ(fq->Label_Quest_Name.get()->text(), "T382 Lv. ([99FF66]10[-] / 10)");
  fq->toget_reward();
  // Step 2 has no row here: nothing to show or claim.
  tables.refFastquest.erase(2);
  // The row was removed after the claim, so the panel has to evaluate the step again before its
  // flag and button can be checked.
  fq->Check_Fast_Quest_Clear();
  EXPECT_FALSE(fq->Bool_Clear_This_Quest);
  EXPECT_FALSE(fq->BTN_REWARD_ON.get()->activeSelf());
  const double gem = D().gem;
  // The claim is called directly, so the hidden button is not what prevents a payment.
  fq->toget_reward();
  EXPECT_EQ(D().gem, gem);
  EXPECT_FALSE(D().Fast_Quest[2]);
}

TEST_F(ChainTest, AllStepsDoneHidesBothViews) {
  D().Fast_Quest.assign(100, true);
  // A stored 1 would normally show the closed view; a finished chain overrides it with state 2, in
  // which neither view is active.
  engine::PlayerPrefs::SetInt(FastQuest::kPrefPopup, 1);
  FastQuest* fq = MakeChain();
  EXPECT_TRUE(fq->Bool_All_Clear);
  EXPECT_EQ(fq->State_Open_FQ, 2);
  EXPECT_FALSE(fq->UI_INVENS_OPEN.get()->activeSelf());
  EXPECT_FALSE(fq->UI_INVENS_CLOSE.get()->activeSelf());
}

// The stored panel state is open or closed; a damaged one opens the panel rather than showing
// both views or hiding it for good.
TEST_F(ChainTest, TheStoredPanelStateIsOpenOrClosed) {
  Row(1, 6, 0, 99, 2, 5);
  // State_Open_FQ uses 2 for a finished chain, but as a stored value 2 counts as damaged and opens
  // the panel, just like 5 and -1.
  const struct {
    int stored;
    bool open;
  } cases[] = {{0, true}, {1, false}, {2, true}, {5, true}, {-1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    engine::PlayerPrefs::SetInt(FastQuest::kPrefPopup, c.stored);
    FastQuest* fq = MakeChain();
    EXPECT_EQ(fq->UI_INVENS_OPEN.get()->activeSelf(), c.open);
    EXPECT_EQ(fq->UI_INVENS_CLOSE.get()->activeSelf(), !c.open);
    // The repaired state is written back: a stored 5 reads 0 once the panel has started.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(FastQuest::kPrefPopup), c.open ? 0 : 1);
    fq->toopenclose(5);  // no such state: nothing changes
    EXPECT_EQ(fq->UI_INVENS_OPEN.get()->activeSelf(), c.open);
    engine::Destroy(fq->gameObject());
    Step();
  }
}

TEST_F(QuestTest, CountersTable) {
  TrackingManager t;
  GameData d;
  t.Clear_Mode(d, 0);
  t.Clear_Mode(d, 1);
  t.Clear_Mode(d, 2);
  t.Clear_Mode(d, 3);
  t.TRK_KILL_ENEMY(d, 7);
  t.TRK_KILL_ENEMY_BOSS(d, 2);
  TrackingManager::TRK_UPGRADE(d);
  TrackingManager::TRK_DRAW_EQUIPMENT(d, 10);
  TrackingManager::TRK_ADS_VIEW(d);
  // The differing amounts 7, 2 and 10 show which call reached which slot. Kills and boss kills
  // count in slots 1 and 2 of both arrays, while a video counts in daily slot 6 but chain slot 4.
  const int daily[7] = {0, 7, 2, 1, 1, 1, 1};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(d.Quest_Daily_Value[i], daily[i]) << "daily " << i;
  const int chain[5] = {0, 7, 2, 10, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(d.Fast_Quest_Now_Value[i], chain[i]) << "chain " << i;
  EXPECT_EQ(d.TOTAL_VIDEO_VIEW, 1);
  // A record whose arrays came back short is skipped, not overrun.
  GameData shortRecord;
  // Two entries keep slot 1, so the 3 kills still count there. Daily slot 6 and the whole chain
  // array are gone, and those writes have to be skipped.
  shortRecord.Quest_Daily_Value.resize(2);
  shortRecord.Fast_Quest_Now_Value.clear();
  t.TRK_KILL_ENEMY(shortRecord, 3);
  TrackingManager::TRK_ADS_VIEW(shortRecord);
  EXPECT_EQ(shortRecord.Quest_Daily_Value[1], 3);
}

}  // namespace
}  // namespace lobbytest
