// DataBaseScript: prices, level caps, upgrade rolls, dismantling, costumes, skills, crafting.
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

// 25L^2 + 50 and friends; evaluated in double so a damaged level clamps, never wraps.
int Square(double a, int level, double b, const char* what) {
  const double L = level;
  // Square(25, 10, 50) is 25 * 100 + 50 = 2550. The level passed in is the current one, so level 0
  // costs just b.
  return Trunc(a * L * L + b, what);
}

int Linear(double a, int level, double b, const char* what) { return Trunc(a * level + b, what); }

// p * level + p / 2 with p = 20 * rarity: the costume upgrade price.
int CostumeUpgradePrice(int rare, int level, const char* what) {
  // Rarity 3 at level 4 gives p = 60 and a price of 240 + 30 = 270. p is a multiple of 20, so
  // halving it loses nothing.
  const I64 p = I64{20} * rare;
  return Trunc(static_cast<double>(p) * level + static_cast<double>(p / 2), what);
}

}  // namespace

// ---- ability upgrades ----

float DataBaseScript::GetData_Upgrade_Gem(int slot, int level) const {
  const float L = static_cast<float>(level);
  // The effect grows in a straight line with the level: slot 13 at level 25 gives 2.5. Fractions
  // survive here, and callers that need whole numbers cut them off themselves. Unknown slots add
  // nothing.
  switch (slot) {
    case 0: case 1: case 4: case 12: return 5.0f * L;
    case 2: case 3: case 11: case 15: case 22: case 31: case 32: case 35: return L;
    case 13: case 33: return 0.1f * L;
    case 14: case 34: return 0.5f * L;
    case 20: return 2.0f * L;
    case 21: return 3.0f * L;
    default: return 0.0f;
  }
}

std::vector<std::string> DataBaseScript::GetString_Upgrade_Gem_FB(int slot) const {
  // The pair is the text before and after the number from GetData_Upgrade_Gem, so a new slot needs
  // an entry in both. Slot 4 is the one shown as a reduction.
  switch (slot) {
    case 0: case 1: case 13: case 14: case 20: case 21: case 31: case 32: case 33: case 34:
      return {"+", "%"};
    case 2: case 3: case 11: case 12: case 15: case 22: case 35:
      return {"+", ""};
    case 4:
      return {"-", "%"};
    default:
      return {"", ""};
  }
}

int DataBaseScript::GetData_MaxLv_Upgrade_Gem(int slot) const {
  // The cap also limits the effect: slot 4 stops at level 10, which is 5 * 10 = 50. An unknown
  // slot has cap 0, so no level from 0 up passes a "below the cap" test.
  switch (slot) {
    case 0: case 1: case 2: return 100;
    case 3: return 2;
    case 4: return 10;
    case 11: return 200;
    case 12: return 500;
    case 13: case 14: case 15: return 100;
    case 20: case 21: case 22: return 100;
    case 31: case 32: case 33: case 34: case 35: return 100;
    default: return 0;
  }
}

int DataBaseScript::GetData_Price_Upgrade_Gem(int slot, int level) const {
  const char* what = "GetData_Price_Upgrade_Gem";
  const int L = level;
  switch (slot) {
    case 0: case 1: case 2: case 11: case 12: case 13: case 14: case 15:
      return Square(25, L, 50, what);
    case 3: return Square(1500, L, 500, what);
    case 4: return Linear(250, L, 250, what);
    case 20: case 21: case 22:
      if (L <= 9) return Linear(4, L, 2, what);
      // The bands are tested upward, so only the upper edge is needed here. The negative constant
      // offsets the steeper slope: level 9 costs 4 * 9 + 2 = 38 and level 10 costs 8 * 10 - 20 =
      // 60.
      if (L <= 19) return Linear(8, L, -20, what);
      if (L <= 29) return Linear(20, L, -140, what);
      if (L <= 39) return Linear(40, L, -440, what);
      if (L <= 49) return Linear(80, L, -1240, what);
      if (L <= 59) return Linear(160, L, -3240, what);
      if (L <= 69) return Linear(200, L, -4440, what);
      if (L >= 80 && L <= 89) return Linear(300, L, -5000, what);
      return Linear(1000, L, -5000, what);
    case 31: case 32: case 33: case 34: case 35:
      // These prices are compared with the stock of material 32 in Check_RedOn_m32_Upgrade; level
      // 10 costs 2 * 100 + 1 = 201.
      return Square(2, L, 1, what);
    default: return 0;
  }
}

bool DataBaseScript::Check_RedOn_Gold_Upgrade(const GameData& d) const {
  for (int slot = 11; slot <= 15; ++slot) {
    const int lv = At(d.Upgrade_Ability_Lv, slot, "Upgrade_Ability_Lv");
    // True as soon as one slot is both affordable and below its cap. Without the cap test, a
    // finished slot would keep the sign lit for a player with enough gold.
    if (GetData_Price_Upgrade_Gem(slot, lv) <= d.gold && lv < GetData_MaxLv_Upgrade_Gem(slot)) return true;
  }
  return false;
}

bool DataBaseScript::Check_RedOn_Charm_Upgrade(const GameData& d) const {
  for (int slot = 20; slot <= 22; ++slot) {
    const int lv = At(d.Upgrade_Ability_Lv, slot, "Upgrade_Ability_Lv");
    // Same test as for gold, but slots 20 to 22 are paid from b_coin.
    if (GetData_Price_Upgrade_Gem(slot, lv) <= d.b_coin && lv < GetData_MaxLv_Upgrade_Gem(slot)) return true;
  }
  return false;
}

bool DataBaseScript::Check_RedOn_m32_Upgrade(const GameData& d) const {
  const int have = At(d.material, 32, "material");
  for (int slot : {31, 32, 34, 35}) {
    const int lv = At(d.Upgrade_Ability_Lv, slot, "Upgrade_Ability_Lv");
    // The literal 100 repeats the cap that GetData_MaxLv_Upgrade_Gem gives these slots, so a
    // change there must be made here too.
    if (GetData_Price_Upgrade_Gem(slot, lv) <= have && lv < 100) return true;
  }
  return false;
}

bool DataBaseScript::Check_RedOn_Shop_Draw_Weapon_Rare(const GameData& d) const {
  // Ids 91 to 95 are the same range that Get_Chest_Index_by_Star returns; owning a single one of
  // them is enough.
  for (int id = 91; id <= 95; ++id) {
    if (At(d.material, id, "material") > 0) return true;
  }
  return false;
}

// ---- level-goal packs ----

int DataBaseScript::Get_GoalPack_Lv(int goal) const {
  switch (goal) {
    case 0: return 5;
    case 1: return 10;
    case 2: return 15;
    case 3: return 20;
    default: return 1;
  }
}

// The second pack shares the first one's goal levels, so editing the list above moves both packs.
int DataBaseScript::Get_GoalPack2_Lv(int goal) const { return Get_GoalPack_Lv(goal); }

bool DataBaseScript::Check_RedOn_Lvup_Pack_On(const GameData& d) const {
  if (At(d.INAPP, 7, "INAPP") <= 0) return false;
  for (int i = 0; i < 4; ++i) {
    // Lit while a reached goal is still unclaimed. At level 12 goals 0 and 1 (levels 5 and 10) are
    // reached; once both are flagged, goal 2 waits for level 15 and the answer is false.
    if (d.playerLevel >= Get_GoalPack_Lv(i) && !At(d.GOALPACK_END, i, "GOALPACK_END")) return true;
  }
  return false;
}

bool DataBaseScript::Check_RedOn_Lvup_Pack2_On(const GameData& d) const {
  // The second pack has its own purchase entry and its own claimed flags, so claiming from one
  // pack leaves the other untouched.
  if (At(d.INAPP, 12, "INAPP") <= 0) return false;
  for (int i = 0; i < 4; ++i) {
    if (d.playerLevel >= Get_GoalPack2_Lv(i) && !At(d.GOALPACK_2_END, i, "GOALPACK_2_END")) return true;
  }
  return false;
}

// ---- mine, special and potion upgrades ----

int DataBaseScript::Get_Price_Upgrade_Mine(int level) const { return Square(250, level, 100, "Get_Price_Upgrade_Mine"); }

int DataBaseScript::Get_Mine_Data_Spdup(const GameData& d) const {
  // Each level takes one off a start of 60: level 15 gives 45.
  return Clamp(60 - I64{At(d.UpgradeLv, 0, "UpgradeLv")}, "Get_Mine_Data_Spdup");
}

int DataBaseScript::Get_Mine_Data_Maxup(const GameData& d) const {
  return Clamp(I64{At(d.UpgradeLv, 1, "UpgradeLv")} + 10, "Get_Mine_Data_Maxup");
}

int DataBaseScript::DataGet_Upgrade_Price(const GameData& d, int slot) const {
  // The slot's present level sets the price of the next step: level 5 costs 80 * 25 + 300 = 2300.
  return Square(80, At(d.UpgradeLv, slot, "UpgradeLv"), 300, "DataGet_Upgrade_Price");
}

int DataBaseScript::DataGet_Upgrade_Price_Gem(const GameData& d, int slot) const {
  return Linear(50, At(d.UpgradeLv, slot, "UpgradeLv"), 50, "DataGet_Upgrade_Price_Gem");
}

// ---- weapons ----

int DataBaseScript::Get_Price_Weapon_Sell(int weaponId) const {
  switch (WeaponRow(weaponId).ITEM_RARITY) {
    case 1: return 50;
    case 2: return 100;
    case 3: return 500;
    case 4: return 1000;
    case 5: return 2500;
    default: return 0;
  }
}

int DataBaseScript::Get_Weapon_Max_Lv(int star) const { return Clamp(I64{5} * star, "Get_Weapon_Max_Lv"); }

int DataBaseScript::Get_Weapon_Max_Lv_With_W_index(int weaponId) const {
  // Five levels per rarity step, the same rule as Get_Weapon_Max_Lv with the star read from the
  // weapon's row.
  return 5 * WeaponRow(weaponId).ITEM_RARITY;
}

std::vector<int> DataBaseScript::GetData_Price_Weapon_Upgrade(int weaponId, int level) const {
  const int r = WeaponRow(weaponId).ITEM_RARITY;
  // Rarities 2 to 6 use materials 72 to 76; rarity 1 and anything else use 71.
  const int stone = (r >= 2 && r <= 6) ? 70 + r : 71;
  int k = 0;
  if (level <= 5) k = 1;
  else if (level <= 10) k = 2;
  else if (level <= 15) k = 3;
  else if (level <= 20) k = 5;
  else if (level <= 25) k = 10;
  else k = 20;
  // Returns the material id, then the amount. The factor belongs to the whole level, not just the
  // levels inside the band: level 12 costs 3 * 12 + 1 = 37 and level 26 costs 20 * 26 + 1 = 521.
  return {stone, Clamp(I64{k} * level + 1, "GetData_Price_Weapon_Upgrade")};
}

bool DataBaseScript::Check_Persent_Weapon_Upgrade_Great() const {
  return engine::Random::Range(0.0f, 100.0f) <= 10.0f;
}

int DataBaseScript::Check_Plus_Numb_Upgrade_Weapon_Great() const {
  const float r = engine::Random::Range(0.0f, 100.0f);
  // Cumulative limits on one roll: about 1 percent give 5, the next 4 percent give 4, the next 15
  // percent give 3 and the rest give 2. There is no result below 2.
  if (r <= 1.0f) return 5;
  if (r <= 5.0f) return 4;
  if (r <= 20.0f) return 3;
  return 2;
}

std::vector<int> DataBaseScript::Get_Advance_Weapon_Need(int star) const {
  switch (star) {
    case 1: return {20, 0};
    case 2: return {200, 0};
    case 3: return {1000, 10};
    case 4: return {5000, 200};
    case 5: return {5000, 100};
    default: return {0, 0};
  }
}

std::vector<int> DataBaseScript::DataGet_Key_Break(int rarity, int level) const {
  // The draw order is fixed whatever the rarity: a discarded roll, the gold-key roll and
  // the default count come first.
  (void)engine::Random::Range(0, 101);
  // The top is excluded, so q runs 0 to 100 and the q <= 9 test below holds for 10 of 101 values.
  const int q = engine::Random::Range(0, 101);
  const int defaultCount = engine::Random::Range(1, 5);
  const int count = Clamp(I64{level} + 1, "DataGet_Key_Break");
  switch (rarity) {
    case 1: {
      const int silver = engine::Random::Range(2, 10);
      return {silver, 0, 71, count, 27, 1};
    }
    case 2: {
      const int silver = engine::Random::Range(5, 20);
      return {silver, 0, 72, count, 28, 1};
    }
    case 3: {
      const int silver = engine::Random::Range(20, 50);
      // The extra roll happens only when q hits, so the number of random draws here depends on q.
      // A hit gives 1 or 2, a miss gives 0.
      const int gold = q <= 9 ? engine::Random::Range(1, 3) : 0;
      return {silver, gold, 73, count, 29, 1};
    }
    case 4: {
      const int silver = engine::Random::Range(50, 200);
      // From rarity 4 up a miss still gives 1; a hit gives 2 to 5.
      const int gold = q <= 9 ? engine::Random::Range(2, 6) : 1;
      return {silver, gold, 74, count, 30, 1};
    }
    case 5: {
      const int silver = engine::Random::Range(100, 500);
      const int gold = q <= 9 ? engine::Random::Range(5, 20) : 1;
      return {silver, gold, 75, count, 30, 5};
    }
    default:
      // An unknown rarity ignores the level and uses the count of 1 to 4 rolled in advance.
      return {0, 0, 71, defaultCount, 26, 1};
  }
}

std::string DataBaseScript::Get_String_Weapon_Name(int weaponId) const {
  if (weaponId <= 0) return {};
  return Tables().GetNameData(WeaponRow(weaponId).ITEM_NAME_INT);
}

std::string DataBaseScript::Get_Sprite_Name_Weapon(int weaponId) const { return "S" + std::to_string(weaponId); }

// ---- costumes ----

int DataBaseScript::DataGet_Shd_Upgrade_Price(const GameData& d, int index) const {
  // The two lookups use different keys: the table wants the row id made from the index, while the
  // saved level sits at the plain index.
  return CostumeUpgradePrice(ShieldRow(RowIdOfIndex(index)).SHIELD_RARE, At(d.ShieldLv, index, "ShieldLv"),
                             "DataGet_Shd_Upgrade_Price");
}

int DataBaseScript::DataGet_Helmet_Upgrade_Price(const GameData& d, int index) const {
  // Helmet rows reuse the shield row type, hence the SHIELD_ column on a helmet.
  return CostumeUpgradePrice(HelmetRow(RowIdOfIndex(index)).SHIELD_RARE, At(d.HelmetLv, index, "HelmetLv"),
                             "DataGet_Helmet_Upgrade_Price");
}

int DataBaseScript::DataGet_Wing_Upgrade_Price(const GameData& d, int index) const {
  return CostumeUpgradePrice(WingRow(RowIdOfIndex(index)).WING_RARE, At(d.WingLv, index, "WingLv"),
                             "DataGet_Wing_Upgrade_Price");
}

int DataBaseScript::DataGet_Shd_Price(int index) const { return ShieldRow(RowIdOfIndex(index)).SHIELD_PRICE; }
int DataBaseScript::DataGet_Helmet_Price(int index) const { return HelmetRow(RowIdOfIndex(index)).SHIELD_PRICE; }
int DataBaseScript::DataGet_Wing_Price(int index) const { return WingRow(RowIdOfIndex(index)).WING_PRICE; }
int DataBaseScript::DataGet_SkinPrice(int index) const { return SkinRow(RowIdOfIndex(index)).SKIN_PRICE; }

int DataBaseScript::DataGet_Shd_Buy_Type(int index) const { return ShieldRow(RowIdOfIndex(index)).SHIELD_BUYTYPE; }
int DataBaseScript::DataGet_Helmet_Buy_Type(int index) const { return HelmetRow(RowIdOfIndex(index)).SHIELD_BUYTYPE; }
int DataBaseScript::DataGet_Wing_Buy_Type(int index) const { return WingRow(RowIdOfIndex(index)).WING_BUYTYPE; }
int DataBaseScript::DataGet_Skin_Buy_Type(int index) const { return SkinRow(RowIdOfIndex(index)).SKIN_BUYTYPE; }

std::string DataBaseScript::DataGet_Shd_Name(int index) const {
  return Tables().GetNameData(ShieldRow(RowIdOfIndex(index)).NAME_INT);
}
std::string DataBaseScript::DataGet_Helmet_Name(int index) const {
  return Tables().GetNameData(HelmetRow(RowIdOfIndex(index)).NAME_INT);
}
std::string DataBaseScript::DataGet_Wing_Name(int index) const {
  return Tables().GetNameData(WingRow(RowIdOfIndex(index)).NAME_INT);
}
std::string DataBaseScript::DataGet_Skin_Name(int index) const {
  return Tables().GetNameData(SkinRow(RowIdOfIndex(index)).NAME_INT);
}

// ---- skills ----

int DataBaseScript::DataGet_Skill_Value(const GameData& d, int skill) const {
  const I64 v = SkillRow(skill).SKILL_VALUE;
  const I64 L = At(d.PetLv, skill, "PetLv");
  // Each level adds a tenth of the base. Multiplying before dividing keeps the small steps: value
  // 25 at level 3 gives 25 + 75 / 10 = 32, whereas 3 / 10 alone would be 0.
  return Clamp(v + L * v / 10, "DataGet_Skill_Value");
}

int DataBaseScript::DataGet_Skill_UpgradePrice(const GameData& d, int skill) const {
  const I64 p = SkillRow(skill).SKILL_PRICE_UPGRADE;
  const I64 L = At(d.PetLv, skill, "PetLv");
  // Each level adds half the base price, so 100 at level 3 becomes 100 + 150 = 250.
  return Clamp(p + L * p / 2, "DataGet_Skill_UpgradePrice");
}

int DataBaseScript::Data_Attack_Speed_Change(float interval) const {
  // A shorter interval gives a larger number: 0.5 gives 50. Div handles an interval of zero, which
  // a plain division would turn into infinity.
  return Trunc(numeric::Div(25.0f, interval, "Data_Attack_Speed_Change"), "Data_Attack_Speed_Change");
}

// ---- gold packs, crafting, keys ----

std::vector<int> DataBaseScript::GetData_Goldpack(int pack) const {
  // Bigger packs give more per unit: the second number divided by the first is 100, 110, 120 and
  // then 125. An unknown pack gives 10 per unit.
  switch (pack) {
    case 0: return {100, 10000};
    case 1: return {500, 55000};
    case 2: return {1000, 120000};
    case 3: return {2000, 250000};
    default: return {10, 100};
  }
}

std::vector<int> DataBaseScript::GetData_Craft_Material(int target) const {
  // Targets 71 to 76 form a chain, each naming the id just below it first, while 91 to 95 start
  // from ids 26 to 30.
  switch (target) {
    case 71: return {70, 10, 100, 0, 0};
    case 72: return {71, 10, 100, 0, 0};
    case 73: return {72, 10, 500, 0, 0};
    case 74: return {73, 10, 2500, 0, 0};
    case 75: return {74, 10, 50000, 0, 0};
    case 76: return {75, 10, 2500000, 0, 0};
    case 91: return {26, 10, 100, 1, 10};
    case 92: return {27, 10, 500, 1, 25};
    case 93: return {28, 10, 5000, 1, 50};
    case 94: return {29, 10, 100000, 1, 250};
    case 95: return {30, 10, 2000000, 1, 1000};
    default: return {71, 10, 1000, 0, 0};
  }
}

std::vector<int> DataBaseScript::GetData_Craft_Etc_Item(int item) const {
  if (item == 1) return {0, 1000, 10000};
  return {1, 1000, 10000};
}

int DataBaseScript::GetData_Now_Etc_Item(const GameData& d, int item) const {
  if (item == 1) return d.Sliver_Key;
  if (item == 2) return d.Gold_Key;
  return 0;
}

void DataBaseScript::GetData_toPlus_Etc_Item(GameData& d, int item, int n) const {
  // The sum is formed in 64 bits and clamped, so a full counter cannot wrap to a negative one.
  // Items other than 1 and 2 are ignored, in line with the 0 that GetData_Now_Etc_Item reports for
  // them.
  if (item == 1) d.Sliver_Key = Clamp(I64{d.Sliver_Key} + n, "GetData_toPlus_Etc_Item");
  else if (item == 2) d.Gold_Key = Clamp(I64{d.Gold_Key} + n, "GetData_toPlus_Etc_Item");
}

int DataBaseScript::Get_Chest_Index_by_Star(int star) const {
  return (star >= 2 && star <= 5) ? 90 + star : 91;
}
