// Prices, caps, red dots, upgrade rolls, dismantling, costumes, skills and crafting.
#include <climits>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/rules/DataBaseScript_fixture.h"

namespace {

// Pins the economy rules to exact numbers: each test fills table rows and record fields, asks the
// rules object and compares its answers with literals. The rules read the record d through the
// source the fixture installs, so a field changed in mid-test counts at the next query. Random
// numbers are queued before the call that takes them, and a log capture is opened before the call
// that should report a fault. Later steps of a test often build on the levels and amounts set
// earlier, so their order matters.
class RulesEconomy : public RulesTest {
 protected:
  static int NextScriptedInt() { return engine::Random::Range(0, 1000000); }
};

// One row checks three queries on a slot: the effect at level 10, the texts around the number and
// the level cap. Slots such as 5, 16 and -3 carry no ability and must answer 0, two empty texts
// and cap 0.
TEST_F(RulesEconomy, AbilityEffectsAffixesAndCaps) {
  struct Case {
    int slot;
    float effectAt10;
    const char* prefix;
    const char* suffix;
    int cap;
  };
  const Case cases[] = {
      {0, 50, "+", "%", 100},    {1, 50, "+", "%", 100},    {2, 10, "+", "", 100},  {3, 10, "+", "", 2},
      {4, 50, "-", "%", 10},     {5, 0, "", "", 0},         {10, 0, "", "", 0},     {11, 10, "+", "", 200},
      {12, 50, "+", "", 500},    {13, 1, "+", "%", 100},    {14, 5, "+", "%", 100}, {15, 10, "+", "", 100},
      {16, 0, "", "", 0},        {19, 0, "", "", 0},        {20, 20, "+", "%", 100}, {21, 30, "+", "%", 100},
      {22, 10, "+", "", 100},    {31, 10, "+", "%", 100},   {32, 10, "+", "%", 100}, {33, 1, "+", "%", 100},
      {34, 5, "+", "%", 100},    {35, 10, "+", "", 100},    {36, 0, "", "", 0},     {-3, 0, "", "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(db.GetData_Upgrade_Gem(c.slot, 10), c.effectAt10) << c.slot;
    EXPECT_EQ(db.GetString_Upgrade_Gem_FB(c.slot), (std::vector<std::string>{c.prefix, c.suffix})) << c.slot;
    EXPECT_EQ(db.GetData_MaxLv_Upgrade_Gem(c.slot), c.cap) << c.slot;
  }
}

TEST_F(RulesEconomy, AbilityPricesAndTheCharmBands) {
  struct Case {
    int slot, level, price;
  };
  // Slots 20 to 22 change formula every ten levels, so both edges of a band are listed: 4 * level
  // + 2 gives 38 at level 9, then 8 * level - 20 gives 60 at level 10. Prices need not rise
  // between bands: level 79 costs 74000, level 80 only 19000.
  const Case cases[] = {
      {0, 3, 275},    {11, 0, 50},    {15, 10, 2550}, {3, 1, 2000},   {4, 2, 750},    {31, 3, 19},
      {35, 0, 1},     {5, 3, 0},      {-1, 3, 0},     {40, 3, 0},     {20, 0, 2},     {20, 9, 38},
      {21, 10, 60},   {22, 19, 132},  {20, 20, 260},  {20, 29, 440},  {20, 30, 760},  {20, 39, 1120},
      {20, 40, 1960}, {20, 49, 2680}, {20, 50, 4760}, {20, 59, 6200}, {20, 60, 7560}, {20, 69, 9360},
      {20, 70, 65000}, {20, 79, 74000}, {20, 80, 19000}, {20, 89, 21700}, {20, 90, 85000},
  };
  for (const Case& c : cases) EXPECT_EQ(db.GetData_Price_Upgrade_Gem(c.slot, c.level), c.price) << c.slot << " " << c.level;
  engine::LogCapture cap;
  // Slot 3 grows with the square of the level: 1500 * level * level + 500 gives 2000 at level 1,
  // so INT_MAX lands far beyond an int.
  EXPECT_EQ(db.GetData_Price_Upgrade_Gem(3, INT_MAX), INT_MAX);  // clamped, not wrapped
  EXPECT_TRUE(cap.ContainsError("out of int range"));
}

TEST_F(RulesEconomy, AbilityPricesOfEverySlotFamily) {
  // Level 4 and 7 of every slot: catches a slot filed under the wrong formula.
  struct Case {
    int slot, at4, at7;
  };
  // Two levels tell the curves apart: 25 * level * level + 50 gives 450 and 1275, 2 * level *
  // level + 1 gives 33 and 99. Slots without a price cost 0.
  const Case cases[] = {
      {0, 450, 1275},  {1, 450, 1275},  {2, 450, 1275},   {11, 450, 1275}, {12, 450, 1275}, {13, 450, 1275},
      {14, 450, 1275}, {15, 450, 1275}, {3, 24500, 74000}, {4, 1250, 2000}, {20, 18, 30},     {21, 18, 30},
      {22, 18, 30},    {31, 33, 99},    {32, 33, 99},      {33, 33, 99},    {34, 33, 99},     {35, 33, 99},
      {6, 0, 0},       {10, 0, 0},      {16, 0, 0},        {19, 0, 0},      {23, 0, 0},       {30, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(db.GetData_Price_Upgrade_Gem(c.slot, 4), c.at4) << c.slot;
    EXPECT_EQ(db.GetData_Price_Upgrade_Gem(c.slot, 7), c.at7) << c.slot;
  }
  // Each charm band at its first level, then the 70s and 90s that fall to the last rule.
  const std::pair<int, int> bands[] = {{10, 60},    {11, 68},    {21, 280},   {31, 800},   {41, 2040},
                                       {51, 4920},  {61, 7760},  {71, 66000}, {81, 19300}, {99, 94000}};
  // The 70s and 90s follow 1000 * level - 5000, so level 71 costs 66000, while the 80s between
  // them follow 300 * level - 5000, so level 81 costs 19300.
  for (auto [level, price] : bands) EXPECT_EQ(db.GetData_Price_Upgrade_Gem(21, level), price) << level;
}

TEST_F(RulesEconomy, UpgradeRedDots) {
  d.gold = 50;
  EXPECT_TRUE(db.Check_RedOn_Gold_Upgrade());
  d.gold = 49;
  EXPECT_FALSE(db.Check_RedOn_Gold_Upgrade());
  d.gold = 1e12;
  // These are the caps from the ability test. With 1e12 gold only a cap can put the dot out, and
  // slots 0 to 4, which are not raised here, must not light it.
  d.Upgrade_Ability_Lv[11] = 200;
  d.Upgrade_Ability_Lv[12] = 500;
  d.Upgrade_Ability_Lv[13] = d.Upgrade_Ability_Lv[14] = d.Upgrade_Ability_Lv[15] = 100;
  EXPECT_FALSE(db.Check_RedOn_Gold_Upgrade());  // everything at its cap

  d.b_coin = 2;
  EXPECT_TRUE(db.Check_RedOn_Charm_Upgrade());
  d.b_coin = 1;
  EXPECT_FALSE(db.Check_RedOn_Charm_Upgrade());
  d.b_coin = 1e9;
  d.Upgrade_Ability_Lv[20] = d.Upgrade_Ability_Lv[21] = 100;
  EXPECT_TRUE(db.Check_RedOn_Charm_Upgrade());
  d.Upgrade_Ability_Lv[22] = 100;
  EXPECT_FALSE(db.Check_RedOn_Charm_Upgrade());  // every charm at its cap

  d.material[32] = 1000;
  for (int s : {31, 32, 34, 35}) d.Upgrade_Ability_Lv[s] = 100;
  EXPECT_FALSE(db.Check_RedOn_m32_Upgrade());  // slot 33 at level 0 is never tested
  d.Upgrade_Ability_Lv[34] = 99;               // costs 19603
  EXPECT_FALSE(db.Check_RedOn_m32_Upgrade());
  // Exactly the price is enough: 2 * 99 * 99 + 1 = 19603.
  d.material[32] = 19603;
  EXPECT_TRUE(db.Check_RedOn_m32_Upgrade());

  EXPECT_FALSE(db.Check_RedOn_Shop_Draw_Weapon_Rare());
  d.material[93] = 1;
  EXPECT_TRUE(db.Check_RedOn_Shop_Draw_Weapon_Rare());
}

TEST_F(RulesEconomy, LevelGoalPacks) {
  // Steps 0 to 3 have levels of their own; step 4 and step -1, which the loops use for i = 5, fall
  // back to 1.
  const int levels[] = {5, 10, 15, 20, 1, 1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(db.Get_GoalPack_Lv(i == 5 ? -1 : i), levels[i]);
    EXPECT_EQ(db.Get_GoalPack2_Lv(i == 5 ? -1 : i), levels[i]);
  }
  d.playerLevel = 12;
  EXPECT_FALSE(db.Check_RedOn_Lvup_Pack_On());  // pack not owned
  d.INAPP[7] = 1;
  EXPECT_TRUE(db.Check_RedOn_Lvup_Pack_On());
  // Level 12 has reached steps 0 and 1, which need 5 and 10. With both ended, the next open step
  // needs 15, so the dot waits for that level.
  d.GOALPACK_END[0] = d.GOALPACK_END[1] = true;
  EXPECT_FALSE(db.Check_RedOn_Lvup_Pack_On());  // level 15 not reached yet
  d.playerLevel = 15;
  EXPECT_TRUE(db.Check_RedOn_Lvup_Pack_On());

  EXPECT_FALSE(db.Check_RedOn_Lvup_Pack2_On());
  d.INAPP[12] = 2;
  EXPECT_TRUE(db.Check_RedOn_Lvup_Pack2_On());
  // Level 15 reaches steps 0 to 2; once they are ended, only step 3 is open and it needs level 20.
  for (int i = 0; i < 3; ++i) d.GOALPACK_2_END[i] = true;
  EXPECT_FALSE(db.Check_RedOn_Lvup_Pack2_On());
}

TEST_F(RulesEconomy, MineSpecialAndPotionUpgrades) {
  EXPECT_EQ(db.Get_Price_Upgrade_Mine(0), 100);
  EXPECT_EQ(db.Get_Price_Upgrade_Mine(3), 2350);
  d.UpgradeLv[0] = 5;
  d.UpgradeLv[1] = 3;
  d.UpgradeLv[4] = 3;
  EXPECT_EQ(db.Get_Mine_Data_Spdup(), 55);
  EXPECT_EQ(db.Get_Mine_Data_Maxup(), 13);
  EXPECT_EQ(db.DataGet_Upgrade_Price(4), 1020);
  EXPECT_EQ(db.DataGet_Upgrade_Price_Gem(4), 200);
  EXPECT_EQ(db.DataGet_Upgrade_Price(9), 300);
}

TEST_F(RulesEconomy, WeaponPricesCapsAndStones) {
  // Ids 10 to 16 carry rarities 0 to 6, so 10 + r below finds the weapon of rarity r. The two end
  // rarities both sell for 0, and rarity 0 shares stone 71 with rarity 1.
  for (int r = 0; r <= 6; ++r) Weapon(10 + r, r);
  const int sell[] = {0, 50, 100, 500, 1000, 2500, 0};
  const int stone[] = {71, 71, 72, 73, 74, 75, 76};
  for (int r = 0; r <= 6; ++r) {
    EXPECT_EQ(db.Get_Price_Weapon_Sell(10 + r), sell[r]) << r;
    EXPECT_EQ(db.Get_Weapon_Max_Lv_With_W_index(10 + r), 5 * r) << r;
    EXPECT_EQ(db.GetData_Price_Weapon_Upgrade(10 + r, 0)[0], stone[r]) << r;
  }
  EXPECT_EQ(db.Get_Weapon_Max_Lv(3), 15);
  // The count is level * factor + 1, and the factor goes 1, 2, 3, 5, 10, 20, changing after every
  // fifth level: level 10 needs 2 * 10 + 1 = 21, level 11 needs 3 * 11 + 1 = 34. Weapon 12 has a
  // cap of 10, so the higher rows show that the count does not look at the cap.
  const std::pair<int, int> counts[] = {{0, 1},   {5, 6},    {6, 13},   {10, 21},  {11, 34}, {15, 46},
                                        {16, 81}, {20, 101}, {21, 211}, {25, 251}, {26, 521}};
  for (auto [level, count] : counts) EXPECT_EQ(db.GetData_Price_Weapon_Upgrade(12, level)[1], count) << level;
  EXPECT_EQ(db.WeaponUpgrade_(12, 7), 1);

  const std::pair<int, std::vector<int>> advance[] = {
      {1, {20, 0}}, {2, {200, 0}}, {3, {1000, 10}}, {4, {5000, 200}}, {5, {5000, 100}}, {6, {0, 0}}, {0, {0, 0}}};
  for (const auto& [star, need] : advance) EXPECT_EQ(db.Get_Advance_Weapon_Need(star), need) << star;

  tables.refName[12].EN = "Iron Axe";
  EXPECT_EQ(db.Get_String_Weapon_Name(12), "Iron Axe");
  EXPECT_EQ(db.Get_String_Weapon_Name(0), "");
  EXPECT_EQ(db.Get_Sprite_Name_Weapon(47), "S47");
}

TEST_F(RulesEconomy, GreatUpgradeRolls) {
  // Each check takes one float from the queue, in order. The bound itself succeeds: 10.0 passes
  // and 10.01 does not.
  engine::Random::ScriptFloats({10.0f, 10.01f, 0.0f, 100.0f});
  EXPECT_TRUE(db.Check_Persent_Weapon_Upgrade_Great());
  EXPECT_FALSE(db.Check_Persent_Weapon_Upgrade_Great());
  EXPECT_TRUE(db.Check_Persent_Weapon_Upgrade_Great());
  EXPECT_FALSE(db.Check_Persent_Weapon_Upgrade_Great());
  const std::pair<float, int> plus[] = {{1.0f, 5}, {1.01f, 4}, {5.0f, 4}, {20.0f, 3}, {20.5f, 2}, {100.0f, 2}};
  for (auto [r, n] : plus) {
    engine::Random::ScriptFloats({r});
    EXPECT_EQ(db.Check_Plus_Numb_Upgrade_Weapon_Great(), n) << r;
  }
}

TEST_F(RulesEconomy, DismantlingDrawsInAFixedOrder) {
  struct Case {
    int rarity, level;
    std::vector<int> script;
    std::vector<int> result;
  };
  // In the first row 55 is dropped, q = 3 allows a fifth draw, so the keys are 250 and 12, and
  // level 7 gives 7 + 1 = 8 of item 75. The default count matters only for rarities outside 1 to
  // 5, where it becomes the fourth number and no key draw follows. With q at 10 or more, rarities
  // 4 and 5 get one gold key without a draw and rarity 3 gets none; rarities 1 and 2 make no gold
  // draw even at q = 0.
  const Case cases[] = {
      // discarded roll, gold-key roll q, default count, silver keys, then gold keys when q <= 9
      {5, 7, {55, 3, 2, 250, 12}, {250, 12, 75, 8, 30, 5}},
      {5, 7, {55, 50, 2, 250}, {250, 1, 75, 8, 30, 5}},
      {4, 0, {0, 9, 4, 60, 5}, {60, 5, 74, 1, 30, 1}},
      {4, 0, {0, 10, 4, 60}, {60, 1, 74, 1, 30, 1}},
      {3, 2, {0, 0, 1, 33, 2}, {33, 2, 73, 3, 29, 1}},
      {3, 2, {0, 90, 1, 33}, {33, 0, 73, 3, 29, 1}},
      {2, 4, {0, 0, 1, 19}, {19, 0, 72, 5, 28, 1}},
      {1, 0, {0, 0, 1, 9}, {9, 0, 71, 1, 27, 1}},
      {0, 9, {0, 0, 3}, {0, 0, 71, 3, 26, 1}},
      {6, 9, {0, 0, 4}, {0, 0, 71, 4, 26, 1}},
  };
  for (const Case& c : cases) {
    std::vector<int> script = c.script;
    // A marker behind the expected draws: one draw too many would consume it, and one too few
    // would leave a listed value in front of it.
    script.push_back(424242);
    engine::Random::ScriptInts(script);
    EXPECT_EQ(db.DataGet_Key_Break(c.rarity, c.level), c.result) << c.rarity;
    EXPECT_EQ(NextScriptedInt(), 424242) << c.rarity;  // exactly the listed draws
    engine::Random::ClearScript();
  }

  engine::Random::Seed(99);
  int oneGoldKey = 0;
  constexpr int kRuns = 4000;
  for (int i = 0; i < kRuns; ++i) {
    const std::vector<int> r = db.DataGet_Key_Break(5, 7);
    ASSERT_GE(r[0], 100);
    ASSERT_LE(r[0], 499);
    ASSERT_TRUE(r[1] == 1 || (r[1] >= 5 && r[1] <= 19)) << r[1];
    oneGoldKey += r[1] == 1;
  }
  // A drawn gold count is at least 5, so a 1 means that q was 10 or more, which holds for 91 of
  // its 101 values. That expects 3603 of 4000 runs, with a standard deviation of about 19.
  EXPECT_NEAR(oneGoldKey, kRuns * 91 / 101, 150);  // q from 10 to 100
}

TEST_F(RulesEconomy, CostumePricesTypesAndNames) {
  RefShield& s = Shield(2, 0, 0, 0);
  s.SHIELD_RARE = 3;
  s.SHIELD_PRICE = 900;
  s.SHIELD_BUYTYPE = 2;
  s.NAME_INT = 2003;
  RefHelmet& h = Helmet(0, 0, 0, 0);
  h.SHIELD_RARE = 1;
  h.SHIELD_PRICE = 40;
  RefWing& w = Wing(1, 0, 0, 0);
  w.WING_RARE = 5;
  w.WING_PRICE = 7000;
  w.WING_BUYTYPE = 1;
  RefSkin& k = Skin(3, 0, 0);
  k.SKIN_PRICE = 250;
  k.SKIN_BUYTYPE = 3;
  k.NAME_INT = 1004;
  tables.refName[2003].EN = "Round Shield";
  tables.refName[1004].EN = "Ranger";

  d.ShieldLv[2] = 4;
  d.WingLv[1] = 1;
  // The price is 20 * rarity * level + 10 * rarity: rarity 3 at level 4 gives 240 + 30, and the
  // rarity 1 helmet at level 0 gives 10.
  EXPECT_EQ(db.DataGet_Shd_Upgrade_Price(2), 60 * 4 + 30);
  EXPECT_EQ(db.DataGet_Helmet_Upgrade_Price(0), 10);
  EXPECT_EQ(db.DataGet_Wing_Upgrade_Price(1), 150);
  EXPECT_EQ(db.DataGet_Shd_Price(2), 900);
  EXPECT_EQ(db.DataGet_Helmet_Price(0), 40);
  EXPECT_EQ(db.DataGet_Wing_Price(1), 7000);
  EXPECT_EQ(db.DataGet_SkinPrice(3), 250);
  EXPECT_EQ(db.DataGet_Shd_Buy_Type(2), 2);
  EXPECT_EQ(db.DataGet_Wing_Buy_Type(1), 1);
  EXPECT_EQ(db.DataGet_Skin_Buy_Type(3), 3);
  EXPECT_EQ(db.DataGet_Shd_Name(2), "Round Shield");
  EXPECT_EQ(db.DataGet_Skin_Name(3), "Ranger");

  // Index 0 of every family filled with its own values, so a query reading another
  // family's table shows.
  RefShield& s0 = Shield(0, 0, 0, 0);
  s0.SHIELD_RARE = 2, s0.SHIELD_PRICE = 11, s0.SHIELD_BUYTYPE = 1, s0.NAME_INT = 3001;
  // h still refers to helmet 0 from above, so its rarity 1 and price 40 stay and are expected
  // again below.
  h.SHIELD_BUYTYPE = 2, h.NAME_INT = 3002;
  RefWing& w0 = Wing(0, 0, 0, 0);
  w0.WING_RARE = 4, w0.WING_PRICE = 33, w0.WING_BUYTYPE = 3, w0.NAME_INT = 3003;
  RefSkin& k0 = Skin(0, 0, 0);
  k0.SKIN_PRICE = 44, k0.SKIN_BUYTYPE = 4, k0.NAME_INT = 3004;
  for (int id = 3001; id <= 3004; ++id) tables.refName[id].EN = "N" + std::to_string(id);
  d.ShieldLv[0] = 3;
  d.HelmetLv[0] = 5;
  d.WingLv[0] = 7;
  EXPECT_EQ(db.DataGet_Shd_Upgrade_Price(0), 40 * 3 + 20);
  EXPECT_EQ(db.DataGet_Helmet_Upgrade_Price(0), 20 * 5 + 10);
  EXPECT_EQ(db.DataGet_Wing_Upgrade_Price(0), 80 * 7 + 40);
  const int prices[] = {db.DataGet_Shd_Price(0), db.DataGet_Helmet_Price(0), db.DataGet_Wing_Price(0),
                        db.DataGet_SkinPrice(0)};
  EXPECT_EQ(std::vector<int>(std::begin(prices), std::end(prices)), (std::vector<int>{11, 40, 33, 44}));
  const int types[] = {db.DataGet_Shd_Buy_Type(0), db.DataGet_Helmet_Buy_Type(0), db.DataGet_Wing_Buy_Type(0),
                       db.DataGet_Skin_Buy_Type(0)};
  EXPECT_EQ(std::vector<int>(std::begin(types), std::end(types)), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(db.DataGet_Shd_Name(0), "N3001");
  EXPECT_EQ(db.DataGet_Helmet_Name(0), "N3002");
  EXPECT_EQ(db.DataGet_Wing_Name(0), "N3003");
  EXPECT_EQ(db.DataGet_Skin_Name(0), "N3004");
  // A stored language outside the ten reads as English.
  engine::PlayerPrefs::SetInt("Language", 0);
  const std::string english = db.DataGet_Skin_Name(3);
  engine::PlayerPrefs::SetInt("Language", 12);
  EXPECT_EQ(db.DataGet_Skin_Name(3), english);
}

TEST_F(RulesEconomy, SkillValuesAndPrices) {
  RefSkill& s = tables.refSkill[4];
  s.SKILL_VALUE = 15;
  s.SKILL_PRICE_UPGRADE = 101;
  // Both bonuses drop their fraction: 15 * 3 / 10 = 4.5 adds 4 to the value, and 101 * 3 / 2 =
  // 151.5 adds 151 to the price.
  d.PetLv[4] = 3;
  EXPECT_EQ(db.DataGet_Skill_Value(4), 19);  // 15 + 45 / 10
  EXPECT_EQ(db.DataGet_Skill_UpgradePrice(4), 101 + 151);
  d.PetLv[4] = 0;
  EXPECT_EQ(db.DataGet_Skill_Value(4), 15);
  EXPECT_EQ(db.DataGet_Ult_Coldtime(), 60);
  EXPECT_FLOAT_EQ(db.DataGet_Ult_Charge_Speed(), 1);
  EXPECT_FLOAT_EQ(db.DataGet_Ult_Damage(), 20);
  // The results fit 25 / interval with the fraction dropped: 25 / 0.3 = 83.3 gives 83.
  EXPECT_EQ(db.Data_Attack_Speed_Change(0.5f), 50);
  EXPECT_EQ(db.Data_Attack_Speed_Change(0.3f), 83);
  engine::LogCapture cap;
  EXPECT_EQ(db.Data_Attack_Speed_Change(0.0f), 0);
  EXPECT_TRUE(cap.ContainsError("division by zero"));
}

TEST_F(RulesEconomy, GoldPacksCraftingAndKeys) {
  using V = std::vector<int>;
  const std::pair<int, V> packs[] = {{0, {100, 10000}},  {1, {500, 55000}}, {2, {1000, 120000}},
                                     {3, {2000, 250000}}, {4, {10, 100}},    {-1, {10, 100}}};
  for (const auto& [pack, row] : packs) EXPECT_EQ(db.GetData_Goldpack(pack), row) << pack;
  // Targets 71 to 76 take ten of the id just below them, and 91 to 95 take ten of the id 65 lower,
  // so 93 needs item 28. Targets 70, 80, 90 and 96 lie just outside those ranges and must get the
  // fallback row.
  const std::pair<int, V> recipes[] = {
      {71, {70, 10, 100, 0, 0}},     {72, {71, 10, 100, 0, 0}},      {73, {72, 10, 500, 0, 0}},
      {74, {73, 10, 2500, 0, 0}},    {75, {74, 10, 50000, 0, 0}},    {76, {75, 10, 2500000, 0, 0}},
      {91, {26, 10, 100, 1, 10}},    {92, {27, 10, 500, 1, 25}},     {93, {28, 10, 5000, 1, 50}},
      {94, {29, 10, 100000, 1, 250}}, {95, {30, 10, 2000000, 1, 1000}}, {80, {71, 10, 1000, 0, 0}},
      {70, {71, 10, 1000, 0, 0}},    {90, {71, 10, 1000, 0, 0}},     {96, {71, 10, 1000, 0, 0}},
  };
  for (const auto& [target, row] : recipes) EXPECT_EQ(db.GetData_Craft_Material(target), row) << target;
  EXPECT_EQ(db.GetData_Craft_Etc_Item(2), (V{1, 1000, 10000}));
  EXPECT_EQ(db.GetData_Craft_Etc_Item(1), (V{0, 1000, 10000}));
  EXPECT_EQ(db.GetData_Craft_Etc_Item(9), (V{1, 1000, 10000}));

  d.Sliver_Key = 5;
  d.Gold_Key = 2;
  db.GetData_toPlus_Etc_Item(1, 50);
  db.GetData_toPlus_Etc_Item(2, 3);
  // Comparing the whole record shows that an unknown item number changes nothing, not merely that
  // the two key counts stay.
  const GameData before = d;
  db.GetData_toPlus_Etc_Item(3, 50);
  EXPECT_EQ(d, before);
  EXPECT_EQ(db.GetData_Now_Etc_Item(1), 55);
  EXPECT_EQ(db.GetData_Now_Etc_Item(2), 5);
  EXPECT_EQ(db.GetData_Now_Etc_Item(3), 0);
  db.GetData_toPlus_Etc_Item(2, INT_MAX);
  EXPECT_EQ(d.Gold_Key, INT_MAX);

  // Stars 1 to 5 map to 90 + star; 0 and 6 fall back to the first chest.
  const std::pair<int, int> chests[] = {{1, 91}, {2, 92}, {5, 95}, {6, 91}, {0, 91}};
  for (auto [star, id] : chests) EXPECT_EQ(db.Get_Chest_Index_by_Star(star), id) << star;
}

}  // namespace
