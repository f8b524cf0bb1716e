// The selection screen: difficulty locks, the restored selection, stage cells, starts, the
// sweep and the modal lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SelectMap_New_fixture.h"
#include "engine/core/Random.h"
#include "lobby/BTN_MS_Castle.h"
#include "lobby/BTN_STAGE_BOSS.h"
#include "lobby/BTN_STAGE_N.h"

namespace selecttest {
namespace {

using engine::PlayerPrefs;

// Tests the stage selection screen by filling the record and PlayerPrefs, opening the scene, then
// reading back locks, sprites, labels and the pending scene load. Table tests set their values
// before Open, because the screen derives its first view from them, and destroy the screen after
// each case. Later tests call the handlers for battle starts and sweeps, which share the UI_ACTIVE
// lock and the ticket counts in the record. SetBest supports the difficulty cases by copying five
// best stages to difficulties 0 to 4 in order; it indexes without a check, so the vector must hold
// five entries.
void SetBest(GameData& d, std::vector<int> best) {
  d.Maxstageclear = best[0];
  d.Maxstageclear_normal = best[1];
  d.Maxstageclear_hard = best[2];
  d.Maxstageclear_hell = best[3];
  d.Maxstageclear_firehell = best[4];
}

TEST_F(SelectTest, DifficultiesOpenInChainAtBestStage150) {
  struct Case {
    std::vector<int> best;
    std::vector<bool> open;
  };
  // Each difficulty above 0 looks only at the best stage of the one before it, and 149 is still
  // too low. In the last row difficulty 3 is open through the 150 at difficulty 2, although 2
  // itself is locked by the 0 at difficulty 1.
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, {true, false, false, false, false}},
      {{149, 0, 0, 0, 0}, {true, false, false, false, false}},
      {{150, 0, 0, 0, 0}, {true, true, false, false, false}},
      {{150, 149, 0, 0, 0}, {true, true, false, false, false}},
      {{150, 150, 150, 0, 0}, {true, true, true, true, false}},
      // Difficulty 2 opens only through difficulty 1: a high best at 0 alone does not chain.
      {{200, 0, 150, 150, 0}, {true, true, false, true, true}},
  };
  for (const Case& c : cases) {
    SetBest(record, c.best);
    SelectMap_New* s = Open();
    ASSERT_NE(s, nullptr);
    for (int d = 0; d < 5; ++d) {
      SCOPED_TRACE("difficulty " + std::to_string(d) + " best " + std::to_string(c.best[0]));
      EXPECT_EQ(s->Clear_Stage_On[d], c.open[d]);
      const std::string btn = "UI_NORMAL/TAB_0_WORLD/BTN_DIF_" + std::to_string(d);
      EXPECT_EQ(Shown(btn + "/LOCK"), !c.open[d]);
      EXPECT_EQ(Get<engine::UIButton>(btn)->isEnabled(), c.open[d]);
    }
    // Removes the object above the screen, so the whole tree goes; the Step lets the destruction
    // finish before the next Open builds a new one.
    s->gameObject()->transform().parent()->gameObject()->SetActive(false);
    engine::Destroy(s->transform().parent()->gameObject());
    Step();
  }
}

TEST_F(SelectTest, TheLastSelectionComesBackOrFallsBackToStageOne) {
  struct Case {
    int stage, difficulty;
    int map, page, selected;
  };
  SetBest(record, {150, 0, 0, 0, 0});  // difficulties 0 and 1 open
  // A map holds 10 stages and a page 5 maps: stage 51 gives map (51 - 1) / 10 = 5 and page 5 / 5 =
  // 1. Stages outside 1 to 150 are clamped, so 999 lands on map 14 and -5 on map 0. Stage 120
  // would be map 11, so a 0 there shows that the fallback resets the stage along with the
  // difficulty.
  const Case cases[] = {
      {0, 0, 0, 0, 0},   {1, 0, 0, 0, 0},    {10, 0, 0, 0, 0},  {11, 0, 1, 0, 0},  {50, 0, 4, 0, 0},
      {51, 1, 5, 1, 1},  {100, 0, 9, 1, 0},  {101, 0, 10, 2, 0}, {140, 0, 13, 2, 0}, {141, 0, 14, 2, 0},
      {150, 1, 14, 2, 1}, {999, 0, 14, 2, 0}, {-5, 0, 0, 0, 0},
      // Locked, negative or unknown difficulties start again at stage 1 of difficulty 0.
      {120, 2, 0, 0, 0}, {120, 7, 0, 0, 0}, {120, -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("STAGE " + std::to_string(c.stage) + " DIFFICULT " + std::to_string(c.difficulty));
    PlayerPrefs::SetInt("STAGE", c.stage);
    PlayerPrefs::SetInt("DIFFICULT", c.difficulty);
    // The selected difficulty is static and outlives the screen. No case expects 3, so a value
    // left untouched by Open would be noticed.
    SelectMap_New::Difficult_Int = 3;
    engine::LogCapture log;
    SelectMap_New* s = Open();
    ASSERT_NE(s, nullptr);
    // Only a difficulty that names none is an error; a locked one is a plain fallback.
    EXPECT_EQ(log.ContainsError("\"DIFFICULT\""), c.difficulty < 0 || c.difficulty > 4);
    EXPECT_EQ(s->MAPNUM, c.map);
    EXPECT_EQ(s->Map_W_Inven_State, c.page);
    EXPECT_EQ(SelectMap_New::Difficult_Int, c.selected);
    EXPECT_TRUE(Shown("UI_NORMAL/TAB_0_WORLD/PAGE_" + std::to_string(c.page)));
    EXPECT_EQ(Text("UI_NORMAL/TAB_0_WORLD/Label_Numb_Now"), "(" + std::to_string(c.page + 1) + "/3)");
    EXPECT_EQ(Shown("UI_NORMAL/TAB_0_WORLD/BTN_LEFT"), c.page > 0);
    EXPECT_EQ(Shown("UI_NORMAL/TAB_0_WORLD/BTN_RIGHT"), c.page < 2);
    engine::Destroy(s->gameObject());
    Step();
  }
}

TEST_F(SelectTest, StageCellsReadTheBestStageOfTheSelectedDifficulty) {
  EXPECT_EQ(BTN_STAGE_N::StageText(1), "1-1");
  EXPECT_EQ(BTN_STAGE_N::StageText(9), "1-9");
  // Every tenth stage is a boss and shows no number. For the others the map is (stage - 1) / 10 +
  // 1, so 149 becomes map 15, stage 9.
  EXPECT_EQ(BTN_STAGE_N::StageText(10), "BOSS");
  EXPECT_EQ(BTN_STAGE_N::StageText(11), "2-1");
  EXPECT_EQ(BTN_STAGE_N::StageText(149), "15-9");
  EXPECT_EQ(BTN_STAGE_N::StageText(150), "BOSS");

  // With best 12, map 1 covers stages 11 to 20: cells 0 and 1 are cleared, cell 2 (stage 13) is
  // the next fight and cell 3 is locked.
  record.Maxstageclear = 12;
  SelectMap_New* s = Open();
  s->toselectmap(1);
  Step();
  struct Case {
    int cell;
    const char* sprite;
    bool clear, lock, fight;
  };
  const Case cases[] = {{0, "ButtonPressed_Green", true, false, false},
                        {1, "ButtonPressed_Green", true, false, false},
                        {2, "ButtonPressed_Blue", false, false, true},
                        {3, "ButtonDefault", false, true, false}};
  for (const Case& c : cases) {
    const std::string cell = "UI_SELECTED/STAGE_0_NORMAL/MAP_1/BTN_STAGE_" + std::to_string(c.cell);
    SCOPED_TRACE(cell);
    EXPECT_EQ(Get<engine::UISprite>(cell)->spriteName, c.sprite);
    EXPECT_EQ(Shown(cell + "/OB_CLEAR"), c.clear);
    EXPECT_EQ(Shown(cell + "/OB_LOCK"), c.lock);
    EXPECT_EQ(Shown(cell + "/OB_FIGHT"), c.fight);
    EXPECT_EQ(Text(cell + "/Label_Stage"), BTN_STAGE_N::StageText(11 + c.cell));
  }
  // A locked cell refuses with sound 2 and starts nothing.
  engine::Audio::ClearPlayedLog();
  Get<BTN_STAGE_N>("UI_SELECTED/STAGE_0_NORMAL/MAP_1/BTN_STAGE_3")->OnClick();
  EXPECT_EQ(engine::Audio::PlayedCount("ui_refused"), 1);
  EXPECT_FALSE(engine::SceneManager::LoadPending());
}

TEST_F(SelectTest, CastleStarsMarksAndLocks) {
  struct Case {
    int best, castle;
    bool open;
    int stars;
    bool boss;
  };
  EXPECT_EQ(BTN_MS_Castle::StarValue(1), 0);
  EXPECT_EQ(BTN_MS_Castle::StarValue(4), 1);
  EXPECT_EQ(BTN_MS_Castle::StarValue(5), 2);
  EXPECT_EQ(BTN_MS_Castle::StarValue(8), 2);
  EXPECT_EQ(BTN_MS_Castle::StarValue(9), 3);
  // Castle c covers the ten stages after c * 10 and opens once the best stage reaches that number,
  // so castle 2 is closed at 19. Stars come from the stages cleared inside it: best 24 gives 24 -
  // 20 = 4, worth one star. The boss mark stays at 29 and gives way to the clear mark at 30.
  const Case cases[] = {{24, 2, true, 1, true}, {29, 2, true, 3, true}, {30, 2, true, 3, false},
                        {19, 2, false, 0, true}, {0, 0, true, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("best " + std::to_string(c.best) + " castle " + std::to_string(c.castle));
    record.Maxstageclear = c.best;
    SelectMap_New* s = Open();
    const std::string cell = "UI_NORMAL/TAB_0_WORLD/PAGE_0/BTN_CASTLE_" + std::to_string(c.castle);
    EXPECT_EQ(Shown(cell + "/this_btn"), c.open);
    EXPECT_EQ(Shown(cell + "/OB_LOCK"), !c.open);
    EXPECT_EQ(Get<BTN_MS_Castle>(cell)->ActiveStage, c.open);
    EXPECT_EQ(Shown(cell + "/OB_BOSS"), c.boss);
    EXPECT_EQ(Shown(cell + "/OB_CLEAR"), !c.boss);
    EXPECT_EQ(Text(cell + "/Label_Stage"), std::to_string(c.castle + 1));
    if (c.open) {
      // The star row lights at least one star, then one per star value.
      int full = 0;
      for (int i = 0; i < 3; ++i)
        full += Get<engine::UISprite>(cell + "/StarOb/Star_" + std::to_string(i))->spriteName == "star_full";
      // Star values 0 and 1 therefore look the same: best 0 on castle 0 still lights one star.
      EXPECT_EQ(full, std::max(1, c.stars));
    }
    engine::Destroy(s->gameObject());
    Step();
  }
}

// The castles on the shown world page follow the difficulty chosen while they are in view.
TEST_F(SelectTest, ChoosingADifficultyRedrawsTheCastlesInView) {
  // Best 150 at difficulty 0 both clears castle 2 there and opens difficulty 1, where best 14 is
  // below the 20 that castle 2 needs. The same castle must therefore change from cleared to
  // locked.
  SetBest(record, {150, 14, 0, 0, 0});
  SelectMap_New* s = Open();
  const std::string castle = "UI_NORMAL/TAB_0_WORLD/PAGE_0/BTN_CASTLE_";
  ASSERT_TRUE(Shown(castle + "2"));
  EXPECT_TRUE(Get<BTN_MS_Castle>(castle + "2")->ActiveStage);
  EXPECT_FALSE(Shown(castle + "2/OB_BOSS"));
  s->SetDifficult(1);
  Step();
  EXPECT_EQ(SelectMap_New::Difficult_Int, 1);
  struct Case {
    int castle;
    bool open, boss;
  };
  // Best 14 at difficulty 1: castles 0 and 1 open, castle 1 still holds its boss.
  const Case cases[] = {{0, true, false}, {1, true, true}, {2, false, true}, {4, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("castle " + std::to_string(c.castle));
    EXPECT_EQ(Get<BTN_MS_Castle>(castle + std::to_string(c.castle))->ActiveStage, c.open);
    EXPECT_EQ(Shown(castle + std::to_string(c.castle) + "/OB_LOCK"), !c.open);
    EXPECT_EQ(Shown(castle + std::to_string(c.castle) + "/OB_BOSS"), c.boss);
  }
  s->SetDifficult(0);
  Step();
  EXPECT_TRUE(Get<BTN_MS_Castle>(castle + "2")->ActiveStage);
}

TEST_F(SelectTest, AStageCellStartsItsBattleThroughTheHandOff) {
  record.Maxstageclear = 4;
  // A different mode is stored first, so the 0 read after the click must have been written by the
  // start.
  PlayerPrefs::SetInt("MODE", 2);
  Open();
  engine::GameObject* cell = At("UI_SELECTED/STAGE_0_NORMAL/MAP_0/BTN_STAGE_4");
  ASSERT_NE(cell, nullptr);
  // The map is shown and a frame run before the click, so the cell has worked out that stage 5 is
  // the next one after best 4.
  SelectMap_New::instance->toselectmap(0);
  Step();
  Get<BTN_STAGE_N>("UI_SELECTED/STAGE_0_NORMAL/MAP_0/BTN_STAGE_4")->OnClick();
  EXPECT_EQ(PlayerPrefs::GetInt("MODE"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("STAGE"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("DIFFICULT"), 0);
  EXPECT_TRUE(engine::SceneManager::LoadPending());
  EXPECT_EQ(engine::SceneManager::PendingSceneName(), "8_Loading_togame");
}

TEST_F(SelectTest, AFullBagStartsNothingAndSaysSo) {
  // A nonzero slot counts as taken, so this leaves no room for a weapon. The stored stage 3
  // differs from the stage 1 requested below, which would reveal a start that wrote its choice
  // before checking the bag.
  for (int& w : record.WeaponHave) w = 1;
  PlayerPrefs::SetInt("STAGE", 3);
  SelectMap_New* s = Open();
  s->gostage(1);
  s->gostage_boss(1);
  s->gostage_mode_pass(1);
  EXPECT_FALSE(engine::SceneManager::LoadPending());
  EXPECT_EQ(PlayerPrefs::GetInt("STAGE"), 3);
  EXPECT_EQ(record.Now_Ticket[1], 1);
  engine::GameObject* toast = fx->OB_INS_TXTUP.get();
  ASSERT_NE(toast, nullptr);
  bool said = false;
  for (engine::UILabel* l : toast->GetComponentsInChildren<engine::UILabel>()) said = said || l->text() == "T173";
  EXPECT_TRUE(said);
}

TEST_F(SelectTest, HandlersWaitWhileAPopupHoldsTheLock) {
  record.Maxstageclear = 10;
  SelectMap_New* s = Open();
  // Locked only after Open, so the screen comes up normally and just the handlers meet the lock.
  state->UI_ACTIVE = false;
  s->gostage(1);
  s->gostage_boss(1);
  s->toselectmap(3);
  s->SetDifficult(0);
  s->gostage_mode_pass(1);
  EXPECT_FALSE(engine::SceneManager::LoadPending());
  EXPECT_EQ(s->Map_Inven_State, 0);
  EXPECT_EQ(record.Now_Ticket[1], 1);
}

TEST_F(SelectTest, DungeonStartsNeedATicketAndSpendNone) {
  record.Maxstageclear_BossRaid = 3;
  SelectMap_New* s = Open();
  // Emptied after Open, so the handler has to read the count at the moment of the start.
  record.Now_Ticket[2] = 0;
  s->gostage_m2(1);
  EXPECT_FALSE(engine::SceneManager::LoadPending());
  s->gostage_boss(4);
  EXPECT_EQ(PlayerPrefs::GetInt("MODE"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("STAGE"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("DIFFICULT"), 0);
  // A start only requires the ticket and leaves the count at 1; a sweep takes one.
  EXPECT_EQ(record.Now_Ticket[1], 1);
  EXPECT_TRUE(engine::SceneManager::LoadPending());
}

TEST_F(SelectTest, DungeonCellsWithoutATicketAreHalfOpaqueAndStillSend) {
  record.Maxstageclear_BossRaid = 1;
  // Best 1 makes cell 1 the next stage. Having no ticket changes only its opacity: it stays blue
  // and active, while cell 2 is locked by progress.
  record.Now_Ticket[1] = 0;
  SelectMap_New* s = Open();
  s->toselectmap_mode(1);
  Step();
  auto* next = Get<BTN_STAGE_BOSS>("UI_SELECTED/STAGE_1_DUNGEON/PAGE_0/BTN_STAGE_1");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Sprite_Btn->spriteName, "ButtonPressed_Blue");
  EXPECT_FLOAT_EQ(next->Sprite_Btn->color.a, 0.5f);
  EXPECT_TRUE(next->ActiveStage);
  auto* locked = Get<BTN_STAGE_BOSS>("UI_SELECTED/STAGE_1_DUNGEON/PAGE_0/BTN_STAGE_2");
  EXPECT_FALSE(locked->ActiveStage);
  EXPECT_EQ(Text("UI_SELECTED/STAGE_1_DUNGEON/PAGE_0/BTN_STAGE_1/Label_Stage"), "2");
}

TEST_F(SelectTest, SweepPaysTheBestStageAtOnce) {
  struct Case {
    int mode;
    int best;         // best stage cleared in the mode
    bool tripled;     // the pack that triples
    int swept;        // the stage it pays
  };
  const Case cases[] = {{1, 7, false, 7}, {1, 60, false, 50}, {2, 3, true, 3}, {3, 12, false, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " best " + std::to_string(c.best));
    // A new record also drops the tickets the fixture gave, so they are set again below.
    record = GameData{};
    state->UI_ACTIVE = true;  // the previous case's reward popup still holds the lock
    record.Now_Ticket[1] = 1;
    record.Now_Ticket[2] = 1;
    record.WeaponHave[0] = 5;
    record.WeaponHave[1] = 6;
    record.WeaponHave[3] = 7;  // slot 2 is the first empty one, not the last
    record.INAPP[4] = c.tripled ? 1 : 0;
    if (c.mode == 1) record.Maxstageclear_BossRaid = c.best;
    else record.stageClear[c.mode] = c.best;
    SelectMap_New* s = Open();
    // The button is visible only while the dungeon tab is, so a hidden tab also passes here.
    EXPECT_TRUE(Shown("UI_NORMAL/TAB_1_DUNGEON/CARD_M" + std::to_string(c.mode) + "/BTN_PASS") ||
                !Shown("UI_NORMAL/TAB_1_DUNGEON"));
    // The sweep pays for stage 50 at most: best 60 is swept as 50.
    EXPECT_EQ(s->Now_Pass_Stage[c.mode], c.swept);
    const int k = c.tripled ? 3 : 1;
    s->gostage_mode_pass(c.mode);
    EXPECT_NE(record.WeaponHave[2], 0);
    EXPECT_EQ(record.WeaponHave[99], 0);
    // Pay is per swept stage. Mode 2 at best 3 with the tripling pack gives 3 * 3 * 3 = 27 of
    // material 0 and 3 * 100 * 3 = 900 gold; mode 3 at 12 gives 84 and 3600.
    EXPECT_EQ(record.material[0], c.swept * (c.mode == 3 ? 7 : 3) * k);
    EXPECT_EQ(record.gold, c.swept * (c.mode == 3 ? 300 : 100) * k);
    if (c.mode == 3) {
      // Mode 3 counts its daily uses upward instead of taking a ticket, and pays material 32 in
      // place of boss coins.
      EXPECT_EQ(record.Now_Use_Ticket_Daily[3], 1);
      EXPECT_EQ(record.b_coin, 0);
      EXPECT_GT(record.material[32], 0);
    } else {
      EXPECT_EQ(record.Now_Ticket[c.mode], 0);
      // Boss coins: the stage plus a draw of 0 to 2, times the pack's factor.
      const double draw = record.b_coin / k - c.swept;
      EXPECT_TRUE(draw == 0 || draw == 1 || draw == 2) << record.b_coin;
    }
    // The sweep raises no best stage.
    EXPECT_EQ(c.mode == 1 ? record.Maxstageclear_BossRaid : record.stageClear[c.mode], c.best);
    engine::Destroy(s->gameObject());
    Step();
  }
}

TEST_F(SelectTest, ABackPressOverTheSweepRewardClosesOnlyTheReward) {
  record.Maxstageclear_BossRaid = 2;
  SelectMap_New* s = Open();
  s->gostage_mode_pass(1);
  Step();
  ASSERT_FALSE(state->UI_ACTIVE) << "the reward popup holds the lock";
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Step();
  // The key is released for a frame so that the later press counts as a new one, not as the first
  // still held.
  engine::Input::InjectKey(engine::KeyCode::Escape, false);
  Step();
  EXPECT_TRUE(state->UI_ACTIVE);
  EXPECT_FALSE(engine::SceneManager::LoadPending()) << "the screen stays";
  EXPECT_NE(engine::SceneManager::ActiveSceneName(), "3_Lobby");
  ASSERT_EQ(SelectMap_New::instance.get(), s);
  // The next press leaves for the lobby.
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Step();
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "3_Lobby");
}

TEST_F(SelectTest, AModeNeverClearedOffersNoSweep) {
  record.Maxstageclear_BossRaid = 0;
  record.stageClear[2] = 4;
  SelectMap_New* s = Open();
  EXPECT_FALSE(s->ON_BTN_PASS[1]->activeSelf());
  EXPECT_TRUE(s->ON_BTN_PASS[2]->activeSelf());
  EXPECT_EQ(Text("UI_NORMAL/TAB_1_DUNGEON/CARD_M2/BTN_PASS/Label"), "T197 4");
}

TEST_F(SelectTest, TheLastDeathKnightUseIsSpentAndTheLabelSaysSo) {
  record.stageClear[3] = 2;
  // One use short of the daily maximum, so exactly one sweep remains.
  record.Now_Use_Ticket_Daily[3] = dungeon->Get_Max_Ticket(record, 3) - 1;
  SelectMap_New* s = Open();
  s->gostage_mode_pass(3);
  EXPECT_EQ(dungeon->Get_Now_Ticket(record, 3), 0);
  // The label is read without a Step, so the sweep itself has to refresh it.
  EXPECT_EQ(s->Label_Ticket_M3->text(), "0 / " + std::to_string(dungeon->Get_Max_Ticket(record, 3)));
  const double gold = record.gold;
  // With no use left, the second sweep must be refused before it pays any gold.
  s->gostage_mode_pass(3);
  EXPECT_EQ(record.gold, gold);
}

}  // namespace
}  // namespace selecttest
