// The wave director: timeline, wave composition, kill counting, the clear and its drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BattleRunFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/ui/UIProgressBar.h"

namespace battletest {
namespace {

// Plays stages through the real wave director on simulated time and checks when banners, spawns,
// the clear and its drops happen. Tests lay out a stage table row first, then boot a run from it,
// then advance the clock to just before and just after an expected moment. Killing the enemies is
// what moves the director on, from one wave to the next or, after the last, to the clear. What is
// won ends up in the run's own counters, which the tests read beside the director's fields.
class WaveDirectorTest : public BattleRunTest {};

TEST_F(WaveDirectorTest, FirstBannerAtTwoSecondsWaveZeroAtFive) {
  Stage(1, 2, 3);
  Boot(0, 1);
  RunFor(1.95);
  EXPECT_TRUE(Banners().empty());
  RunFor(0.1);
  ASSERT_EQ(Banners().size(), 1u);
  EXPECT_NEAR(Banners()[0].time, 2.0, 0.02);
  // The clock now stands at 1.95 + 0.1 + 2.85 = 4.9 s, so the next 0.1 s is the one in which the
  // wave has to appear.
  RunFor(2.85);
  EXPECT_TRUE(Enemies().empty()) << "no enemy before 5 s";
  RunFor(0.1);
  ASSERT_EQ(Enemies().size(), 3u);
  EXPECT_EQ(map->WaveGoal, 3);
  EXPECT_EQ(map->MaxWave, 2);
  for (engine::GameObject* e : Enemies()) EXPECT_EQ(e->GetComponent<TestEnemy>()->level, 3) << "GIVELV with Stage_Lv";
}

// Times here count from the last kill: the banner falls due at 1.0 s and the spawn 1.5 s later, at
// 2.5 s. The two windows are 0.95 to 1.05 s for the banner and 2.4 to 2.5 s for the enemies.
// WaveNumber moves at the kill, but WaveKill is cleared only when the next wave spawns, so between
// waves the two fields describe different waves.
TEST_F(WaveDirectorTest, LaterWaveOneSecondBannerThenOneAndAHalf) {
  Stage(1, 3, 2);
  Boot(0, 1);
  RunFor(5.05);
  KillAll();
  EXPECT_EQ(map->WaveNumber, 1) << "already names the next wave";
  EXPECT_EQ(map->WaveKill, 2) << "still the last wave's values";
  const double killed = engine::Time::time;
  RunFor(0.95);
  EXPECT_EQ(Banners().size(), 1u);
  RunFor(0.1);
  ASSERT_EQ(Banners().size(), 2u);
  EXPECT_NEAR(Banners()[1].time - killed, 1.0, 0.03);
  RunFor(1.35);
  EXPECT_TRUE(Enemies().empty());
  RunFor(0.1);
  EXPECT_EQ(Enemies().size(), 2u);
  EXPECT_EQ(map->WaveKill, 0);
}

TEST_F(WaveDirectorTest, ClearPhaseBannerThenStateTenSixSecondsAfterTheLastKill) {
  Stage(1, 1, 1);
  Boot(0, 1);
  RunFor(5.05);
  KillAll();
  EXPECT_TRUE(map->GameClear);
  EXPECT_EQ(run->GameState, game_state::kClearBanner);
  RunFor(1.05);
  EXPECT_TRUE(run->UI_CLEAR_1->activeSelf()) << "clear banner after 1 s";
  // 1.05 + 4.9 = 5.95 s after the kill, just short of the six seconds; the next step reaches 6.05
  // s.
  RunFor(4.9);
  EXPECT_EQ(run->GameState, game_state::kClearBanner);
  RunFor(0.1);
  EXPECT_EQ(run->GameState, game_state::kClear);
  Frame();
  EXPECT_TRUE(run->UI_CLEAR->activeSelf());
  EXPECT_FALSE(run->UI_CLEAR_1->activeSelf()) << "banner off after its 3 s";
}

// The goal must equal the number of enemies really placed, because a wave ends by kills: a goal
// counting a boss that has no template could never be reached. Seven normals and a boss give 8,
// while two normals and a boss that cannot be made give 2.
TEST_F(WaveDirectorTest, WaveGoalsByComposition) {
  struct Case {
    const char* what;
    int perWave;
    std::vector<int> bossWaves;
    std::vector<std::string> normals, bosses;
    int goal;
  };
  const Case cases[] = {
      {"boss only", 0, {0}, {"", "TestEnemy"}, {"", "TestBoss"}, 1},
      {"seven and a boss", 7, {0}, {"", "TestEnemy"}, {"", "TestBoss"}, 8},
      {"boss without template is not counted", 2, {0}, {"", "TestEnemy"}, {""}, 2},
      {"enemy without template is not counted", 3, {0}, {""}, {"", "TestBoss"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    normalTemplates = c.normals;
    bossTemplates = c.bosses;
    Stage(1, 2, c.perWave, c.bossWaves);
    Boot(0, 1);
    RunFor(5.05);
    EXPECT_EQ(map->WaveGoal, c.goal);
    EXPECT_EQ(static_cast<int>(Enemies().size()), c.goal);
  }
}

TEST_F(WaveDirectorTest, SlotsSpawnInOrderAGapPicksKindOneAndEachLandsNearItsPoint) {
  // A kind number indexes this list directly, so kind 2 is its third entry.
  normalTemplates = {"", "TestEnemy", "TestBoss"};  // kind 2 looks like the boss template
  Stage(1, 1, 0);
  // Two of the three slots are filled, so the goal is 2, and spawning takes the first two slots in
  // order. Slot 1 gives kind 2, the gap in slot 2 gives kind 1, and slot 3 is never reached.
  tables.refStage[1].STAGE_W1_M1 = 2;
  tables.refStage[1].STAGE_W1_M2 = 0;  // a gap
  tables.refStage[1].STAGE_W1_M3 = 2;
  Boot(0, 1);
  RunFor(5.05);
  EXPECT_EQ(map->WaveGoal, 2);
  std::vector<std::string> names;
  for (engine::GameObject* e : Enemies()) {
    names.push_back(e->name());
    const engine::Vector3 p = e->transform().position();
    EXPECT_LE(std::abs(p.x - 10.0f), 1.0f);
    EXPECT_LE(std::abs(p.z), 1.0f);
    EXPECT_EQ(e->GetComponent<TestEnemy>()->level, 3) << "GIVELV with the stage level";
  }
  // Sorted so that the comparison does not depend on the order in which Enemies() lists them.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"TestBoss", "TestEnemy"})) << "the gap spawns kind 1, the last slot is left out";
}

TEST_F(WaveDirectorTest, AWaveWithNothingToSpawnStillEnds) {
  normalTemplates = {""};
  Stage(1, 2, 3);
  Boot(0, 1);
  RunFor(5.05);
  EXPECT_EQ(map->WaveGoal, 0);
  EXPECT_EQ(map->WaveNumber, 1) << "passed on to the next wave";
  // An empty wave ends as it spawns, and the next one needs the usual 2.5 s. 5.05 + 2.6 = 7.65 s
  // is just past that.
  RunFor(2.6);
  EXPECT_EQ(map->WaveNumber, 1);
  EXPECT_TRUE(map->GameClear) << "the second wave is empty too, so the stage clears";
}

TEST_F(WaveDirectorTest, OneWaveOrNoWaveGoesStraightToTheClear) {
  for (int waves : {1, 0, -2}) {
    SCOPED_TRACE(waves);
    Stage(1, waves, 2);
    // Written by hand so that the first wave has two enemies whatever Stage makes of a wave count
    // of 0 or -2.
    tables.refStage[1].STAGE_W1_M1 = 1;
    tables.refStage[1].STAGE_W1_M2 = 1;
    Boot(0, 1);
    RunFor(5.05);
    ASSERT_EQ(Enemies().size(), 2u);
    KillAll();
    EXPECT_TRUE(map->GameClear);
  }
}

// Before any wave the goal is 0, and the bar shows full instead of a ratio with nothing to divide
// by. Once four enemies are out and one is dead, the label shows the 3 left and the bar 3 / 4 =
// 0.75.
TEST_F(WaveDirectorTest, HudBeforeTheFirstWaveAndDuring) {
  Stage(1, 3, 4);
  Boot(0, 1);
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  map->Label_WaveNum = hud->AddComponent<engine::UILabel>();
  map->Label_Goal = engine::GameObject::Create("Goal")->AddComponent<engine::UILabel>();
  map->Bar_Wave = engine::GameObject::Create("Bar")->AddComponent<engine::UIProgressBar>();
  Frame();
  EXPECT_EQ(map->Label_WaveNum->text(), "T170 - 1");
  EXPECT_EQ(map->Label_Goal->text(), "0");
  EXPECT_FLOAT_EQ(map->Bar_Wave->value(), 1.0f);
  RunFor(5.05);
  Kill(Enemies()[0]);
  Frame();
  EXPECT_EQ(map->Label_WaveNum->text(), "T170 - 1 (Max:3)");
  EXPECT_EQ(map->Label_Goal->text(), "3");
  EXPECT_FLOAT_EQ(map->Bar_Wave->value(), 0.75f);
}

TEST_F(WaveDirectorTest, StageSetUpLevelWeaponAndDrops) {
  struct Case {
    int difficulty, level;
  };
  // Levels rise by 70 per difficulty up to the fourth entry, then by 90 (225 to 315), so the last
  // cannot be worked out from the others. The fixed material is the same at every difficulty.
  for (Case c : {Case{0, 15}, Case{1, 85}, Case{2, 155}, Case{3, 225}, Case{4, 315}}) {
    Stage(5, 1, 1);
    Boot(0, 5, c.difficulty);
    EXPECT_EQ(map->Stage_Lv, c.level);
    EXPECT_GE(run->GETITEM_WEAPON, 1) << "every clear wins a weapon";
    EXPECT_EQ(map->Get_Always_Material_Index, 4);
    EXPECT_EQ(map->Get_Always_Material_Numb, 2);
  }
}

TEST_F(WaveDirectorTest, EndDropsChestFixedMaterialAndChanceMaterials) {
  int chests = 0, materials = 0;
  engine::RegisterTemplate("CountChest", [&](engine::GameObject* p) {
    ++chests;
    return engine::GameObject::Create("Chest", p);
  });
  engine::RegisterTemplate("CountMat", [&](engine::GameObject* p) {
    ++materials;
    return engine::GameObject::Create("Mat", p);
  });
  chestTemplate = "CountChest";
  materialTemplate = "CountMat";
  Stage(1, 1, 1);
  Boot(0, 1);
  map->Drop_Material_Index = {7, 8, 9, 10};
  map->Drop_Material_Persent = {100.0f, 0.0f, 100.0f, -1.0f};
  RunFor(5.05);
  // Loaded only now, so that the spawn cannot use the values up. They read as one roll per slot,
  // followed by two offsets if the slot drops: 50 then (1, 1), 0, 99.9 then (-2, 2), 0. A roll of
  // 0 against a chance of 0 has to miss.
  engine::Random::ScriptFloats({50.0f, 1.0f, 1.0f, 0.0f, 99.9f, -2.0f, 2.0f, 0.0f});
  KillAll();
  EXPECT_EQ(chests, 1);
  EXPECT_TRUE(run->VIEW_DROP_ITEM);
  EXPECT_EQ(run->GETITEM_[4], 2) << "the fixed material goes straight into the tally";
  EXPECT_EQ(materials, 2) << "slots 0 and 2 at 100 %";
  map->Drop_Weapon();
  EXPECT_EQ(chests, 1) << "the chest drops once";
}

TEST_F(WaveDirectorTest, PauseHoldsTheWaveTimers) {
  Stage(1, 1, 1);
  Boot(0, 1);
  RunFor(1.0);
  run->topause();
  RunFor(30.0);
  EXPECT_TRUE(Banners().empty());
  EXPECT_TRUE(Enemies().empty());
  run->toresume();
  // 1.0 s before the pause and 1.05 s after it make 2.05 s of running time, past the first banner
  // at 2 s. The 30 s between count for nothing.
  RunFor(1.05);
  EXPECT_EQ(Banners().size(), 1u);
  RunFor(3.0);
  EXPECT_EQ(Enemies().size(), 1u);
}

TEST_F(WaveDirectorTest, KillLootGoesToTheRun) {
  Stage(1, 1, 1);
  Boot(0, 1);
  map->GETGOLD(12);
  map->GETEXP(30);
  map->Kill_Enemy_Boss();
  map->Kill_Enemy_Normal();
  map->Kill_Enemy_Normal();
  EXPECT_EQ(run->GetGold, 12);
  EXPECT_EQ(run->GetExp, 30);
  EXPECT_EQ(run->KILL_MON_BOSS, 1);
  EXPECT_EQ(run->KILL_MON_NORMAL, 2);
  // Drops it cannot make are skipped, and nothing is placed for them.
  const std::size_t before = engine::World::Get().objectEntries().size();
  // Has to exist before the calls below, as it is what catches their message.
  engine::LogCapture log;
  map->OutItemMake({1.0f, 2.0f});
  map->OutItemBook({0.0f, 0.0f, 0.0f, 5.0f});
  EXPECT_EQ(engine::World::Get().objectEntries().size(), before);
  EXPECT_TRUE(log.Contains("material drop needs four values"));
}

}  // namespace
}  // namespace battletest
