// The stat model: item bundles, totals built on each other, stat points and fight formulas.
#include <climits>
#include <limits>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/rules/DataBaseScript_fixture.h"

namespace {

// Pins the numbers of the stat model from single items up to combat power. Tests write table rows
// through helpers such as Weapon, Shield and Wing, put levels into the record `d`, and query `db`,
// whose totals are sums of the smaller queries. Percent bonuses scale a base value that is then
// truncated, and flat bonuses are added afterwards. SetUp equips a plain weapon of damage 100 and
// interval 0.5 and zeroes the costume rows, so a total contains just what a test adds. The last
// tests feed damaged or huge records and expect clamped values and logged errors.
class RulesStats : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // Costume rows every equipped index 0 reads; zeros unless a test sets them.
    Skin(0, 0, 0);
    // Columns for shield and helmet are HP, then block or evasion, then magic chance; for a wing
    // they are damage percent, critical chance and critical damage.
    Shield(0, 0, 0, 0);
    Helmet(0, 0, 0, 0);
    Wing(0, 0, 0, 0);
    Weapon(3, 3, 100, 0.5f);
    d.WeaponHave[0] = 3;
  }
};

// The last values show the base HP, 500 + 30 * player level, which is 800 at level 10.
TEST_F(RulesStats, WeaponBundleTruncatesTheLevelPartAndCarriesTheBaseHp) {
  // A reference to the table row, so the special values set below reach the query.
  RefWeapon& w = Weapon(7, 2, 33, 0.3f);
  w.ITEM_SP_NUM = 5;
  w.ITEM_SP_VALUE = 12;
  w.ITEM_EF_TYPE = 8;
  d.playerLevel = 10;
  const std::vector<float> b = db.DataGet_Weapon(7, 1);
  // 33 * 0.2 * 1 = 6.6 -> 6
  EXPECT_EQ(b, (std::vector<float>{39, 0.3f, 5, 12, 8, 800, 0}));
  EXPECT_EQ(db.Plus_Damage_Weapon_Lv(100, 4), 80);

  d.WeaponHave[0] = 7;
  // The whole level part is truncated once: 33 * 0.2 * 10 = 66. Truncating per level would lose
  // the fractions and give 60.
  d.WeaponLv[0] = 10;
  EXPECT_EQ(db.DataGet_Weapon_Now()[0], 33 + 66);
  EXPECT_EQ(db.Get_Normal_Player_Damage(), 99);
  EXPECT_FLOAT_EQ(db.Get_Total_Default_Attack_Speed(), 0.3f);
}

TEST_F(RulesStats, ArmourPiecesByLevel) {
  struct Case {
    int slot;
    std::vector<float> atLevel2;
  };
  // After the first value come HP, defence, move speed and magic chance. Slot 7 starts at 20 HP
  // and gains 30 a level, so level 2 gives 80. Slots outside 0 to 7 give zeros.
  const Case cases[] = {
      {0, {270, 0, 0, 0, 8}},    {1, {220, 80, 3, 0, 0}},  {2, {360, 0, 0, 0, 8}},
      {3, {260, 80, 3, 0, 0}},   {4, {350, 110, 3, 0, 0}}, {5, {300, 80, 7, 0, 0}},
      {6, {260, 80, 3, 0, 0}},   {7, {220, 80, 3, 2, 0}},  {8, {0, 0, 0, 0, 0}},
      {-1, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(db.DataGet_Armor(c.slot, 2), c.atLevel2) << c.slot;
  EXPECT_EQ(db.Get_Max_Level_Upgrade_Armors(), 50);

  // Every piece at level 0 already counts: 130 HP, 8 defence, 4 magic chance.
  d.ArmorLv.assign(10, 0);
  EXPECT_EQ(db.DataGet_Armor_InforData(), (std::vector<float>{130, 8, 0, 4}));
  // Only slot 7 rises, by three levels: HP 130 + 3 * 30 = 220, defence 8 + 3, move speed 0 + 3,
  // magic chance unchanged.
  d.ArmorLv[7] = 3;
  EXPECT_EQ(db.DataGet_Armor_InforData(), (std::vector<float>{220, 11, 3, 4}));
}

TEST_F(RulesStats, CostumeBundlesAddTheLevelToTheFirstThreeValues) {
  RefShield& s = Shield(2, 7, 12, 3);
  s.SHIELD_SPNUM = 4;
  s.SHIELD_SPVAL = 30;
  // Level 5 is added to 7, 12 and 3; the special number 4 and its value 30 do not scale.
  EXPECT_EQ(db.DataGet_Shd_Ability_by_Level(2, 5), (std::vector<int>{12, 17, 8, 4, 30, 0}));
  EXPECT_EQ(db.DataGet_Shd_Ab_Plus_by_Level(2, 5), (std::vector<int>{5, 5, 5}));
  Wing(1, 10, 2, 20).WING_SPNUM = 9;
  EXPECT_EQ(db.DataGet_Wing_Ability_by_Level(1, 3), (std::vector<int>{13, 5, 23, 9, 0, 0}));
  Skin(4, 15, 6).SKIN_SPNUM = 2;
  // A skin has no level, so its row values come through unchanged.
  EXPECT_EQ(db.DataGet_Skin_Ability(4), (std::vector<int>{15, 2, 0, 6}));

  // The form without a level argument takes it from the record: 7 + 4 = 11.
  d.ShieldLv[2] = 4;
  EXPECT_EQ(db.DataGet_Shd_Ability(2)[0], 11);

  Skin(1, 20, 0);
  Helmet(3, 5, 9, 2);
  d.Equiped_Character = 1;
  d.Equiped_Shield = 2;
  d.Equiped_Helmet = 3;
  d.Equiped_Wing = 1;
  d.HelmetLv[3] = 1;
  // The middle values of shield and helmet, block and evasion, are missing from the sum below;
  // they have their own totals.
  d.WingLv[1] = 2;
  // skin move, shield+helmet HP, no defence percent, shield+helmet magic, the wing's three
  EXPECT_EQ(db.DataGet_Custume_All_Auto(), (std::vector<int>{20, 11 + 6, 0, 7 + 3, 12, 4, 22}));
}

TEST_F(RulesStats, DamageTotalsBuildOnEachOther) {
  d.Upgrade_Ability_Lv[0] = 2;   // 10 %
  d.Upgrade_Ability_Lv[20] = 3;  // 6 %
  d.Upgrade_Ability_Lv[31] = 4;  // 4 %
  d.Upgrade_Ability_Lv[11] = 7;  // +7
  d.Status_Player[1] = 5;        // +15
  Wing(0, 5, 0, 0);
  d.WingLv[0] = 2;  // 7 %
  Skin(0, 0, 3);
  Skin(1, 0, 4);
  Skin(15, 0, 100);  // beyond Max_Index_Skin: never counted
  d.SkinHave[0] = d.SkinHave[1] = d.SkinHave[15] = true;

  EXPECT_EQ(db.Get_Total_Passive_Effect_Skin_Damup(), 7);
  // Slots 0 and 20 together: 10 + 6. Slot 31 is reported separately by the next query.
  EXPECT_EQ(db.GetData_Added_Dam_Charm(), 16);
  EXPECT_EQ(db.GetData_Added_Dam_Per_Abilityup(), 4);
  EXPECT_EQ(db.Get_Total_Damup_Per(), 16 + 7 + 7 + 4);
  EXPECT_EQ(db.GetData_Status_Str_Damup(), 15);
  EXPECT_EQ(db.Get_Total_Damup_Plus(), 22);
  // The percent applies to the weapon alone: 100 * 1.34 = 134, then the flat 22 is added unscaled.
  EXPECT_EQ(db.Get_Total_Damage_End(), 22 + 134);
}

TEST_F(RulesStats, HpAtLevelOneIsTheArmourPlusThePercentOfTheLevelBase) {
  d.playerLevel = 1;
  d.ArmorLv.assign(10, 0);
  Shield(0, 7, 0, 0);
  Helmet(0, 5, 0, 0);
  d.ShieldLv[0] = 2;
  // A costume piece gives its row value plus its level: shield 7 + 2 and helmet 5 + 1 make the 15
  // percent.
  d.HelmetLv[0] = 1;  // p = 9 + 6
  EXPECT_EQ(db.Get_Total_Hp_Player_Lv(), 530);
  EXPECT_EQ(db.Get_Total_Hpup_Per(), 15);
  EXPECT_EQ(db.Get_Total_Hpup_Plus(), 130);
  // The 130 HP of the armour stay outside the percent. 530 * 1.15 = 609.5 is truncated to 609.
  EXPECT_EQ(db.Get_Total_Hp_End(), 130 + 609);  // trunc(530 * 15 * 0.01 + 530)

  d.Upgrade_Ability_Lv[12] = 2;  // +10
  d.Status_Player[4] = 3;        // +45
  d.Upgrade_Ability_Lv[21] = 1;  // 3 %
  d.Upgrade_Ability_Lv[1] = 1;   // 5 %
  d.Upgrade_Ability_Lv[32] = 2;  // 2 %
  EXPECT_EQ(db.GetData_Added_Hp_Plus_Abilityup(), 10);
  EXPECT_EQ(db.GetData_Status_Vit_Hp(), 45);
  EXPECT_EQ(db.GetData_Added_Hp_Charm(), 8);
  // 15 from the costume, 3 + 5 from slots 21 and 1, and 2 from slot 32. The flat side grows to 130
  // + 10 + 45 = 185.
  EXPECT_EQ(db.Get_Total_Hpup_Per(), 25);
  EXPECT_EQ(db.Get_Total_Hp_End(), 185 + 662);  // trunc(530 * 0.25 + 530) = 662
}

TEST_F(RulesStats, DefenceCriticalsSpeedAndPotions) {
  d.ArmorLv.assign(10, 0);
  d.Upgrade_Ability_Lv[22] = 2;
  d.Upgrade_Ability_Lv[2] = 3;
  EXPECT_EQ(db.GetData_Added_Def_Charm(), 5);
  EXPECT_EQ(db.Get_Total_Defup(), 13);
  EXPECT_EQ(db.Get_Total_Defup_Per(), 0);
  EXPECT_EQ(db.Get_Total_Def_End(), 13);  // no costume gives defence percent
  // Damage is scaled by 50 / (50 + defence), so 13 defence takes off about 20.6 percent; the label
  // truncates that to 20.
  EXPECT_NEAR(db.Get_Defense_DamDown_Float(), 1.0f - 50.0f / 63.0f, 1e-6);
  EXPECT_EQ(db.Get_String_DamDown_Total(), "T919 20%");

  d.Upgrade_Ability_Lv[13] = 5;
  d.Upgrade_Ability_Lv[33] = 3;
  d.Upgrade_Ability_Lv[14] = 4;
  d.Upgrade_Ability_Lv[34] = 2;
  Wing(0, 0, 2, 6);
  d.WingLv[0] = 2;
  EXPECT_FLOAT_EQ(db.GetData_Added_Cri_Per_Abilityup(), 0.8f);
  // Ability slots 13 and 33 add 0.1 a level, 10 is the base chance, and the wing gives 2 + 2.
  EXPECT_FLOAT_EQ(db.Get_Total_Cri_Per(), 0.1f * 5 + 0.1f * 3 + 10 + 4);
  EXPECT_FLOAT_EQ(db.Get_Total_Cri_Dam(), 3.0f + 50 + 8);

  Skin(0, 10, 0);
  d.ArmorLv[7] = 4;
  d.Status_Player[2] = 6;
  d.Status_Player[3] = 20;
  // Skin 10, armour slot 7 at level 4, and 6 stat points make 20 percent, returned as the factor
  // 1.2.
  EXPECT_FLOAT_EQ(db.Get_Total_Move_Speed_Per_up(), 20);
  EXPECT_FLOAT_EQ(db.Get_Total_Move_Speed_End(), 1.2f);
  EXPECT_FLOAT_EQ(db.Get_Total_Skill_Charge_Float(), 1.2f);

  d.UpgradeLv[6] = 2;
  Shield(0, 0, 0, 3);
  // Shield 3, 4 from the armour at level 0, and 5 for each of the two levels in upgrade slot 6.
  EXPECT_FLOAT_EQ(db.Get_Total_Magic_Chance_Per_up(), 3 + 4 + 10);

  d.UpgradeLv[2] = 4;
  d.UpgradeLv[3] = 5;
  d.Upgrade_Ability_Lv[15] = 7;
  d.Upgrade_Ability_Lv[35] = 2;
  EXPECT_EQ(db.Get_Total_Potion_Max_End(), 19);
  // Upgrade slot 3 gives 10 plus its level, here 10 + 5. The flat part below adds ability slots 15
  // and 35: 7 + 2.
  EXPECT_EQ(db.Get_Total_Potion_Ability_Persent_End(), 15);
  EXPECT_EQ(db.Get_Total_Potion_Ability_Plus_End(), 9);
}

TEST_F(RulesStats, UpgradeDataBySlotReadsOnlyItsOwnSlots) {
  for (int s = 0; s < 10; ++s) d.UpgradeLv[s] = 4;
  // Slots 0, 1, 8 and 9 have no effect and give 0 whatever their level.
  const int expected[] = {0, 0, 4, 14, 20, 20, 20, 12, 0, 0};
  for (int s = 0; s < 10; ++s) EXPECT_EQ(db.DataGet_Upgrade_Data(s), expected[s]) << s;
  EXPECT_FLOAT_EQ(db.Get_Total_Gold_Get_Per_up(), 20);
  EXPECT_FLOAT_EQ(db.Get_Total_Exp_Get_Per_up(), 20);

  engine::LogCapture cap;
  d.UpgradeLv.clear();
  EXPECT_EQ(db.DataGet_Upgrade_Data(1000), 0);
  EXPECT_TRUE(cap.Errors().empty());  // the record is not read for a slot without effect
}

TEST_F(RulesStats, EvasionAndBlockStopAt85) {
  Helmet(0, 0, 0, 0);
  EXPECT_FLOAT_EQ(db.Get_Total_Miss_Persent_End(), 5);
  Helmet(0, 0, 60, 0);
  // Helmet 60 + 30 levels = 90, plus the base of 5, makes 95 and is cut to 85. The partial sum
  // stays uncut at 90.
  d.HelmetLv[0] = 30;
  EXPECT_FLOAT_EQ(db.Get_Total_Miss_Per_up(), 90);
  EXPECT_FLOAT_EQ(db.Get_Total_Miss_Persent_End(), 85);
  Shield(0, 0, 20, 0);
  EXPECT_FLOAT_EQ(db.Get_Total_Block_Per_up(), 20);
  EXPECT_FLOAT_EQ(db.Get_Total_Block_Persent_End(), 25);
  Shield(0, 0, 200, 0);
  EXPECT_FLOAT_EQ(db.Get_Total_Block_Persent_End(), 85);
}

TEST_F(RulesStats, CombatPowerOfASimpleRecord) {
  // damage 100 at interval 0.5 -> q 200; HP 660; crit 10 %, crit damage 50 %; defence 8
  d.playerLevel = 1;
  d.ArmorLv.assign(10, 0);
  EXPECT_EQ(db.Get_Total_Damage_End(), 100);
  EXPECT_EQ(db.Get_Total_Hp_End(), 660);
  // 660 / 50 is truncated to 13, and the critical part is 50 * (10 * 200) * 0.001 = 100.
  EXPECT_EQ(db.Get_Total_Power(), 200 + 13 + 130 + 0 + 100 + 8);
}

TEST_F(RulesStats, CombatPowerAddsTheHpTermsOnceMoreAndTheCriticalPart) {
  d.playerLevel = 1;
  d.ArmorLv.assign(10, 0);
  d.Upgrade_Ability_Lv[0] = 2;   // damage +10 %: 110, q = 220
  d.Upgrade_Ability_Lv[13] = 5;  // critical chance 10.5
  d.Upgrade_Ability_Lv[1] = 2;   // HP +10 %: 130 + 583
  d.Upgrade_Ability_Lv[2] = 3;   // defence 8 + 3
  EXPECT_EQ(db.Get_Total_Damage_End(), 110);
  EXPECT_EQ(db.Get_Total_Hp_End(), 713);
  EXPECT_EQ(db.Get_Total_Hpup_Per(), 10);
  EXPECT_EQ(db.Get_Total_Defup(), 11);
  // q + h / 50 + flat HP + HP percent + trunc(50 * (10.5 * 220) * 0.001) + defence
  EXPECT_EQ(db.Get_Total_Power(), 220 + 14 + 130 + 10 + 115 + 11);

  // A slow weapon: q = trunc(110 / 0.7) = 157.
  Weapon(3, 3, 100, 0.7f);
  EXPECT_EQ(db.Get_Total_Power(), 157 + 14 + 130 + 10 + 82 + 11);
}

TEST_F(RulesStats, StatPointSlots) {
  d.playerLevel = 17;
  EXPECT_EQ(db.Get_Total_Sp(), 17);
  // The slot data has 20 entries, of which the cap, the value and the text id are filled. Invalid
  // slots return the same length, all zeros.
  auto expect = [](int cap, int value, int text) {
    std::vector<int> v(20, 0);
    v[0] = cap;
    v[1] = value;
    v[2] = text;
    return v;
  };
  // Ten points at 3 each. Slots 2 and 3 give 1 a point and slot 4 gives 15.
  EXPECT_EQ(db.GetData_Status_Data(1, 10), expect(50, 30, 337));
  EXPECT_EQ(db.GetData_Status_Data(2, 10), expect(50, 10, 176));
  EXPECT_EQ(db.GetData_Status_Data(3, 10), expect(50, 10, 1236));
  EXPECT_EQ(db.GetData_Status_Data(4, 10), expect(50, 150, 339));
  EXPECT_EQ(db.GetData_Status_Data(0, 10), std::vector<int>(20, 0));
  EXPECT_EQ(db.GetData_Status_Data(5, 10), std::vector<int>(20, 0));
  d.Status_Player[2] = 4;
  d.Status_Player[3] = 9;
  EXPECT_EQ(db.GetData_Status_Dex_Movespeed(), 4);
  EXPECT_EQ(db.GetData_Status_Int_SkillCharge(), 9);
}

TEST_F(RulesStats, DamageByDefenceDrawsWithinTenPercentAndNeverBelowOne) {
  // Runs before the script is loaded, so it cannot use up a scripted value. 1 * 50 / 1050 is far
  // below 1 and is raised to 1.
  EXPECT_EQ(db.Get_Damage_by_Defense(1, 1000), 1);
  // The scripted value is clamped into the draw's own range, which pins its ends.
  engine::Random::ScriptFloats({0.0f, 1000.0f, 100.0f, 25.9f});
  EXPECT_EQ(db.Get_Damage_by_Defense(100, 0), 90);
  EXPECT_EQ(db.Get_Damage_by_Defense(100, 0), 110);
  EXPECT_EQ(db.Get_Damage_by_Defense(100, 0), 100);
  // 100 * 50 / (50 + 150) = 25 is the centre. The scripted 25.9 lies inside the range and is
  // truncated to 25.
  EXPECT_EQ(db.Get_Damage_by_Defense(100, 150), 25);  // a = 25: 22.5 .. 27.5
  // Without this the loop would not test real random draws.
  engine::Random::ClearScript();
  for (int i = 0; i < 2000; ++i) {
    const int v = db.Get_Damage_by_Defense(100, 0);
    ASSERT_GE(v, 90);
    ASSERT_LE(v, 110);
  }
}

TEST_F(RulesStats, EffectDamageFormulas) {
  struct Dot {
    int effect, hp, expected;
  };
  // The first two rows show the ends: 1.4 percent of 100 HP would be 1.4 but gives 10, and
  // 5,000,000 HP gives no more than 10,000. The other rows show rates from 1 to 1.5 percent.
  for (const Dot& c : {Dot{0, 100, 10}, Dot{3, 5000000, 10000}, Dot{0, 10000, 140}, Dot{5, 10000, 150},
                       Dot{9, 10000, 120}, Dot{7, 10000, 100}}) {
    EXPECT_EQ(db.Get_Sp_Damage_Dot(c.effect, c.hp), c.expected) << c.effect << " " << c.hp;
  }
  EXPECT_EQ(db.Get_Sp_Damage_Hit(4, 100), 20);
  EXPECT_EQ(db.Get_Sp_Damage_Hit(1, 1000), 10);
  // One percent of 50 is below 1 and is raised to 1.
  EXPECT_EQ(db.Get_Sp_Damage_Hit(1, 50), 1);
  EXPECT_FLOAT_EQ(db.Get_Data_End_Persent_Up(200, 15, false), 30);
  // The flag adds the base to the bonus: 200 + 30.
  EXPECT_FLOAT_EQ(db.Get_Data_End_Persent_Up(200, 15, true), 230);
}

TEST_F(RulesStats, DamagedRecordReadsSafeValuesAndLogsOnce) {
  engine::LogCapture cap;
  d.WeaponHave.clear();
  d.WeaponLv.clear();
  // Entries beyond the shortened list read as level 0, so the eight pieces still give 130 HP and 8
  // defence.
  d.ArmorLv.resize(3);
  d.Status_Player.clear();
  d.Upgrade_Ability_Lv.resize(5);
  d.Equiped_Shield = 5000;
  d.Equiped_Character = INT_MAX;
  d.Equiped_Helmet = -4;
  // With no weapon list the equipped id reads as 0, and this row has interval 0. The damage rate
  // then becomes 0 instead of a division by zero.
  tables.refWeapon[0] = RefWeapon{};  // the empty slot's row

  EXPECT_EQ(db.Get_Total_Damup_Plus(), 0);
  EXPECT_EQ(db.DataGet_Custume_All_Auto(), std::vector<int>(7, 0));
  // no attack part; HP 500 + 130 armour; defence 8 from the armour
  EXPECT_EQ(db.Get_Total_Power(), 0 + 630 / 50 + 130 + 0 + 0 + 8);
  EXPECT_TRUE(cap.ContainsError("WeaponHave"));
  EXPECT_TRUE(cap.ContainsError("ShieldLv"));
  EXPECT_TRUE(cap.ContainsError("Status_Player"));
  EXPECT_TRUE(cap.ContainsError("division by zero"));  // interval 0 of the empty row

  // Each fault once, however often the query runs.
  const std::size_t errors = cap.Errors().size();
  for (int i = 0; i < 10; ++i) (void)db.Get_Total_Power();
  EXPECT_EQ(cap.Errors().size(), errors);
}

TEST_F(RulesStats, HugeLevelsClampInsteadOfOverflowing) {
  engine::LogCapture cap;
  d.Upgrade_Ability_Lv[12] = INT_MAX;
  d.Status_Player[4] = INT_MAX;
  d.playerLevel = INT_MAX;
  EXPECT_EQ(db.GetData_Added_Hp_Plus_Abilityup(), INT_MAX);
  // Both flat parts are already at INT_MAX, so their sum has to clamp again.
  EXPECT_EQ(db.Get_Total_Hpup_Plus(), INT_MAX);
  EXPECT_EQ(db.Get_Total_Hp_Player_Lv(), INT_MAX);
  (void)db.Get_Total_Power();
  EXPECT_TRUE(cap.ContainsError("out of int range"));

  // The scripted 0 is clamped to the low end of the draw, 90 percent of 100.
  engine::Random::ScriptFloats({0.0f});
  EXPECT_EQ(db.Get_Damage_by_Defense(100, -50), 90);  // unreduced, at the low end of its draw
  EXPECT_TRUE(cap.ContainsError("division by zero"));
  EXPECT_EQ(numeric::Trunc(std::numeric_limits<double>::quiet_NaN(), "test"), 0);
  EXPECT_EQ(numeric::Trunc(-1e30, "test"), INT_MIN);
  EXPECT_EQ(numeric::Trunc(-2.9, "test"), -2);
  // The true quotient, 2147483648, does not fit an int and the plain division is undefined in C++,
  // so the result clamps.
  EXPECT_EQ(numeric::Div(INT_MIN, -1, "test"), INT_MAX);
}

}  // namespace
