// DataBaseScript: the stat model (item bundles, totals, stat points, fight formulas).
//
// "Reals" are 32-bit floats with float constants, as the battle numbers were tuned with.
// Integer formulas over record values are evaluated in int64 or double (exact for every
// value that fits an int) and brought back through the checked helpers, so a damaged save
// clamps instead of overflowing.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "rules/DataBaseScript.h"
#include "engine/core/Numeric.h"

using numeric::At;
using numeric::Clamp;
using numeric::Trunc;

namespace {

using I64 = std::int64_t;

// Shield and helmet rows share their columns.
std::vector<int> ShieldLikeByLevel(const RefShield& row, int level, const char* what) {
  // The first three places gain one per level and the two special columns stay as the row has
  // them. DataGet_Custume_All_Auto reads this list by position, so the order is fixed.
  return {Clamp(I64{row.SHIELD_HP} + level, what),
          Clamp(I64{row.SHIELD_DEF} + level, what),
          Clamp(I64{row.SHIELD_MAGICCHANCE} + level, what),
          row.SHIELD_SPNUM,
          row.SHIELD_SPVAL,
          0};
}

}  // namespace

// ---- item bundles ----

std::vector<float> DataBaseScript::DataGet_Weapon(const GameData& d, int weaponId, int level) const {
  const RefWeapon& w = WeaponRow(weaponId);
  // Each level adds a fifth of the base damage: 50 damage at level 5 gains 50 and ends at 100. The
  // part is cut to a whole number before it is added.
  const int levelPart =
      Trunc(static_cast<float>(w.ITEM_DAMAGE) * 0.2f * static_cast<float>(level), "DataGet_Weapon");
  const int damage = Clamp(I64{w.ITEM_DAMAGE} + levelPart, "DataGet_Weapon");
  // This must agree with Get_Total_Hp_Player_Lv, which uses the same formula; player level 10
  // gives 800.
  const int baseHp = Clamp(I64{d.playerLevel} * 30 + 500, "DataGet_Weapon");
  return {static_cast<float>(damage),
          w.ITEM_ATSPEED,
          static_cast<float>(w.ITEM_SP_NUM),
          static_cast<float>(w.ITEM_SP_VALUE),
          static_cast<float>(w.ITEM_EF_TYPE),
          static_cast<float>(baseHp),
          0.0f};
}

std::vector<float> DataBaseScript::DataGet_Weapon_Now(const GameData& d) const {
  // Slot 0 of the bag is the weapon in use, and WeaponLv runs parallel to WeaponHave. Moving one
  // without the other would give the weapon a wrong level.
  return DataGet_Weapon(d, At(d.WeaponHave, 0, "WeaponHave"), At(d.WeaponLv, 0, "WeaponLv"));
}

int DataBaseScript::Plus_Damage_Weapon_Lv(int damage, int level) const {
  // Repeats the level part of DataGet_Weapon, so the two formulas must be changed together.
  return Trunc(static_cast<float>(damage) * 0.2f * static_cast<float>(level), "Plus_Damage_Weapon_Lv");
}

std::vector<float> DataBaseScript::DataGet_Armor(int slot, int level) const {
  const double L = level;
  // Cuts each formula to a whole number before it goes back into a float, so the list holds only
  // whole values.
  auto v = [](double x) { return static_cast<float>(Trunc(x, "DataGet_Armor")); };
  switch (slot) {
    // The first number is kept out of the ability sums; the other four are health, defence, move
    // speed and magic chance. Slot 0 at level 10 gives 3150 and, in the last place, 32.
    case 0: return {v(30 * L * L + 150), 0, 0, 0, v(3 * L + 2)};
    case 1: return {v(30 * L * L + 100), v(30 * L + 20), v(L + 1), 0, 0};
    case 2: return {v(40 * L * L + 200), 0, 0, 0, v(3 * L + 2)};
    case 3: return {v(35 * L * L + 120), v(30 * L + 20), v(L + 1), 0, 0};
    case 4: return {v(50 * L * L + 150), v(40 * L + 30), v(L + 1), 0, 0};
    case 5: return {v(40 * L * L + 140), v(30 * L + 20), v(2 * L + 3), 0, 0};
    case 6: return {v(35 * L * L + 120), v(30 * L + 20), v(L + 1), 0, 0};
    case 7: return {v(30 * L * L + 100), v(30 * L + 20), v(L + 1), v(L), 0};
    default: return {0, 0, 0, 0, 0};
  }
}

std::vector<float> DataBaseScript::DataGet_Armor_InforData(const GameData& d) const {
  std::vector<float> sum(4, 0.0f);
  for (int slot = 0; slot < 8; ++slot) {
    const std::vector<float> piece = DataGet_Armor(slot, At(d.ArmorLv, slot, "ArmorLv"));
    // The shift by one skips the first number of each piece. sum[0] is therefore health and sum[3]
    // magic chance, the positions the totals read.
    for (int k = 0; k < 4; ++k) sum[k] += piece[k + 1];
  }
  return sum;
}

std::vector<int> DataBaseScript::DataGet_Skin_Ability(int index) const {
  const RefSkin& s = SkinRow(RowIdOfIndex(index));
  return {s.SKIN_MSPEED, s.SKIN_SPNUM, s.SKIN_SPVAL, s.P_DAMUP};
}

std::vector<int> DataBaseScript::DataGet_Shd_Ability_by_Level(int index, int level) const {
  return ShieldLikeByLevel(ShieldRow(RowIdOfIndex(index)), level, "DataGet_Shd_Ability_by_Level");
}

std::vector<int> DataBaseScript::DataGet_Helmet_Ability_by_Level(int index, int level) const {
  return ShieldLikeByLevel(HelmetRow(RowIdOfIndex(index)), level, "DataGet_Helmet_Ability_by_Level");
}

std::vector<int> DataBaseScript::DataGet_Wing_Ability_by_Level(int index, int level) const {
  const RefWing& w = WingRow(RowIdOfIndex(index));
  const char* what = "DataGet_Wing_Ability_by_Level";
  // Same shape as the shield list, but the first three places are damage, critical chance and
  // critical damage.
  return {Clamp(I64{w.WING_DAMAGE} + level, what),
          Clamp(I64{w.WING_CRITICAL} + level, what),
          Clamp(I64{w.WING_CRI_DAMAGE} + level, what),
          w.WING_SPNUM,
          w.WING_SPVAL,
          0};
}

// The row does not matter, because each level adds exactly one to the first three values whatever
// the costume is.
std::vector<int> DataBaseScript::DataGet_Shd_Ab_Plus_by_Level(int, int level) const { return {level, level, level}; }
std::vector<int> DataBaseScript::DataGet_Helmet_Ab_Plus_by_Level(int, int level) const { return {level, level, level}; }
std::vector<int> DataBaseScript::DataGet_Wing_Ab_Plus_by_Level(int, int level) const { return {level, level, level}; }

std::vector<int> DataBaseScript::DataGet_Shd_Ability(const GameData& d, int index) const {
  // The plain index serves twice: it finds the saved level here and becomes a row id inside the
  // by-level method.
  return DataGet_Shd_Ability_by_Level(index, At(d.ShieldLv, index, "ShieldLv"));
}

std::vector<int> DataBaseScript::DataGet_Helmet_Ability(const GameData& d, int index) const {
  return DataGet_Helmet_Ability_by_Level(index, At(d.HelmetLv, index, "HelmetLv"));
}

std::vector<int> DataBaseScript::DataGet_Wing_Ability(const GameData& d, int index) const {
  return DataGet_Wing_Ability_by_Level(index, At(d.WingLv, index, "WingLv"));
}

std::vector<int> DataBaseScript::DataGet_Custume_All_Auto(const GameData& d) const {
  const std::vector<int> skin = DataGet_Skin_Ability(d.Equiped_Character);
  const std::vector<int> shield = DataGet_Shd_Ability(d, d.Equiped_Shield);
  const std::vector<int> helmet = DataGet_Helmet_Ability(d, d.Equiped_Helmet);
  const std::vector<int> wing = DataGet_Wing_Ability(d, d.Equiped_Wing);
  const char* what = "DataGet_Custume_All_Auto";
  // Position 0 is move speed, 1 health, 3 magic chance and 4 to 6 the wing values. Position 2 is a
  // constant 0: the shield's and helmet's second column feeds block and dodge instead of defence.
  return {skin[0],
          Clamp(I64{shield[0]} + helmet[0], what),
          0,
          Clamp(I64{shield[2]} + helmet[2], what),
          wing[0],
          wing[1],
          wing[2]};
}

// ---- totals ----

int DataBaseScript::AbilityTerm(const GameData& d, int slot) const {
  // Fractions are dropped per slot, before terms are added. Slots with steps of 0.1 or 0.5 would
  // lose part of their effect, which is why the critical getters read GetData_Upgrade_Gem
  // directly.
  return Trunc(GetData_Upgrade_Gem(slot, At(d.Upgrade_Ability_Lv, slot, "Upgrade_Ability_Lv")),
               "Upgrade_Ability_Lv term");
}

int DataBaseScript::Get_Normal_Player_Damage(const GameData& d) const {
  return Trunc(DataGet_Weapon_Now(d)[0], "Get_Normal_Player_Damage");
}

int DataBaseScript::Get_Total_Passive_Effect_Skin_Damup(const GameData& d) const {
  I64 sum = 0;
  for (int i = 0; i < Max_Index_Skin; ++i) {
    // Every owned skin counts, worn or not. Ownership is stored by index, while the table wants
    // the row id.
    if (At(d.SkinHave, i, "SkinHave")) sum += SkinRow(RowIdOfIndex(i)).P_DAMUP;
  }
  return Clamp(sum, "Get_Total_Passive_Effect_Skin_Damup");
}

int DataBaseScript::GetData_Added_Dam_Charm(const GameData& d) const {
  // Slot 20 gives 2 per level and slot 0 gives 5, so levels 10 and 4 add up to 20 + 20 = 40.
  return Clamp(I64{AbilityTerm(d, 20)} + AbilityTerm(d, 0), "GetData_Added_Dam_Charm");
}

int DataBaseScript::Get_Total_Damup_Per(const GameData& d) const {
  // The percentages are added together, not multiplied. Starting the sum with a 64-bit value makes
  // every later addition 64-bit too.
  return Clamp(I64{GetData_Added_Dam_Charm(d)} + DataGet_Custume_All_Auto(d)[4] +
                   Get_Total_Passive_Effect_Skin_Damup(d) + GetData_Added_Dam_Per_Abilityup(d),
               "Get_Total_Damup_Per");
}

int DataBaseScript::Get_Total_Damup_Plus(const GameData& d) const {
  return Clamp(I64{GetData_Added_Dam_Plus_Abilityup(d)} + GetData_Status_Str_Damup(d),
               "Get_Total_Damup_Plus");
}

int DataBaseScript::Get_Total_Damage_End(const GameData& d) const {
  const float w = static_cast<float>(Get_Normal_Player_Damage(d));
  const float p = static_cast<float>(Get_Total_Damup_Per(d));
  // The percentage applies to weapon damage only and the flat bonus comes after it: weapon 200, 50
  // percent and 30 flat give 300 + 30 = 330.
  return Clamp(I64{Get_Total_Damup_Plus(d)} + Trunc(w * p * 0.01f + w, "Get_Total_Damage_End"),
               "Get_Total_Damage_End");
}

float DataBaseScript::Get_Total_Default_Attack_Speed(const GameData& d) const {
  return DataGet_Weapon_Now(d)[1];
}

float DataBaseScript::Get_Total_Cri_Per(const GameData& d) const {
  // Everyone starts from 10, before upgrades and the wing's critical value.
  return GetData_Added_Cri_Per_Abilityup(d) + 10.0f +
         static_cast<float>(DataGet_Custume_All_Auto(d)[5]);
}

float DataBaseScript::Get_Total_Cri_Dam(const GameData& d) const {
  // The starting value is 50, to which upgrades and the wing's critical damage are added.
  return GetData_Added_Cri_Dam_Abilityup(d) + 50.0f +
         static_cast<float>(DataGet_Custume_All_Auto(d)[6]);
}

int DataBaseScript::Get_Total_Hp_Player_Lv(const GameData& d) const {
  return Clamp(I64{d.playerLevel} * 30 + 500, "Get_Total_Hp_Player_Lv");
}

int DataBaseScript::GetData_Added_Hp_Charm(const GameData& d) const {
  return Clamp(I64{AbilityTerm(d, 21)} + AbilityTerm(d, 1), "GetData_Added_Hp_Charm");
}

int DataBaseScript::Get_Total_Hpup_Per(const GameData& d) const {
  return Clamp(I64{GetData_Added_Hp_Charm(d)} + DataGet_Custume_All_Auto(d)[1] +
                   GetData_Added_Hp_Per_Abilityup(d),
               "Get_Total_Hpup_Per");
}

int DataBaseScript::Get_Total_Hpup_Plus(const GameData& d) const {
  // The armor sum is a float, so it is cut to a whole number before it joins the integer terms.
  return Clamp(I64{GetData_Added_Hp_Plus_Abilityup(d)} +
                   Trunc(DataGet_Armor_InforData(d)[0], "Get_Total_Hpup_Plus") +
                   GetData_Status_Vit_Hp(d),
               "Get_Total_Hpup_Plus");
}

int DataBaseScript::Get_Total_Hp_End(const GameData& d) const {
  const float b = static_cast<float>(Get_Total_Hp_Player_Lv(d));
  const float p = static_cast<float>(Get_Total_Hpup_Per(d));
  // Built like the damage total: level 10 has 800, 25 percent makes it 1000, and the flat bonus is
  // added unscaled.
  return Clamp(I64{Get_Total_Hpup_Plus(d)} + Trunc(b * p * 0.01f + b, "Get_Total_Hp_End"),
               "Get_Total_Hp_End");
}

int DataBaseScript::GetData_Added_Def_Charm(const GameData& d) const {
  return Clamp(I64{AbilityTerm(d, 22)} + AbilityTerm(d, 2), "GetData_Added_Def_Charm");
}

int DataBaseScript::Get_Total_Defup(const GameData& d) const {
  return Clamp(I64{GetData_Added_Def_Charm(d)} + Trunc(DataGet_Armor_InforData(d)[1], "Get_Total_Defup"),
               "Get_Total_Defup");
}

// This reads the constant 0 in the costume list, so Get_Total_Def_End equals Get_Total_Defup for
// as long as that entry stays 0.
int DataBaseScript::Get_Total_Defup_Per(const GameData& d) const { return DataGet_Custume_All_Auto(d)[2]; }

int DataBaseScript::Get_Total_Def_End(const GameData& d) const {
  const float e = static_cast<float>(Get_Total_Defup(d));
  const float p = static_cast<float>(Get_Total_Defup_Per(d));
  return Trunc(e * p * 0.01f + e, "Get_Total_Def_End");
}

// The share removed is 1 - 50 / (defence + 50): defence 0 removes nothing, 50 removes half and 150
// removes three quarters. Each further point is worth less than the one before.
float DataBaseScript::Get_Defense_DamDown_Float(const GameData& d) const {
  // A defence of exactly -50 (only a damaged save) counts as no reduction.
  return 1.0f - numeric::Div(50.0f, static_cast<float>(Get_Total_Def_End(d)) + 50.0f,
                             "Get_Defense_DamDown_Float", 1.0f);
}

std::string DataBaseScript::Get_String_DamDown_Total(const GameData& d) const {
  const int percent = Trunc(100.0f * Get_Defense_DamDown_Float(d), "Get_String_DamDown_Total");
  return Text(919) + " " + std::to_string(percent) + "%";
}

float DataBaseScript::Get_Total_Move_Speed_Per_up(const GameData& d) const {
  // Adds the worn skin, the armor pieces and stat slot 2 as percent points;
  // Get_Total_Move_Speed_End turns 35 of them into a factor of 1.35.
  return static_cast<float>(Clamp(I64{DataGet_Custume_All_Auto(d)[0]} +
                                      Trunc(DataGet_Armor_InforData(d)[2], "Get_Total_Move_Speed_Per_up") +
                                      GetData_Status_Dex_Movespeed(d),
                                  "Get_Total_Move_Speed_Per_up"));
}

float DataBaseScript::Get_Total_Move_Speed_End(const GameData& d) const {
  return 1.0f + 0.01f * Get_Total_Move_Speed_Per_up(d);
}

float DataBaseScript::Get_Total_Skill_Charge_Float(const GameData& d) const {
  return 1.0f + 0.01f * static_cast<float>(GetData_Status_Int_SkillCharge(d));
}

float DataBaseScript::Get_Total_Magic_Chance_Per_up(const GameData& d) const {
  // DataGet_Upgrade_Data gives slot 6 five points per level, so level 4 adds 20 to the costume and
  // armor parts.
  return static_cast<float>(Clamp(I64{DataGet_Custume_All_Auto(d)[3]} +
                                      Trunc(DataGet_Armor_InforData(d)[3], "Get_Total_Magic_Chance_Per_up") +
                                      DataGet_Upgrade_Data(d, 6),
                                  "Get_Total_Magic_Chance_Per_up"));
}

int DataBaseScript::DataGet_Upgrade_Data(const GameData& d, int slot) const {
  // Slots 0 and 1 belong to the mine getters and have no value here, so they return 0 before the
  // saved level is read.
  if (slot < 2 || slot > 7) return 0;
  const I64 L = At(d.UpgradeLv, slot, "UpgradeLv");
  switch (slot) {
    case 2: return Clamp(L, "DataGet_Upgrade_Data");
    case 3: return Clamp(L + 10, "DataGet_Upgrade_Data");
    case 7: return Clamp(3 * L, "DataGet_Upgrade_Data");
    // Slots 4, 5 and 6 end up here: gold, experience and magic chance, each at 5 per level.
    default: return Clamp(5 * L, "DataGet_Upgrade_Data");
  }
}

float DataBaseScript::Get_Total_Gold_Get_Per_up(const GameData& d) const {
  return static_cast<float>(DataGet_Upgrade_Data(d, 4));
}

float DataBaseScript::Get_Total_Exp_Get_Per_up(const GameData& d) const {
  return static_cast<float>(DataGet_Upgrade_Data(d, 5));
}

int DataBaseScript::Get_Total_Potion_Max_End(const GameData& d) const {
  // The start of 15 is added here and not in DataGet_Upgrade_Data, whose slot 2 gives the bare
  // level.
  return Clamp(15 + I64{At(d.UpgradeLv, 2, "UpgradeLv")}, "Get_Total_Potion_Max_End");
}

int DataBaseScript::Get_Total_Potion_Ability_Persent_End(const GameData& d) const {
  return Clamp(I64{At(d.UpgradeLv, 3, "UpgradeLv")} + 10, "Get_Total_Potion_Ability_Persent_End");
}

int DataBaseScript::Get_Total_Potion_Ability_Plus_End(const GameData& d) const {
  return GetData_Added_Potion_Ability_Plus_Abilityup(d);
}

float DataBaseScript::Get_Total_Miss_Per_up(const GameData& d) const {
  // The helmet's SHIELD_DEF value acts as dodge chance, not as defence.
  return static_cast<float>(DataGet_Helmet_Ability(d, d.Equiped_Helmet)[1]);
}

float DataBaseScript::Get_Total_Block_Per_up(const GameData& d) const {
  // The shield's SHIELD_DEF value acts as block chance in the same way.
  return static_cast<float>(DataGet_Shd_Ability(d, d.Equiped_Shield)[1]);
}

float DataBaseScript::Get_Total_Miss_Persent_End(const GameData& d) const {
  // Dodge starts at 5 and stops at 85: a bonus of 30 gives 35, a bonus of 100 gives 85.
  return std::min(85.0f, 5.0f + Get_Total_Miss_Per_up(d));
}

float DataBaseScript::Get_Total_Block_Persent_End(const GameData& d) const {
  return std::min(85.0f, 5.0f + Get_Total_Block_Per_up(d));
}

int DataBaseScript::Get_Total_Power(const GameData& d) const {
  const int dmg = Get_Total_Damage_End(d);
  const float s = Get_Total_Default_Attack_Speed(d);
  const float c = Get_Total_Cri_Per(d);
  const float k = Get_Total_Cri_Dam(d);
  const int h = Get_Total_Hp_End(d);
  const float e = static_cast<float>(Get_Total_Defup(d));
  const float p = static_cast<float>(Get_Total_Defup_Per(d));

  // An interval of 0 (an empty or broken weapon row) adds no attack part.
  const int q = Trunc(numeric::Div(static_cast<float>(dmg), s, "Get_Total_Power"), "Get_Total_Power");
  // With 300 damage and an interval of 0.5, q is 600; critical chance 20 and critical damage 50
  // then add 50 * 20 * 600 * 0.001 = 600. The division of h by 50 drops its remainder.
  const I64 power = I64{q} + h / 50 + Get_Total_Hpup_Plus(d) + Get_Total_Hpup_Per(d) +
                    Trunc(k * (c * static_cast<float>(q)) * 0.001f, "Get_Total_Power") +
                    Trunc(e * p * 0.01f + e, "Get_Total_Power");
  return Clamp(power, "Get_Total_Power");
}

// ---- terms ----

int DataBaseScript::GetData_Added_Dam_Plus_Abilityup(const GameData& d) const { return AbilityTerm(d, 11); }
int DataBaseScript::GetData_Added_Dam_Per_Abilityup(const GameData& d) const { return AbilityTerm(d, 31); }

int DataBaseScript::GetData_Status_Str_Damup(const GameData& d) const {
  // Entry 1 of the stat list is the effect of the points spent, and entries 0 and 2 are not. Slot
  // 1 gives 3 damage per point.
  return GetData_Status_Data(1, At(d.Status_Player, 1, "Status_Player"))[1];
}

int DataBaseScript::GetData_Added_Hp_Plus_Abilityup(const GameData& d) const { return AbilityTerm(d, 12); }
int DataBaseScript::GetData_Added_Hp_Per_Abilityup(const GameData& d) const { return AbilityTerm(d, 32); }

int DataBaseScript::GetData_Status_Vit_Hp(const GameData& d) const {
  // Slot 4 gives 15 health per point, so 10 points add 150 to the flat health bonus.
  return GetData_Status_Data(4, At(d.Status_Player, 4, "Status_Player"))[1];
}

float DataBaseScript::GetData_Added_Cri_Per_Abilityup(const GameData& d) const {
  // Added as floats so small steps count: levels 25 and 10 give 2.5 + 1.0 = 3.5, where AbilityTerm
  // would leave 3.
  return GetData_Upgrade_Gem(13, At(d.Upgrade_Ability_Lv, 13, "Upgrade_Ability_Lv")) +
         GetData_Upgrade_Gem(33, At(d.Upgrade_Ability_Lv, 33, "Upgrade_Ability_Lv"));
}

float DataBaseScript::GetData_Added_Cri_Dam_Abilityup(const GameData& d) const {
  return GetData_Upgrade_Gem(14, At(d.Upgrade_Ability_Lv, 14, "Upgrade_Ability_Lv")) +
         GetData_Upgrade_Gem(34, At(d.Upgrade_Ability_Lv, 34, "Upgrade_Ability_Lv"));
}

int DataBaseScript::GetData_Status_Dex_Movespeed(const GameData& d) const {
  return GetData_Status_Data(2, At(d.Status_Player, 2, "Status_Player"))[1];
}

int DataBaseScript::GetData_Status_Int_SkillCharge(const GameData& d) const {
  return GetData_Status_Data(3, At(d.Status_Player, 3, "Status_Player"))[1];
}

int DataBaseScript::GetData_Added_Potion_Ability_Plus_Abilityup(const GameData& d) const {
  return Clamp(I64{AbilityTerm(d, 15)} + AbilityTerm(d, 35), "GetData_Added_Potion_Ability_Plus_Abilityup");
}

// ---- stat points ----

int DataBaseScript::Get_Total_Sp(const GameData& d) const { return d.playerLevel; }

std::vector<int> DataBaseScript::GetData_Status_Data(int slot, int points) const {
  // The list has 20 entries for any slot. An unknown slot returns before entry 0 is set, so its
  // list is all zeros.
  std::vector<int> out(20, 0);
  const I64 p = points;
  switch (slot) {
    case 1: out[1] = Clamp(3 * p, "GetData_Status_Data"); out[2] = 337; break;
    case 2: out[1] = points; out[2] = 176; break;
    case 3: out[1] = points; out[2] = 1236; break;
    case 4: out[1] = Clamp(15 * p, "GetData_Status_Data"); out[2] = 339; break;
    default: return out;
  }
  out[0] = 50;
  return out;
}

// ---- fight formulas ----

int DataBaseScript::Get_Damage_by_Defense(int damage, int defense) const {
  // A defence of exactly -50 (only from broken data) lets the hit through unreduced.
  const float a = numeric::Div(50.0f, static_cast<float>(defense) + 50.0f, "Get_Damage_by_Defense", 1.0f) *
                  static_cast<float>(damage);
  // The hit varies by a tenth either way: 100 damage against defence 50 gives a = 50 and a roll
  // between 45 and 55. A negative a would swap the ends, so min and max keep the range in order.
  const float lo = std::min(a * 0.9f, a * 1.1f);
  const float hi = std::max(a * 0.9f, a * 1.1f);
  const int hit = Trunc(engine::Random::Range(lo, hi), "Get_Damage_by_Defense");
  // A hit takes at least 1, even when defence or a damage of zero leaves nothing.
  return std::max(1, hit);
}

int DataBaseScript::Get_Sp_Damage_Dot(int effect, int hp) const {
  float f = 0.01f;
  if (effect == 0) f = 0.014f;
  else if (effect == 5) f = 0.015f;
  else if (effect == 9) f = 0.012f;
  // The limits outweigh the fraction at both ends: 500 health with effect 0 comes to about 7 and
  // is raised to 10, and huge health pools stop at 10000.
  return std::clamp(Trunc(f * static_cast<float>(hp), "Get_Sp_Damage_Dot"), 10, 10000);
}

int DataBaseScript::Get_Sp_Damage_Hit(int effect, int damage) const {
  // Effect 4 deals a fifth of the damage and all others a hundredth. 50 damage at a hundredth is
  // cut to 0, so the floor of 1 is what lands.
  const float f = effect == 4 ? 0.2f : 0.01f;
  return std::max(1, Trunc(f * static_cast<float>(damage), "Get_Sp_Damage_Hit"));
}

float DataBaseScript::Get_Data_End_Persent_Up(float base, float percent, bool withBase) const {
  const float up = base * percent * 0.01f;
  // withBase chooses between the raised value and the raise alone: base 200 with 15 percent gives
  // 230 or 30.
  return withBase ? up + base : up;
}
