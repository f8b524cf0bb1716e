// Weapon picks and their draw order, battle drops, bag room, stage tables and experience.
#include <array>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/rules/DataBaseScript_fixture.h"

namespace {

// Checks the rules for random weapon picks, drops, bag room, stage tables and experience, mostly
// at the exact values where a result changes. Draw tests script the random numbers: first the
// value that decides the rarity, then the ids that the pick tries until one fits. A marker number
// placed behind them shows how many were consumed. Tests that seed the generator instead check
// rates over many draws or the shipped weapon table.
class RulesDraw : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // Ids 1..5 have the rarity of their id, so a pick that stops at the first match of a
    // rarity returns that rarity; 6..8 are a second kind; 9 and 10 have no row.
    for (int id = 1; id <= 5; ++id) Weapon(id, id);
    Weapon(6, 1, 100, 0.5f, 1);
    Weapon(7, 2, 100, 0.5f, 1);
    Weapon(8, 3, 100, 0.5f, 1);
    // The limit reaches past the last row, so a pick can hit 9 or 10 and has to cope with an id
    // that has no weapon.
    db.Max_Index_Weapon = 10;
  }

  // The next scripted integer, to prove how many the query consumed.
  static int NextScriptedInt() { return engine::Random::Range(0, 1000000); }

  // Scripts the real draw r, then ids 1..5 for the pick: the result is the chosen rarity.
  int RarityFor(float r, const std::function<int()>& query) {
    // Numbers left over from another query would shift this one, so the script is cleared before
    // and after. With r giving rarity 3, the pick rejects ids 1 and 2 and returns 3.
    engine::Random::ClearScript();
    engine::Random::ScriptFloats({r});
    engine::Random::ScriptInts({1, 2, 3, 4, 5});
    const int id = query();
    engine::Random::ClearScript();
    return id;
  }
};

TEST_F(RulesDraw, PickStopsAtTheFirstWeaponOfTheRarity) {
  engine::Random::ScriptInts({1, 9, 6, 3, 777});
  EXPECT_EQ(db.WeaponDraw(3), 3);
  EXPECT_EQ(NextScriptedInt(), 777);  // four picks: 1 and 6 are rarity 1, 9 has no row

  engine::Random::ScriptInts({2, 7, 778});
  EXPECT_EQ(db.WeaponDraw_with_Type(2, 1), 7);  // 2 has the rarity but not the kind
  EXPECT_EQ(NextScriptedInt(), 778);

  engine::Random::ScriptInts({5});
  EXPECT_EQ(db.Draw_With_Star(5), 5);
}

TEST_F(RulesDraw, ARarityNoWeaponHasGivesTheFallbackAfter100001Picks) {
  // Id 1 has rarity 1 and never matches the wanted 6. The marker behind the 100001 entries proves
  // that the pick gives up after exactly that many.
  std::vector<int> picks(100001, 1);
  picks.push_back(4242);
  engine::Random::ScriptInts(picks);
  engine::LogCapture cap;
  EXPECT_EQ(db.WeaponDraw(6), 1);
  EXPECT_TRUE(cap.Contains("ERROR:DRAW 10000"));
  EXPECT_FALSE(cap.ContainsError("ERROR:DRAW"));  // a note, not an error
  EXPECT_EQ(NextScriptedInt(), 4242);
  engine::Random::ClearScript();

  // No weapon has kind 99, so every pick runs out. The fallbacks 16, 26 and 50 lie beyond
  // Max_Index_Weapon, so they are fixed ids and not picks; rarities outside 2 to 5 give weapon 1.
  const std::array<std::pair<int, int>, 6> fallbacks = {{{2, 2}, {3, 16}, {4, 26}, {5, 50}, {0, 1}, {7, 1}}};
  for (auto [rarity, weapon] : fallbacks) {
    EXPECT_EQ(db.WeaponDraw_with_Type(rarity, 99), weapon) << rarity;
  }
}

TEST_F(RulesDraw, NormalDrawThresholds) {
  // Each limit belongs to the rarer side: up to 0.1 gives rarity 4, up to 10 gives 3, up to 50
  // gives 2, and the rest 1.
  const std::pair<float, int> cases[] = {{0.0f, 4},   {0.1f, 4},     {0.1001f, 3}, {10.0f, 3},
                                         {10.001f, 2}, {50.0f, 2}, {50.001f, 1}, {100.0f, 1}};
  for (auto [r, rarity] : cases) EXPECT_EQ(RarityFor(r, [&] { return db.DrawNormal(); }), rarity) << r;
  EXPECT_EQ(RarityFor(0.05f, [&] { return db.Check_Draw_Index_By_Type(0); }), 4);
}

TEST_F(RulesDraw, PremiumDrawThresholdsAndOtherTypes) {
  // The premium draw uses whole numbers: 1 to 50 give rarity 4, the next 1500 give 3, and the rest
  // up to 10000 give 2. Rarity 1 cannot come up.
  const std::pair<int, int> cases[] = {{1, 4}, {50, 4}, {51, 3}, {1550, 3}, {1551, 2}, {10000, 2}};
  for (auto [n, rarity] : cases) {
    // Here the deciding number is an integer too, so it has to stand in front of the ids for the
    // pick.
    engine::Random::ScriptInts({n, 1, 2, 3, 4, 5});
    EXPECT_EQ(db.Check_Draw_Index_By_Type(1), rarity) << n;
    engine::Random::ClearScript();
  }
  for (int type : {2, -1, 7}) {
    engine::Random::ScriptInts({31337});
    EXPECT_EQ(db.Check_Draw_Index_By_Type(type), 1);
    EXPECT_EQ(NextScriptedInt(), 31337);  // nothing drawn
  }
}

TEST_F(RulesDraw, ClearDropByModeStageDifficultyAndEvent) {
  struct Case {
    int mode, stage, difficulty;
    bool event;
    float r;
    int rarity;
  };
  // The shares add up from the rarest. In the first block the limits are 0.0101, 0.1111 and
  // 10.2111, so 0.11 gives rarity 3, 0.12 gives 2 and 10.22 gives 1. The event doubles each share:
  // at stage 150 the limits are 0.09, 0.99 and 90.99, without it 0.045, 0.495 and 45.495, which is
  // why 90.98 then falls to rarity 1.
  const Case cases[] = {
      // stage 1, difficulty 0: m = 1.01 -> shares 0.0101, 0.101, 10.1
      {0, 1, 0, false, 0.01f, 4}, {0, 1, 0, false, 0.02f, 3}, {0, 1, 0, false, 0.11f, 3},
      {0, 1, 0, false, 0.12f, 2}, {0, 1, 0, false, 10.21f, 2}, {0, 1, 0, false, 10.22f, 1},
      // stage 150, difficulty 4, event: m = 4.5 -> 0.09, 0.9, 90
      {0, 150, 4, true, 0.08f, 4}, {0, 150, 4, true, 0.98f, 3}, {0, 150, 4, true, 90.98f, 2},
      {0, 150, 4, true, 91.0f, 1}, {0, 150, 4, false, 90.98f, 1},
      // dungeons raise the floor
      {1, 1, 0, false, 50.0f, 2}, {1, 1, 0, false, 5.0f, 2}, {1, 1, 0, false, 0.11f, 3},
      {2, 1, 0, false, 99.0f, 3}, {2, 1, 0, false, 5.0f, 3}, {3, 1, 0, false, 99.0f, 3},
      {3, 1, 0, false, 0.001f, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RarityFor(c.r, [&] { return db.Get_Drop_Weapon_By_Mode_Stage(c.mode, c.stage, c.difficulty, c.event); }),
              c.rarity)
        << c.mode << " " << c.stage << " " << c.difficulty << " " << c.event << " " << c.r;
  }
  // The plain form reads the drop event from its source.
  {
    // The installed source lasts as long as this variable. After the block the same draw gives
    // rarity 1 again.
    const auto on = engine::Service<ILiveEvents>::Install(dropEventOn);
    EXPECT_EQ(RarityFor(90.98f, [&] { return db.Get_Drop_Weapon_By_Mode_Stage(0, 150, 4); }), 2);
  }
  EXPECT_EQ(RarityFor(90.98f, [&] { return db.Get_Drop_Weapon_By_Mode_Stage(0, 150, 4); }), 1);
}

TEST_F(RulesDraw, DrawRatesOverManySeededDraws) {
  // The fixed seed makes the counts the same on each run, so the bounds cannot fail by chance.
  engine::Random::Seed(2024);
  std::array<int, 7> normal{}, premium{};
  // Of 20000 draws, 0.1 % are 20, 9.9 % are 1980 and 0.5 % are 100; the bounds below lie around
  // these numbers.
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    ++normal[db.Get_Rare_Weapon(db.DrawNormal())];
    ++premium[db.Get_Rare_Weapon(db.Check_Draw_Index_By_Type(1))];
  }
  // Expected 0.1 %, 9.9 %, 40 %, 50 % and 0.5 %, 15 %, 84.5 %; bounds are loose on purpose.
  EXPECT_LE(normal[4], 60);
  EXPECT_GT(normal[4], 2);
  EXPECT_NEAR(normal[3], 1980, 250);
  EXPECT_NEAR(normal[2], 8000, 400);
  EXPECT_NEAR(normal[1], 10000, 400);
  EXPECT_NEAR(premium[4], 100, 60);
  EXPECT_NEAR(premium[3], 3000, 250);
  EXPECT_EQ(premium[1], 0);

  // Counts results below the floor of each dungeon mode: mode 2 must give at least rarity 3, mode
  // 1 at least 2. A single miss fails the test.
  int golemBelow3 = 0, raidBelow2 = 0;
  for (int i = 0; i < 3000; ++i) {
    golemBelow3 += db.Get_Rare_Weapon(db.Get_Drop_Weapon_By_Mode_Stage(2, 30, 0, false)) < 3;
    raidBelow2 += db.Get_Rare_Weapon(db.Get_Drop_Weapon_By_Mode_Stage(1, 30, 0, false)) < 2;
  }
  EXPECT_EQ(golemBelow3, 0);
  EXPECT_EQ(raidBelow2, 0);
}

TEST_F(RulesDraw, ShippedWeaponTableServesEveryRarityOfEveryKind) {
  DataTableManager shipped;
  shipped.LoadAll(KORV_SOURCE_DIR "/data");
  // Awake makes the shipped tables the ones the rules read, in place of the fixture's small set.
  shipped.Awake();
  db.Max_Index_Weapon = 100;
  std::set<int> kinds;
  for (const auto& [id, w] : shipped.refWeapon) {
    if (id >= 1 && id <= 100) kinds.insert(w.ITEM_W_TYPE);
  }
  // Without any kind the loops below would check nothing and still pass.
  ASSERT_FALSE(kinds.empty());
  engine::Random::Seed(7);
  engine::LogCapture cap;
  for (int kind : kinds) {
    for (int rarity = 1; rarity <= 5; ++rarity) {
      const int id = db.WeaponDraw_with_Type(rarity, kind);
      EXPECT_EQ(shipped.refWeapon.at(id).ITEM_RARITY, rarity) << kind << " " << rarity;
      EXPECT_EQ(shipped.refWeapon.at(id).ITEM_W_TYPE, kind) << kind << " " << rarity;
    }
  }
  // A fallback weapon could match the wanted rarity and kind by luck, so the log has to show that
  // no pick ran out.
  EXPECT_FALSE(cap.Contains("ERROR:DRAW 10000"));
  // Puts the fixture's tables back in use before the local shipped ones are destroyed.
  tables.Awake();
}

TEST_F(RulesDraw, BagRoom) {
  EXPECT_EQ(db.CheckArray_Weapon(), 0);
  // The count follows the first free slot but is at least 1, so an empty bag also reports 1.
  EXPECT_EQ(db.Check_Inven_Weapon_Now_Have(), 1);
  for (int i = 0; i < 5; ++i) d.WeaponHave[i] = 1;
  EXPECT_EQ(db.CheckArray_Weapon(), 5);
  EXPECT_EQ(db.Check_Inven_Weapon_Now_Have(), 5);
  // Five slots are filled: 95 more make exactly 100 and fit, 96 do not.
  EXPECT_TRUE(db.Check_Inven_Weapon_Draw(95));
  EXPECT_FALSE(db.Check_Inven_Weapon_Draw(96));
  EXPECT_TRUE(db.Check_Inven_Possible());

  d.WeaponHave[99] = 4;
  EXPECT_FALSE(db.Check_Inven_Possible());
  EXPECT_FALSE(db.Check_Inven_Weapon_Draw(1));
  EXPECT_TRUE(db.Check_Inven_Weapon_Draw(2));

  // With no free slot the search returns its special value, while the count reports the full 100.
  d.WeaponHave.assign(100, 2);
  EXPECT_EQ(db.CheckArray_Weapon(), DataBaseScript::kNoWeaponSlot);
  EXPECT_EQ(db.Check_Inven_Weapon_Now_Have(), 100);
  EXPECT_TRUE(db.Check_On_AutoSkill());

  engine::LogCapture cap;
  EXPECT_FALSE(db.Check_Inven_Weapon_Draw(0));
  EXPECT_FALSE(db.Check_Inven_Weapon_Draw(101));
  // Counts outside 1 to 100 are refused. The range has to be checked before any arithmetic,
  // because 100 minus INT_MIN would overflow.
  EXPECT_FALSE(db.Check_Inven_Weapon_Draw(INT_MIN));
  // A record stored with a longer bag: the slots past the hundredth are not bag room.
  d.WeaponHave.assign(120, 2);
  d.WeaponHave[100] = 0;
  EXPECT_EQ(db.CheckArray_Weapon(), DataBaseScript::kNoWeaponSlot);
  EXPECT_EQ(db.Check_Inven_Weapon_Now_Have(), 100);
  d.WeaponHave[57] = 0;
  EXPECT_EQ(db.CheckArray_Weapon(), 57);
  // The result is the position of the first gap, not the number of weapons: the other 99 of the
  // hundred slots are still filled.
  EXPECT_EQ(db.Check_Inven_Weapon_Now_Have(), 57);

  // Slot 99 no longer exists here. The answer has to be no, with an error that names the array,
  // instead of a read past its end.
  d.WeaponHave.resize(40, 0);  // a record stored with a short bag
  EXPECT_FALSE(db.Check_Inven_Possible());
  EXPECT_TRUE(cap.ContainsError("WeaponHave"));
}

TEST_F(RulesDraw, MaterialDropPairsByModeAndChapter) {
  using V = std::vector<float>;
  // The list holds pairs of a material index and its chance. This one is the answer for a mode or
  // stage outside the known ranges, with 0.01 for the last two materials.
  const V other = {0, 1, 1, 1, 2, 0.01f, 3, 0.01f};
  EXPECT_EQ(db.Get_Drop_Material_By_Mode_Stage(0, 1, 0), (V{0, 10, 1, 1, 2, 1, 3, 1}));
  EXPECT_EQ(db.Get_Drop_Material_By_Mode_Stage(0, 0, 3), (V{0, 10, 1, 1, 2, 1, 3, 1}));
  // The first two pairs stay the same for modes 0 to 3, and only the last two materials change.
  // Stage 11 already belongs to another chapter than stage 1, and 160 is the last stage with a
  // chapter.
  EXPECT_EQ(db.Get_Drop_Material_By_Mode_Stage(0, 11, 0), (V{0, 10, 1, 1, 4, 1, 5, 1}));
  EXPECT_EQ(db.Get_Drop_Material_By_Mode_Stage(0, 101, 0), (V{0, 10, 1, 1, 13, 1, 17, 1}));
  EXPECT_EQ(db.Get_Drop_Material_By_Mode_Stage(0, 160, 4), (V{0, 10, 1, 1, 18, 1, 15, 1}));
  EXPECT_EQ(db.Get_Drop_Material_By_Mode_Stage(0, 161, 0), other);
  EXPECT_EQ(db.Get_Drop_Material_By_Mode_Stage(0, -20, 0), other);
  EXPECT_EQ(db.Get_Drop_Material_By_Mode_Stage(1, 5, 0), (V{0, 10, 1, 1, 21, 1, 23, 1}));
  EXPECT_EQ(db.Get_Drop_Material_By_Mode_Stage(2, 5, 0), (V{0, 10, 1, 1, 22, 1, 24, 1}));
  EXPECT_EQ(db.Get_Drop_Material_By_Mode_Stage(3, 5, 0), (V{0, 10, 1, 1, 21, 1, 25, 1}));
  EXPECT_EQ(db.Get_Drop_Material_By_Mode_Stage(4, 5, 0), other);
}

TEST_F(RulesDraw, DropChanceAddsTheEventAndTheMagicChance) {
  d.ArmorLv.assign(10, 0);  // armour pieces 0 and 2 give 2 % magic chance each
  // Together with the two armour pieces this makes 14 % magic chance. The event adds a full base
  // share to it and does not multiply it: 10 * (1 + 0.14) = 11.4, and 10 * (1 + 1 + 0.14) = 21.4.
  d.UpgradeLv[6] = 2;       // + 10
  Shield(0, 0, 0, 0);
  Helmet(0, 0, 0, 0);
  Wing(0, 0, 0, 0);
  Skin(0, 0, 0);
  EXPECT_NEAR(db.Get_Persent_Drop_by_Normal_Persent(d, 10.0f, false), 11.4f, 1e-5);
  EXPECT_NEAR(db.Get_Persent_Drop_by_Normal_Persent(d, 10.0f, true), 21.4f, 1e-5);
  const auto on = engine::Service<ILiveEvents>::Install(dropEventOn);
  // The short form takes the record and the event state by itself: 1 * 2.14 = 2.14.
  EXPECT_NEAR(db.Get_Persent_Drop_by_Normal_Persent(1.0f), 2.14f, 1e-5);
}

TEST_F(RulesDraw, StageTablesByMode) {
  RefStage normal;
  normal.STAGE_LV = 12;
  normal.STAGE_WAVE = 3;
  normal.STAGE_W1_M1 = 5;
  normal.STAGE_W1_M3 = 6;
  normal.STAGE_W1_M7 = 9;
  normal.STAGE_W1_BOSS = 40;
  normal.STAGE_W5_M2 = 8;
  normal.STAGE_W5_BOSS = 41;
  normal.STAGE_GET_MATERIAL_INDEX = 7;
  normal.STAGE_GET_MATERIAL_NUMB = 3;
  tables.refStage[4] = normal;
  RefStage_M2 golem;
  golem.STAGE_LV = 80;
  golem.STAGE_WAVE = 1;
  golem.STAGE_W1_BOSS = 77;
  tables.refStage_M2[4] = golem;

  // Difficulties 1 to 3 add 70 each, so 12 becomes 82, 152 and 222. Difficulty 4 adds 300, and 5
  // is unknown and adds nothing.
  const int levels[] = {12, 82, 152, 222, 312, 12};
  for (int diff = 0; diff <= 5; ++diff) EXPECT_EQ(db.Get_Map_Csv_Level(0, 4, diff), levels[diff]) << diff;
  // The golem's level comes straight from its row; even difficulty 4 adds nothing.
  EXPECT_EQ(db.Get_Map_Csv_Level(2, 4, 4), 80);
  EXPECT_EQ(db.Get_Map_Csv_Level(7, 4, 0), 0);
  EXPECT_EQ(db.Get_Map_Csv_Max_Wave(0, 4), 3);
  EXPECT_EQ(db.Get_Map_Csv_Max_Wave(2, 4), 1);
  EXPECT_EQ(db.Get_Map_Csv_Max_Wave(-1, 4), 0);
  // Empty monster places stay in the list as 0, so each index keeps its position; the count of 3
  // covers only 5, 6 and 9.
  EXPECT_EQ(db.Get_Map_Csv_Enemy_Index(0, 4, 0), (std::vector<int>{5, 0, 6, 0, 0, 0, 9}));
  EXPECT_EQ(db.Get_Map_Csv_Enemy_Numbers(0, 4, 0), 3);
  // Waves count from 0, so 4 reads the W5 columns, even though this row names only 3 waves.
  EXPECT_EQ(db.Get_Map_Csv_Enemy_Index(0, 4, 4), (std::vector<int>{0, 8, 0, 0, 0, 0, 0}));
  EXPECT_EQ(db.Get_Map_Csv_Boss_Index(0, 4, 0), 40);
  EXPECT_EQ(db.Get_Map_Csv_Boss_Index(0, 4, 4), 41);
  EXPECT_EQ(db.Get_Map_Csv_Boss_Index(2, 4, 0), 77);
  EXPECT_EQ(db.Get_Map_Csv_Drop_Always_Materials(0, 4), (std::vector<int>{7, 3}));
  EXPECT_EQ(db.Get_Map_Csv_Drop_Always_Materials(9, 4), (std::vector<int>{1, 1}));

  engine::LogCapture cap;  // outside the waves or modes nothing is looked up
  // Stage 999 has no row, so the empty error log shows that mode and wave are checked before the
  // stage is looked up.
  EXPECT_EQ(db.Get_Map_Csv_Boss_Index(0, 999, 5), 0);
  EXPECT_EQ(db.Get_Map_Csv_Enemy_Index(4, 999, 0), std::vector<int>(7, 0));
  EXPECT_EQ(db.Get_Map_Csv_Enemy_Numbers(0, 999, -1), 0);
  EXPECT_TRUE(cap.Errors().empty());
}

TEST_F(RulesDraw, ExperienceCurveAndScaling) {
  // The values follow 200 * (level * level + 1): level 10 needs 200 * 101 = 20200.
  EXPECT_EQ(db.Need_Exp(0), 200);
  EXPECT_EQ(db.Need_Exp(1), 400);
  EXPECT_EQ(db.Need_Exp(10), 20200);
  EXPECT_EQ(db.Need_Exp(49), 480400);
  // Gains are multiplied by 5 up to level 10 and by 2 up to level 20, then cut ever harder: 7
  // become 3 at level 21, and 50000 become 10 at level 80. Fractions are dropped, but a gain never
  // falls to 0: 1 at level 30 still credits 1.
  const struct {
    int level, exp, credited;
  } cases[] = {{5, 3, 15}, {0, 7, 35},   {10, 1, 5},    {11, 7, 14},     {20, 7, 14},    {21, 7, 3},
               {30, 1, 1}, {35, 3, 1},   {40, 95, 9},   {45, 100, 3},    {55, 300, 2},   {65, 5000, 5},
               {70, 999, 1}, {71, 4999, 1}, {80, 50000, 10}};
  for (const auto& c : cases) {
    d.playerLevel = c.level;
    EXPECT_EQ(db.Get_Exp_by_PlayerLv(c.exp), c.credited) << c.level << " " << c.exp;
  }
}

TEST_F(RulesDraw, ExperienceShareText) {
  // The share is shown times 100. A whole result has no decimals, any other has two, so 0.125
  // becomes 12.50.
  EXPECT_EQ(db.View_Persent_Exp_String(0.5f), "50");
  EXPECT_EQ(db.View_Persent_Exp_String(0.0f), "0");
  EXPECT_EQ(db.View_Persent_Exp_String(0.125f), "12.50");
  EXPECT_EQ(db.View_Persent_Exp_String(12.345f), "1,234.50");
  // From here on the text follows Russian rules: a comma before the decimals and a no-break space
  // between thousands.
  engine::Cultures::SetCurrent("RU");
  EXPECT_EQ(db.View_Persent_Exp_String(0.125f), "12,50");
  // The literal is split because a hex escape takes in every hex digit that follows; joined, the
  // 234 would become part of it.
  EXPECT_EQ(db.View_Persent_Exp_String(12.345f), "1\xC2\xA0" "234,50");
  EXPECT_EQ(db.View_Persent_Exp_String(0.5f), "50");
}

}  // namespace
