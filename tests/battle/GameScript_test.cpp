// The battle run: end flows, the clear commit and its mends, the tripled reward, the leave
// buttons, the repeat series and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BattleRunFixture.h"
#include "core/ILiveEvents.h"
#include "core/PlayerPrefsPro2.h"
#include "engine/input/Input.h"
#include "services/VezarIre_InGame_Reward.h"
#include "support/ScriptedAdNetwork.h"

namespace battletest {
namespace {

// Keeps the text of every toast shown.
struct ToastSpy : engine::Component {
  // Static because toasts are built from a template and the test never holds the component. The
  // list outlives the scene, so SpyOnToasts empties it first.
  static inline std::vector<std::string> shown;
  void Set(const std::string& text) { shown.push_back(text); }
  // Routes the label message to Set, so the spy receives the text the way a real toast would. The
  // table is built once and shared by the spies.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable t{{EffectManager::kSetLabelMessage, &ToastSpy::Set}};
    return t;
  }
};

// Drives a battle in two halves: ReachClearBanner boots and kills the wave, PlayToCommit waits for
// the record to be written. Tests change the tally or the record between the two, while the clear
// is still uncommitted.
class GameScriptTest : public BattleRunTest {
 protected:
  // Toasts of kind 1 and 2 go to ToastSpy::shown.
  void SpyOnToasts() {
    ToastSpy::shown.clear();
    // The factory hangs the toast under the parent it is given and adds nothing but the spy, so no
    // label or animation is needed.
    engine::RegisterTemplate("TestToast", [](engine::GameObject* parent) {
      engine::GameObject* g = engine::GameObject::Create("TestToast", parent);
      g->AddComponent<ToastSpy>();
      return g;
    });
    EffectManager::instance->SystemMessageOb = {"", "TestToast", "TestToast"};
  }
  // Boots stage 1 of mode 0 (one wave, one enemy) and plays it to the clear commit.
  void ClearStage(int mode = 0, int stage = 1, int difficulty = 0) {
    // Ignores what PlayToCommit returns, so a caller with a repeat series running must not assume
    // that run still exists afterwards.
    ReachClearBanner(mode, stage, difficulty);
    PlayToCommit();
  }
  // Frames until the clear has been committed, or the commit's repeat load took the scene.
  // Returns whether the run is still there.
  bool PlayToCommit() {
    // The bound keeps a clear that never comes from hanging the test. At 60 frames a second, 400
    // frames are about 6.7 s, a little over the 6.1 s other tests wait for the commit.
    for (int i = 0; i < 400; ++i) {
      Frame();
      // Must come before the read of run->gameend: the repeat load destroys the run, and run would
      // then point at a dead object.
      if (!GameScript::instance) return false;
      if (run->gameend) return true;
    }
    // The failure is recorded without stopping the test. False is returned here too, so the
    // recorded failure is what separates a timeout from a scene that was loaded away.
    ADD_FAILURE() << "no clear";
    return false;
  }
  // Leaves the run at the start of the clear phase with nothing written yet. An ASSERT that fails
  // in here returns from this helper only; the calling test carries on.
  void ReachClearBanner(int mode = 0, int stage = 1, int difficulty = 0) {
    Stage(stage, 1, 1);
    // The cast assigns just the RefStage part of the row, so fields that belong to the mode's own
    // row type keep their values. With the same stage in these tables, one helper serves modes 0
    // to 3.
    static_cast<RefStage&>(tables.refStage_M1[stage]) = tables.refStage[stage];
    static_cast<RefStage&>(tables.refStage_M2[stage]) = tables.refStage[stage];
    static_cast<RefStage&>(tables.refStage_M3[stage]) = tables.refStage[stage];
    Boot(mode, stage, difficulty);
    RunFor(5.05);
    ASSERT_EQ(Enemies().size(), 1u);
    KillAll();
    ASSERT_EQ(run->GameState, game_state::kClearBanner);
  }
  // Names the scene a button has asked for, which is not yet the active one.
  std::string Scene() const { return engine::SceneManager::PendingSceneName(); }
};

// Counts the save manager's record stores through its countdown hook, which every store calls.
class CountingStores : public IDataStreamSave {
 public:
  int stores = 0;
  void Save_Data_Time() override { ++stores; }
  void Save_Time_Added() override {}
};

// Fills the tally by hand at the banner, lets the commit run, then compares the record with a
// snapshot. The waiting time after that shows that the end work does not repeat.
TEST_F(GameScriptTest, ClearCommitWritesTheTallyOnceAndSaves) {
  ReachClearBanner();
  run->GetGold_Drop(250);
  run->GetExp_Drop(40);
  run->GETITEM_2[0] = 2;
  run->GETITEM_2[1] = 1;
  run->GetMaterial(9, 3);
  run->Potion_Have = 1;
  // Assigned, not added, after the wave was killed, so the kill made by the helper does not
  // disturb the expected 5 and 1.
  run->KILL_MON_NORMAL = 5;
  run->KILL_MON_BOSS = 1;
  // Record() gives access to the live record, so a copy is needed to keep the old values for
  // comparison.
  const GameData before = Record();
  const int weapon = run->GETITEM_WEAPON;
  // The slot and the experience are worked out from the old record, because the commit fills that
  // slot and changes the experience the conversion depends on.
  const int slot = db.CheckArray_Weapon(before);
  const int exp = db.Get_Exp_by_PlayerLv(before, 40);
  CountingStores stores;
  // Declared after stores, so it is destroyed before the counter it was given.
  auto counting = engine::Service<IDataStreamSave>::Install(stores);
  State_Main::instance->ON_DataStreamManager = true;  // as once the countdowns run
  RunFor(6.1);
  ASSERT_EQ(run->GameState, game_state::kClear);
  EXPECT_EQ(stores.stores, 1) << "the clear stores the record once";
  const GameData& d = Record();
  EXPECT_EQ(d.Maxstageclear, 1);
  EXPECT_EQ(d.gold, before.gold + 250);
  EXPECT_EQ(d.playerExp, before.playerExp + exp);
  EXPECT_EQ(d.material[9], before.material[9] + 3);
  EXPECT_EQ(d.material[4], before.material[4] + 2) << "fixed material of the stage row";
  EXPECT_EQ(d.Normal_Book, before.Normal_Book + 2);
  EXPECT_EQ(d.Rare_Book, before.Rare_Book + 1);
  EXPECT_EQ(d.WeaponHave[slot], weapon);
  EXPECT_EQ(d.PotionHave, 1);
  EXPECT_EQ(d.Quest_Daily_Value[1], before.Quest_Daily_Value[1] + 5);
  EXPECT_EQ(d.Quest_Daily_Value[2], before.Quest_Daily_Value[2] + 1);
  // Nothing in the tally stands for this quest: the clear itself adds the one.
  EXPECT_EQ(d.Quest_Daily_Value[3], before.Quest_Daily_Value[3] + 1);
  EXPECT_EQ(d.Fast_Quest_Now_Value[1], before.Fast_Quest_Now_Value[1] + 5);
  EXPECT_EQ(run->Label_C_GOLD->text(), "250");
  EXPECT_EQ(run->Label_C_EXP->text(), "40");
  EXPECT_TRUE(run->clearCommitted);

  // Stored as it is in memory.
  DataManager::Instance()->LoadData();
  EXPECT_EQ(DataManager::Instance()->gameData, d);

  // The end work runs once.
  const GameData after = Record();
  RunFor(1.0);
  EXPECT_EQ(Record().gold, after.gold);
  EXPECT_EQ(Record().material, after.material);
  EXPECT_EQ(Record().WeaponHave, after.WeaponHave);
  EXPECT_EQ(Record().Quest_Daily_Value, after.Quest_Daily_Value);
  EXPECT_EQ(stores.stores, 1);
}

// The record half of the clear on its own: a tally and a context in, the record changed and
// what changed reported, nothing stored and no screen needed.
TEST_F(GameScriptTest, CommitClearWritesTheRecordAndReportsWhatItWrote) {
  // Boots a run for the tables and the data manager, then calls CommitClear on tallies of its own,
  // so the result depends on the tally, the context and the record alone.
  Stage(1, 1, 1);
  Boot(0, 1);
  Frame();
  DataManager& dm = *DataManager::Instance();
  // The stored text is read before the first commit and compared after the last, so a save made by
  // any of the four cases would show.
  const std::string stored = engine::PlayerPrefs::GetString(HashedKeyName(DataManager::kSaveKey));
  struct Case {
    const char* what;
    bool gold2x, exp2x, fullBag;
    int mode;
  };
  for (Case c : {Case{"plain", false, false, false, 0}, Case{"both events", true, true, false, 0},
                 Case{"full bag", false, true, true, 0}, Case{"boss raid", true, false, false, 1}}) {
    SCOPED_TRACE(c.what);
    if (c.fullBag) {
      // Any nonzero entry occupies a slot. Here all are taken; in the other cases slot 0 holds 6
      // and the rest are empty, so the new weapon must land in slot 1.
      for (int& w : Record().WeaponHave) w = 5;
    } else {
      std::fill(Record().WeaponHave.begin() + 1, Record().WeaponHave.end(), 0);
      Record().WeaponHave[0] = 6;
    }
    // The record is carried over from case to case, so the tickets are set again for each one. Two
    // are given so that spending one leaves a value different from zero.
    Record().Now_Ticket[1] = 2;
    BattleTally t;
    t.GetGold = 90;
    t.GetExp = 25;
    t.GETITEM_[7] = 4;
    t.GETITEM_2[1] = 1;
    t.GETITEM_WEAPON = 3;
    t.GETITEM_B_COIN = c.mode == 1 ? 6 : 0;
    ClearContext ctx;
    ctx.mode = c.mode;
    ctx.stage = 1;
    ctx.potionsLeft = 4;
    ctx.eventGold2x = c.gold2x;
    ctx.eventExp2x = c.exp2x;
    // Taken after the bag and tickets are prepared and right before the commit, so the differences
    // below come from CommitClear alone.
    const GameData before = Record();
    const ClearCommit r = t.CommitClear(dm, ctx);
    const GameData& d = Record();

    // The event share is reported apart from the sum. With 90 gold, the gold event reports 90
    // extra and 180 added; without it, 0 and 90.
    EXPECT_EQ(r.eventGold, c.gold2x ? 90 : 0);
    EXPECT_EQ(r.eventExp, c.exp2x ? 25 : 0);
    EXPECT_EQ(r.goldAdded, c.gold2x ? 180.0 : 90.0);
    EXPECT_EQ(d.gold, before.gold + r.goldAdded);
    // Experience is doubled before it is converted for the player's level: 25 becomes 50 and then
    // goes through the conversion. The event share above stays the raw 25.
    EXPECT_EQ(r.expAdded, db.Get_Exp_by_PlayerLv(before, c.exp2x ? 50 : 25));
    EXPECT_EQ(d.playerExp, before.playerExp + r.expAdded);
    EXPECT_EQ(d.material[7], before.material[7] + 4);
    EXPECT_EQ(d.Rare_Book, before.Rare_Book + 1);
    EXPECT_EQ(d.b_coin, before.b_coin + t.GETITEM_B_COIN);
    EXPECT_EQ(d.PotionHave, 4);
    // A full bag costs only the weapon. Slot -1 says that none was stored, while gold, materials,
    // books and coins are checked above as for any clear.
    EXPECT_EQ(r.bagFull, c.fullBag);
    if (c.fullBag) {
      EXPECT_EQ(r.weaponSlot, -1);
      EXPECT_EQ(d.WeaponHave, before.WeaponHave);
    } else {
      // Asserted, not just expected, because the slot is used as an index next and -1 would become
      // a huge unsigned number.
      ASSERT_EQ(r.weaponSlot, 1);
      EXPECT_EQ(d.WeaponHave[static_cast<std::size_t>(r.weaponSlot)], 3);
      EXPECT_TRUE(d.Book_Weapon[3]);
    }
    // Only the boss raid case spends a ticket, 2 to 1. The mode 0 cases leave both.
    EXPECT_EQ(r.ticketsSpent, c.mode == 1 ? 1 : 0);
    EXPECT_EQ(d.Now_Ticket[1], c.mode == 1 ? 1 : 2);
    EXPECT_EQ(c.mode == 1 ? d.Maxstageclear_BossRaid : d.Maxstageclear, 1);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString(HashedKeyName(DataManager::kSaveKey)), stored)
      << "the commit leaves saving to its caller";
}

// Clears stage 3 once for each mode and difficulty and checks that the best stage lands in the
// place belonging to that pair.
TEST_F(GameScriptTest, BestStageByModeAndDifficulty) {
  struct Case {
    int mode, difficulty;
    // Points to the record field that keeps the best stage. Null means the mode keeps it in the
    // stageClear array instead, at stageClearIndex, which is -1 when unused.
    int GameData::*field;
    int stageClearIndex;
  };
  const Case cases[] = {
      {0, 0, &GameData::Maxstageclear, -1},       {0, 1, &GameData::Maxstageclear_normal, -1},
      {0, 2, &GameData::Maxstageclear_hard, -1},  {0, 3, &GameData::Maxstageclear_hell, -1},
      {0, 4, &GameData::Maxstageclear_firehell, -1}, {1, 0, &GameData::Maxstageclear_BossRaid, -1},
      {2, 0, nullptr, 2},                          {3, 0, nullptr, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " difficulty " << c.difficulty);
    ClearStage(c.mode, 3, c.difficulty);
    if (c.field) {
      EXPECT_EQ(Record().*(c.field), 3);
    } else {
      EXPECT_EQ(Record().stageClear[c.stageClearIndex], 3);
    }
  }
}

// Tickets are set after the banner and before the commit, because it is the commit that spends
// them, not the start of the run. One goes to 0, and 0 stays 0 without holding back the clear.
TEST_F(GameScriptTest, DungeonClearSpendsOneTicketButNeverBelowZero) {
  ReachClearBanner(1, 2);
  Record().Now_Ticket[1] = 1;
  PlayToCommit();
  EXPECT_EQ(Record().Now_Ticket[1], 0);

  ReachClearBanner(2, 2);
  Record().Now_Ticket[2] = 0;
  PlayToCommit();
  EXPECT_EQ(Record().Now_Ticket[2], 0) << "no ticket held: none spent";
  EXPECT_EQ(Record().stageClear[2], 2) << "the rest of the clear is stored";
}

TEST_F(GameScriptTest, BossCoinsAndResultButtonsByMode) {
  struct Case {
    int mode;
    int coins;  // with a coin draw of 2 at stage 4
    // Mode 0 shows its own buttons, the dungeon modes 1 to 3 share the other set, and mode 5 shows
    // neither.
    bool mode0Buttons, mode1Buttons;
  };
  const Case cases[] = {{0, 0, true, false}, {1, 6, false, true}, {2, 6, false, true},
                        {3, 0, false, true}, {5, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    Stage(4, 1, 1);
    // A mode without stages is never played; its buttons are checked on a mode-0 run.
    Boot(c.mode == 5 ? 0 : c.mode, 4);
    // Set after the boot, so the start setup called below sees the mode under test even where the
    // run itself was booted as mode 0.
    map->Mode = c.mode;
    engine::GameObject* b0 = engine::GameObject::Create("Mode0Button");
    engine::GameObject* b1 = engine::GameObject::Create("Mode1Button");
    run->BTN_ON_MODE_0 = {b0};
    run->BTN_ON_MODE_1 = {b1};
    // Drops anything left from an earlier case, so the scripted 2 is the next integer drawn. The
    // script is cleared again after the call to give later draws back to the generator.
    engine::Random::ClearScript();
    engine::Random::ScriptInts({2});
    run->Set_Start_Mode_Once();
    engine::Random::ClearScript();
    EXPECT_EQ(run->GETITEM_B_COIN, c.coins);
    EXPECT_EQ(b0->activeSelf(), c.mode0Buttons);
    EXPECT_EQ(b1->activeSelf(), c.mode1Buttons);
  }

  // A boss-raid clear pays its coins; a clear without coins hides their cell.
  Record().Now_Ticket[1] = 1;
  ReachClearBanner(1, 4);
  const double coins = Record().b_coin;
  const int won = run->GETITEM_B_COIN;
  // The draw is not scripted here, so only its range is known: 4 to 6 coins at stage 4. The amount
  // is read before the commit to compare the payment with it.
  EXPECT_GE(won, 4);
  EXPECT_LE(won, 6);
  PlayToCommit();
  EXPECT_EQ(Record().b_coin, coins + won);
  EXPECT_TRUE(run->UI_OB_GET_ITEMS_UP[3]->activeSelf());
  ClearStage(0, 4);
  EXPECT_FALSE(run->UI_OB_GET_ITEMS_UP[3]->activeSelf());
}

// Runs the four combinations of the two events through a whole clear, checking the record and the
// labels separately, since a label can be filled while its row stays hidden.
TEST_F(GameScriptTest, LiveEventsDoubleGoldAndExperienceOnceAndShowOnlyTheGoldRow) {
  struct Events : ILiveEvents {
    bool gold = false, exp = false;
    bool ON_Event_Gold2x() const override { return gold; }
    bool ON_Event_Exp2x() const override { return exp; }
  };
  struct Case {
    bool gold, exp;
  };
  for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "gold " << c.gold << " exp " << c.exp);
    Events events;
    events.gold = c.gold;
    events.exp = c.exp;
    auto installed = engine::Service<ILiveEvents>::Install(events);
    ReachClearBanner();
    // The event row and its labels are built by hand and hooked up before the commit, which fills
    // them.
    engine::GameObject* row = engine::GameObject::Create("Ob_Event");
    run->Ob_Event = row;
    run->Label_C_E_GOLD = engine::GameObject::Create("G", row)->AddComponent<engine::UILabel>();
    run->Label_C_E_EXP = engine::GameObject::Create("E", row)->AddComponent<engine::UILabel>();
    run->GetGold_Drop(120);
    run->GetExp_Drop(30);
    const GameData before = Record();
    PlayToCommit();
    // The event adds the same amount once more: 120 gold becomes 240, and the label shows only the
    // added 120.
    EXPECT_EQ(Record().gold, before.gold + (c.gold ? 240 : 120));
    // The 30 is doubled to 60 first and then converted for the level held before the clear, which
    // is why the old record is passed.
    EXPECT_EQ(Record().playerExp, before.playerExp + db.Get_Exp_by_PlayerLv(before, c.exp ? 60 : 30));
    EXPECT_EQ(run->Label_C_E_GOLD->text(), c.gold ? "+120" : "");
    EXPECT_EQ(run->Label_C_E_EXP->text(), c.exp ? "+30" : "");
    EXPECT_EQ(row->activeSelf(), c.gold) << "the row shows for the gold event only";
  }
}

// A level pays 5 % of what the run earned: gold level 2 on 120 gives 12, experience level 3 on 40
// gives 6, and ten levels give 60 and 20. At level 0 the label stays empty.
TEST_F(GameScriptTest, TheGoldAndExperienceUpgradesPayTheClearBonusAndItsRowShows) {
  struct Case {
    int goldLv, expLv;
    const char* gold;  // bonus on 120 gold, 5 % a level
    const char* exp;   // bonus on 40 experience
  };
  for (Case c : {Case{0, 0, "", ""}, Case{2, 0, "+12", ""}, Case{0, 3, "", "+6"}, Case{10, 10, "+60", "+20"}}) {
    SCOPED_TRACE(testing::Message() << "levels " << c.goldLv << " " << c.expLv);
    // Entry 4 is the gold upgrade and entry 5 the experience upgrade. They are written before the
    // boot, so the run has them from its start.
    Record().UpgradeLv[4] = c.goldLv;
    Record().UpgradeLv[5] = c.expLv;
    ReachClearBanner();
    engine::GameObject* row = engine::GameObject::Create("Ob_Bonus");
    // Starts hidden, so a visible row can only come from the clear, and the case without levels
    // must leave it as it is.
    row->SetActive(false);
    run->Ob_Bonus = row;
    run->Label_C_B_GOLD = engine::GameObject::Create("G", row)->AddComponent<engine::UILabel>();
    run->Label_C_B_EXP = engine::GameObject::Create("E", row)->AddComponent<engine::UILabel>();
    run->GetGold_Drop(120);
    run->GetExp_Drop(40);
    const GameData before = Record();
    PlayToCommit();
    EXPECT_EQ(run->Label_C_B_GOLD->text(), c.gold);
    EXPECT_EQ(run->Label_C_B_EXP->text(), c.exp);
    EXPECT_EQ(row->activeSelf(), c.goldLv + c.expLv > 0) << "the row shows when it pays";
    // 5 % of 120 is 6, so the record gains 120 plus 6 for each gold level; the experience level
    // has no part in it.
    EXPECT_EQ(Record().gold, before.gold + 120 + 6 * c.goldLv);
  }
}

// The same rule as in the CommitClear test, here through the whole run: no slot is overwritten,
// and the gold and the best stage are still written.
TEST_F(GameScriptTest, FullBagKeepsEveryWeaponAndStoresTheRest) {
  ReachClearBanner();
  for (int& w : Record().WeaponHave) w = 5;
  Record().WeaponHave[0] = 6;
  run->GetGold_Drop(70);
  const GameData before = Record();
  RunFor(6.1);
  EXPECT_EQ(Record().WeaponHave, before.WeaponHave);
  EXPECT_EQ(Record().gold, before.gold + 70);
  EXPECT_EQ(Record().Maxstageclear, 1);
}

// Defeat comes in two steps: one frame after the death the state is over and the banner shows, and
// after 3 s the panel takes its place. The 500 gold tallied by then must not reach the record.
TEST_F(GameScriptTest, DefeatWritesNothing) {
  Stage(1, 1, 1);
  Boot(0, 1);
  Frame();
  const GameData before = Record();
  run->GetGold_Drop(500);
  run->Potion_Have = 0;
  run->DEATH();
  Frame();
  EXPECT_EQ(run->GameState, game_state::kOver);
  EXPECT_TRUE(run->gameend);
  EXPECT_FALSE(run->UI_OVER->activeSelf());
  EXPECT_TRUE(run->UI_OVER_1->activeSelf()) << "defeat banner";
  RunFor(3.05);
  EXPECT_TRUE(run->UI_OVER->activeSelf()) << "defeat panel after 3 s";
  EXPECT_FALSE(run->UI_OVER_1->activeSelf());
  EXPECT_EQ(Record().gold, before.gold);
  EXPECT_EQ(Record().PotionHave, before.PotionHave);
  EXPECT_EQ(Record().Maxstageclear, before.Maxstageclear);
}

TEST_F(GameScriptTest, DeathDuringTheClearBannerIsADefeatAndNoClearFollows) {
  ReachClearBanner();
  const GameData before = Record();
  // The death falls between the banner and the commit. The 6 s that follow bring the total to 8,
  // past the time the commit would have come, so its absence shows that the death cancelled it.
  RunFor(2.0);
  run->DEATH();
  RunFor(6.0);
  EXPECT_EQ(run->GameState, game_state::kOver);
  EXPECT_FALSE(run->clearCommitted);
  EXPECT_FALSE(run->UI_CLEAR->activeSelf());
  EXPECT_TRUE(run->UI_OVER->activeSelf());
  EXPECT_EQ(Record().Maxstageclear, before.Maxstageclear);
}

TEST_F(GameScriptTest, DeathInTheFirstSecondOfTheClearPhaseShowsNoClearBanner) {
  ReachClearBanner();
  // Earlier than in the test before: the state has already changed, but the clear banner has not
  // come up yet.
  RunFor(0.5);
  run->DEATH();
  run->UI_CLEAR_1->SetActive(false);  // the fixture makes its panels shown
  bool clearBanner = false;
  // Looks at the banner in every frame, because one that came up and went away again would be
  // missed by a check at the end.
  for (int i = 0; i < 60 * 7; ++i) {
    Frame();
    clearBanner = clearBanner || run->UI_CLEAR_1->activeSelf();
  }
  EXPECT_FALSE(clearBanner);
  EXPECT_EQ(run->GameState, game_state::kOver);
  EXPECT_TRUE(run->UI_OVER->activeSelf());
  EXPECT_FALSE(run->clearCommitted);
}

// Once committed, the clear is final. The 4 s exceed the 3 s delay of the defeat panel, so a panel
// that was merely late would be seen.
TEST_F(GameScriptTest, DeathAfterTheClearCommitIsIgnored) {
  ClearStage();
  Frame();
  run->DEATH();
  RunFor(4.0);
  EXPECT_EQ(run->GameState, game_state::kClear);
  EXPECT_TRUE(run->UI_CLEAR->activeSelf());
  EXPECT_FALSE(run->UI_OVER->activeSelf());
}

// The commit has already paid the single reward, so tripling adds two more shares: 100 gold is
// followed by 200, one material by 2, and the label shows the sum, 300.
TEST_F(GameScriptTest, TripledRewardOnlyAfterTheCommitAndOnce) {
  ReachClearBanner();
  run->GetGold_Drop(100);
  run->GetMaterial(9, 1);
  const double goldBefore = Record().gold;
  run->GET2XREWARD();
  EXPECT_EQ(Record().gold, goldBefore) << "refused before the commit";
  RunFor(6.1);
  ASSERT_TRUE(run->clearCommitted);
  const GameData committed = Record();
  run->GET2XREWARD();
  EXPECT_EQ(Record().gold, committed.gold + 200);
  EXPECT_EQ(Record().material[9], committed.material[9] + 2);
  EXPECT_EQ(Record().playerExp, committed.playerExp) << "experience is not multiplied";
  EXPECT_EQ(run->Label_C_GOLD->text(), "300");
  run->GET2XREWARD();
  EXPECT_EQ(Record().gold, committed.gold + 200) << "paid once";
}

// Goes through the reward button and a scripted network instead of calling the payment directly,
// so the result of the video decides whether the reward is paid.
TEST_F(GameScriptTest, TheResultVideoTriplesTheRewardOnceOnlyWhenItPlaysToTheEnd) {
  ReachClearBanner();
  korvtest::ScriptedAdNetwork* network = nullptr;
  korvtest::PlaceAdBroker(network);
  // Sits on the run's own object, because the button's message is sent to that object and is
  // answered by its components.
  auto* reward = run->gameObject()->AddComponent<VezarIre_InGame_Reward>();
  reward->BTN_REWARD3X = engine::GameObject::Create("BTN_REWARD3X");
  reward->BTN_REWARD3X_END = engine::GameObject::Create("BTN_REWARD3X_END");
  run->GetGold_Drop(100);
  RunFor(6.1);
  ASSERT_TRUE(run->clearCommitted);
  EXPECT_FALSE(reward->BTN_REWARD3X_END->activeSelf());
  const double gold = Record().gold;
  // A video that was skipped or failed pays nothing and leaves the button up, so the player can
  // try again. The third attempt below relies on that.
  for (VideoResult result : {VideoResult::Skipped, VideoResult::Failed}) {
    run->gameObject()->SendMessage("ViewViedeo");  // the result's video button
    network->End(result);
    EXPECT_EQ(Record().gold, gold);
    EXPECT_TRUE(reward->BTN_REWARD3X->activeSelf());
  }
  run->gameObject()->SendMessage("ViewViedeo");
  // The network reports the end twice. The second report must neither pay another 200 nor count a
  // second view.
  network->EndTwice(VideoResult::Completed);
  EXPECT_EQ(Record().gold, gold + 200);
  EXPECT_FALSE(reward->BTN_REWARD3X->activeSelf());
  EXPECT_TRUE(reward->BTN_REWARD3X_END->activeSelf());
  EXPECT_EQ(Record().TOTAL_VIDEO_VIEW, 1);
}

TEST_F(GameScriptTest, LootPickedUpAfterTheCommitIsNotTripledIntoTheSave) {
  ReachClearBanner();
  run->GetGold_Drop(100);
  RunFor(6.1);
  ASSERT_TRUE(run->clearCommitted);
  const GameData committed = Record();
  // A pickup still flying in lands after the commit.
  run->GetGold_Drop(50);
  // Material 12 and the book were not part of the committed tally, so any change of them in the
  // record would have to come from the late loot.
  run->GetMaterial(12, 4);
  run->GETITEM_2[0] += 1;
  run->GET2XREWARD();
  // Two shares of the 100 that were committed. Counting the late 50 as well would have given 2 *
  // 150 = 300.
  EXPECT_EQ(Record().gold, committed.gold + 200);
  EXPECT_EQ(Record().material[12], committed.material[12]);
  EXPECT_EQ(Record().Normal_Book, committed.Normal_Book);
  EXPECT_EQ(run->Label_C_GOLD->text(), "300");
}

// With the pack owned, the clear pays the tripled reward by itself: 10 from the commit and 20
// more, without a video or a button press.
TEST_F(GameScriptTest, AdFreePackPaysTheTripledRewardAtTheClear) {
  ReachClearBanner();
  // The result's reward button answers beside the run, as the battle scene places it.
  run->gameObject()->AddComponent<VezarIre_InGame_Reward>();
  Record().INAPP[4] = 1;
  run->GetGold_Drop(10);
  const double before = Record().gold;
  CountingStores stores;
  auto counting = engine::Service<IDataStreamSave>::Install(stores);
  State_Main::instance->ON_DataStreamManager = true;  // as once the countdowns run
  RunFor(6.1);
  EXPECT_EQ(Record().gold, before + 30);
  EXPECT_EQ(stores.stores, 2) << "the clear, then the tripled reward";
}

// The button needs both a stage below the mode's cap and a row for the next stage. Mode 0 at 150
// has the row but is at its cap; the boss raid at 60 is below its raised cap but has no row.
TEST_F(GameScriptTest, NextButtonOnlyBelowTheModesLastStage) {
  struct Case {
    int mode, stage;
    bool nextRow;  // the table holds a row for the stage after
    bool next;
  };
  // The last case: the boss-raid cap is raised above its table, whose last row is stage 60.
  for (Case c : {Case{0, 149, true, true}, Case{0, 150, true, false}, Case{1, 49, true, true},
                 Case{1, 50, true, false}, Case{3, 50, true, false}, Case{1, 60, false, false}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " stage " << c.stage);
    if (c.stage == 60) db.MaxStage_BossRaid = 70;
    // Removes the next stage from the tables first, so a row left by the fixture or by an earlier
    // case cannot decide the result.
    tables.refStage.erase(c.stage + 1);
    tables.refStage_M1.erase(c.stage + 1);
    tables.refStage_M3.erase(c.stage + 1);
    if (c.nextRow) {
      Stage(c.stage + 1, 1, 1);
      static_cast<RefStage&>(tables.refStage_M1[c.stage + 1]) = tables.refStage[c.stage + 1];
      static_cast<RefStage&>(tables.refStage_M3[c.stage + 1]) = tables.refStage[c.stage + 1];
    }
    // Gives tickets enough that a shortage cannot be the reason for a refusal. They are set again
    // after the clear, which spends one in a dungeon.
    Record().Now_Ticket[c.mode] = 5;
    ClearStage(c.mode, c.stage);
    EXPECT_EQ(run->NextBtn->activeSelf(), c.next);
    Record().Now_Ticket[c.mode] = 5;
    engine::PlayerPrefs::SetInt("STAGE", c.stage);
    // Called even where the button is hidden: tonext must check for itself and leave both the
    // stored stage and the scene alone.
    run->tonext();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("STAGE"), c.next ? c.stage + 1 : c.stage);
    EXPECT_EQ(engine::SceneManager::LoadPending(), c.next);
    engine::SceneManager::LoadSceneNow(kScene);  // drop the pending load before the next case
  }
}

// Covers numbers above the cap, zero, a negative number, and a stage within the cap that has no
// row. In the first four kinds a row is present on purpose, so it is the number that must be
// refused.
TEST_F(GameScriptTest, AStageTheModeDoesNotHaveIsRefusedBeforeTheBattleAndCommitsNothing) {
  struct Case {
    int mode, stage;
    bool row;  // the mode's table holds a row for the stage
  };
  for (Case c : {Case{1, 51, true}, Case{2, 51, true}, Case{0, 0, true}, Case{0, -3, true}, Case{0, 151, true},
                 Case{1, 7, false}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " stage " << c.stage);
    Stage(1, 1, 1);  // a real stage's row under the refused number: its waves must not play
    tables.refStage_M1.erase(c.stage);
    tables.refStage_M2.erase(c.stage);
    if (c.row) {
      static_cast<RefStage&>(tables.refStage_M1[c.stage]) = tables.refStage[1];
      static_cast<RefStage&>(tables.refStage_M2[c.stage]) = tables.refStage[1];
      if (c.mode == 0) tables.refStage[c.stage] = tables.refStage[1];
    }
    Record().Now_Ticket[1] = Record().Now_Ticket[2] = 1;
    const GameData before = Record();
    // Placed before the boot, because the refusal is logged while the battle scene starts.
    engine::LogCapture log;
    BootScene(c.mode, c.stage, 0, false);
    EXPECT_TRUE(log.ContainsError("has no stage " + std::to_string(c.stage)));
    // Longer than the 5 s before the wave plus the 6 s up to a commit, so a battle that was played
    // after all would have had time to write its clear.
    RunFor(12.0);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "3_Lobby");
    GameData expected = before;  // the play-time clocks run in every scene
    expected.Infor_Play_Time = Record().Infor_Play_Time;
    expected.Delay_Stream_7Day = Record().Delay_Stream_7Day;
    expected.Delay_Stream_Mine = Record().Delay_Stream_Mine;
    EXPECT_TRUE(Record() == expected) << "nothing stored: no best stage, coins, weapon, quest count or ticket";
    engine::SceneManager::LoadSceneNow(kScene);
  }
  // A real stage whose wave is empty still passes.
  Stage(3, 1, 0);
  // The counterpart to the refusals: an empty wave is not a missing stage, so the run clears
  // without a kill and commits as usual.
  Boot(0, 3);
  RunFor(15.0);
  EXPECT_TRUE(run->clearCommitted);
  EXPECT_EQ(Record().Maxstageclear, 3);
}

TEST_F(GameScriptTest, StartingAgainNeverLeadsToAStageTheModeDoesNotHave) {
  Stage(150, 1, 1);
  ClearStage(0, 150);
  db.MaxStage_Mission = 149;  // the cap lowered under a stage in play (tables and rules disagree)
  for (const std::function<void(GameScript*)>& button :
       {std::function<void(GameScript*)>(&GameScript::torestart), std::function<void(GameScript*)>(&GameScript::torestart_10x),
        std::function<void(GameScript*)>(&GameScript::tonext)}) {
    button(run);
    // The clear at 150 was valid when it was played. Both restarts and the next button must
    // compare the stage with the cap as it stands now.
    EXPECT_FALSE(engine::SceneManager::LoadPending());
  }
}

// Leaving must undo the pause, end the repeat series and ask for the right scene. The preferences
// are first set to values the buttons have to change, so a missing write shows.
TEST_F(GameScriptTest, LeaveButtons) {
  struct Case {
    const char* what;
    std::function<void(GameScript*)> button;
    const char* scene;
    bool bgmOff;
    // The page the upgrade screen is to open, or -1 when the button must not write it. The key is
    // deleted before the press and read with -1 as default to tell the two apart.
    int upgrade;
  };
  const Case cases[] = {
      {"torestart", &GameScript::torestart, "8_Loading_togame", false, -1},
      {"toweapon", &GameScript::toweapon, "5_Weapon", true, -1},
      {"topotion", &GameScript::topotion, "11_Upgrade", true, 2},
      {"tolobby", &GameScript::tolobby, "3_Lobby", true, -1},
      {"toexit", &GameScript::toexit, "9_Loading_tolobby", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage(1, 1, 1);
    Boot(0, 1);
    engine::PlayerPrefs::SetInt("play10x", 4);
    engine::PlayerPrefs::SetInt("bgm", 1);
    engine::PlayerPrefs::SetInt("ADS_ON", 0);
    engine::PlayerPrefs::DeleteKey("UPGRADE");
    // Pausing sets the time scale to 0. A button that left it there would carry the frozen time
    // into the next scene.
    run->topause();
    c.button(run);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("play10x"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ADS_ON"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("bgm"), c.bgmOff ? 0 : 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPGRADE", -1), c.upgrade);
    EXPECT_EQ(Scene(), c.scene);
    EXPECT_TRUE(engine::SceneManager::Exists(Scene()));
    engine::SceneManager::LoadSceneNow(kScene);
  }
}

// Both restart buttons follow the same rule, so each case is run once for either, on a freshly
// booted stage.
TEST_F(GameScriptTest, StartingAgainNeedsBagRoomAndInADungeonATicket) {
  struct Case {
    const char* what;
    int mode;
    bool bagFull;
    int tickets;
    bool loads;
  };
  const Case cases[] = {
      {"mode 0, room", 0, false, 0, true},
      {"mode 0, bag full", 0, true, 0, false},
      {"boss raid with a ticket", 1, false, 1, true},
      {"boss raid without a ticket", 1, false, 0, false},
      {"golem without a ticket", 2, false, 0, false},
  };
  for (const Case& c : cases) {
    for (const std::function<void(GameScript*)>& button :
         {std::function<void(GameScript*)>(&GameScript::torestart), std::function<void(GameScript*)>(&GameScript::torestart_10x)}) {
      SCOPED_TRACE(c.what);
      Stage(2, 1, 1);
      static_cast<RefStage&>(tables.refStage_M1[2]) = tables.refStage[2];
      static_cast<RefStage&>(tables.refStage_M2[2]) = tables.refStage[2];
      Boot(c.mode, 2);
      // Filling the last slot is enough to make the bag count as full, whatever the slots before
      // it hold.
      Record().WeaponHave.back() = c.bagFull ? 9 : 0;
      Record().Now_Ticket[c.mode] = c.tickets;
      // Comes after the boot, since it changes the toasts of the EffectManager instance in use. It
      // also empties the list, so a toast from an earlier case cannot match.
      SpyOnToasts();
      button(run);
      EXPECT_EQ(engine::SceneManager::LoadPending(), c.loads);
      // A refusal says why: the full bag, or too few tickets.
      const std::vector<std::string> toast =
          c.loads ? std::vector<std::string>{} : std::vector<std::string>{c.bagFull ? "T173" : "T172"};
      EXPECT_EQ(ToastSpy::shown, toast);
      EXPECT_GE(Record().Now_Ticket[c.mode], 0);
      engine::SceneManager::LoadSceneNow(kScene);
    }
  }
}

// The leave buttons restore the time scale, but a refused one must not: otherwise the fight would
// go on behind the pause panel, with the player unable to see it.
TEST_F(GameScriptTest, ARefusedRestartFromThePausePanelKeepsTheBattleFrozen) {
  Stage(1, 1, 1);
  Boot(0, 1);
  RunFor(1.0);
  Record().WeaponHave.back() = 9;  // bag full
  run->topause();
  for (const std::function<void(GameScript*)>& button :
       {std::function<void(GameScript*)>(&GameScript::torestart), std::function<void(GameScript*)>(&GameScript::torestart_10x),
        std::function<void(GameScript*)>(&GameScript::tonext)}) {
    button(run);
    EXPECT_FALSE(engine::SceneManager::LoadPending());
    EXPECT_EQ(run->GameState, game_state::kPaused);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
  }
  // The frames go on while the time scale is 0, so RunFor returns, but game time must read exactly
  // the same afterwards.
  const double t = engine::Time::time;
  RunFor(1.0);
  EXPECT_EQ(engine::Time::time, t) << "no game time passes behind the panel";
  run->toresume();
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

// Follows the counter through four situations: starting a series, going on from 10 to 9, ending at
// 0, and breaking off because the bag is full.
TEST_F(GameScriptTest, RepeatSeriesCountsDownAndStops) {
  Stage(1, 1, 1);
  Boot(0, 1);
  run->torestart_10x();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("play10x"), 10);
  EXPECT_EQ(Scene(), "8_Loading_togame");

  // Written before the boot, because the run has to find the count when it loads.
  engine::PlayerPrefs::SetInt("play10x", 10);
  ReachClearBanner();
  EXPECT_EQ(run->Label_10x->text(), "10 / 10");
  EXPECT_TRUE(run->On_Repeat_Battle->activeSelf());
  // False is the expected answer here: the commit starts the next run by itself, and the old run
  // is gone with its scene.
  EXPECT_FALSE(PlayToCommit()) << "the next run loads at once";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("play10x"), 9);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "8_Loading_togame");

  engine::PlayerPrefs::SetInt("play10x", 0);
  ReachClearBanner();
  EXPECT_FALSE(run->On_Repeat_Battle->activeSelf());
  EXPECT_TRUE(PlayToCommit());
  EXPECT_FALSE(engine::SceneManager::LoadPending()) << "a run loaded at 0 ends the series";

  engine::PlayerPrefs::SetInt("play10x", 3);
  ReachClearBanner();
  // Filled after the start, so it is the check at the commit that finds it. The count then drops
  // from 3 straight to 0, not to 2, and no further run is loaded.
  Record().WeaponHave.back() = 7;  // the bag fills during the run
  EXPECT_TRUE(PlayToCommit());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("play10x"), 0);
  EXPECT_FALSE(engine::SceneManager::LoadPending());
}

TEST_F(GameScriptTest, PauseFreezesPlayTimeAndTheBackKeyToggles) {
  Stage(1, 1, 1);
  Boot(0, 1);
  RunFor(1.0);
  const float played = run->FloatTime;
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Frame();
  // The key is released before the next press; without that, the second injection would be a key
  // still held and not a new press.
  engine::Input::InjectKey(engine::KeyCode::Escape, false);
  EXPECT_EQ(run->GameState, game_state::kPaused);
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  RunFor(5.0);
  // The tolerance allows for the frame in which the key is handled: a sixtieth of a second is
  // about 0.017.
  EXPECT_NEAR(run->FloatTime, played, 0.02f);
  EXPECT_TRUE(run->UI_PAUSE->activeSelf());
  EXPECT_FALSE(run->UI_GAME->activeSelf());
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Frame();
  engine::Input::InjectKey(engine::KeyCode::Escape, false);
  EXPECT_EQ(run->GameState, game_state::kPlaying);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);

  // Sending the application to the background pauses the fight just like the key. Coming back must
  // not resume it, so the player decides when it goes on.
  engine::Engine::SetApplicationPaused(true);
  EXPECT_EQ(run->GameState, game_state::kPaused);
  engine::Engine::SetApplicationPaused(false);
  EXPECT_EQ(run->GameState, game_state::kPaused) << "nothing happens on coming back";
}

TEST_F(GameScriptTest, PauseToggles) {
  Stage(1, 1, 1);
  Boot(0, 1);
  engine::PlayerPrefs::SetInt("AUTOPLAY", 0);
  run->Button_Autoplay();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AUTOPLAY"), 1);
  EXPECT_TRUE(run->ALPHAGOMODE);
  run->Button_Autoplay();
  EXPECT_FALSE(run->ALPHAGOMODE);
  // Only 0 and 1 have a meaning. Any other value leaves the mode as the last button press set it,
  // which is off.
  engine::PlayerPrefs::SetInt("AUTOPLAY", 7);
  run->SetAlphago();
  EXPECT_FALSE(run->ALPHAGOMODE) << "another value leaves it";
  // The view goes 0, 1, 2 and back to 0. The 5 shows that a value outside the range also returns
  // to 0.
  for (int from : {0, 1, 2, 5}) {
    engine::PlayerPrefs::SetInt("CAM_VIEW", from);
    run->Button_CamChange();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CAM_VIEW"), from == 0 ? 1 : (from == 1 ? 2 : 0));
  }
  // 3 is the last damage text setting, so the next press wraps round to 0.
  engine::PlayerPrefs::SetInt("DAMTEXT", 3);
  run->Button_DamageText();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DAMTEXT"), 0);
}

// The roll fires up to and including the chance: with 40, a roll of 40 fires and 41 does not. The
// two checks differ at the edges: a chance of 0 with a roll of 0, and a negative number, fire for
// HittedFires but not for AttackFires.
TEST_F(GameScriptTest, EquipmentProcChances) {
  struct Case {
    int num, per, r;
    bool attack, hitted;
  };
  const Case cases[] = {
      {0, 50, 0, false, false}, {3, 0, 0, false, true}, {3, 0, 1, false, false},
      {3, 40, 40, true, true},  {3, 40, 41, false, false}, {3, 99, 99, true, true},
      {-2, 50, 10, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.num << " " << c.per << " " << c.r);
    EXPECT_EQ(EquipmentProc::AttackFires(c.num, c.per, c.r), c.attack);
    EXPECT_EQ(EquipmentProc::HittedFires(c.num, c.per, c.r), c.hitted);
  }
}

TEST_F(GameScriptTest, ResultMaterialCellsShowTheTenHighestIndices) {
  ReachClearBanner();
  // Fills twelve kinds at indices 5, 10 and so on up to 60, two more than there are cells. Listed
  // from the highest index down, 60 comes first and 15 tenth, while 10 and 5 find no place.
  for (int i = 1; i <= 12; ++i) run->GETITEM_[i * 5] = i;
  run->GETITEM_[4] = 0;
  RunFor(6.1);
  EXPECT_EQ(run->getitem_type_all, 10);
  EXPECT_EQ(run->getitem_i_get[0], 60);
  EXPECT_EQ(run->getitem_i_get[9], 15);
  // With all ten cells in use, the row is moved to x = -60.
  EXPECT_FLOAT_EQ(run->GetItemPos->transform().localPosition.x, 540.0f - 600.0f);
}

}  // namespace
}  // namespace battletest
