// DataBaseScript: weapon picks, battle drops, bag room, stage tables and experience.
#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "rules/DataBaseScript.h"
#include "engine/core/Numeric.h"

using numeric::At;
using numeric::Clamp;
using numeric::Trunc;

namespace {

using I64 = std::int64_t;

// The bag's fixed slot count; the room checks are stated against it.
constexpr int kBagSlots = 100;

// Misses allowed before a pick gives up on a rarity no weapon has.
constexpr int kDrawMisses = 100000;

// These ids are returned without checking that the table has a row for them. Rarity 1 and every
// unlisted rarity share id 1.
int FallbackWeapon(int rarity) {
  switch (rarity) {
    case 2: return 2;
    case 3: return 16;
    case 4: return 26;
    case 5: return 50;
    default: return 1;
  }
}

// A random id 1..maxIndex whose row passes `accept`, or the rarity's fallback after the
// last allowed miss. Ids without a row count as misses.
template <class Accept>
int PickWeapon(int maxIndex, int rarity, Accept accept) {
  const auto& weapons = DataBaseScript::Tables().refWeapon;
  // Range leaves out its top, so one is added to keep maxIndex itself drawable: 120 gives ids 1 to
  // 120. The sum is 64-bit so the largest int cannot wrap.
  const int top = Clamp(I64{maxIndex} + 1, "WeaponDraw");
  int counter = kDrawMisses;
  for (;;) {
    const int id = engine::Random::Range(1, top);
    auto it = weapons.find(id);
    if (it != weapons.end() && accept(it->second)) return id;
    // The count is tested after the decrement, so 100000 misses are forgiven and the next one ends
    // the loop. Without this exit a rarity that no row carries would loop forever.
    if (--counter < 0) {
      engine::Debug::Log("ERROR:DRAW 10000");  // a developer note; the draw still gives a weapon
      return FallbackWeapon(rarity);
    }
  }
}

using StageSlot = int RefStage::*;
// Indexed [wave][position] from zero while the column names count from one: kWaveSlots[2][4] is
// STAGE_W3_M5. IsWave must keep matching the outer length of five.
constexpr std::array<std::array<StageSlot, 7>, 5> kWaveSlots = {{
    {&RefStage::STAGE_W1_M1, &RefStage::STAGE_W1_M2, &RefStage::STAGE_W1_M3, &RefStage::STAGE_W1_M4,
     &RefStage::STAGE_W1_M5, &RefStage::STAGE_W1_M6, &RefStage::STAGE_W1_M7},
    {&RefStage::STAGE_W2_M1, &RefStage::STAGE_W2_M2, &RefStage::STAGE_W2_M3, &RefStage::STAGE_W2_M4,
     &RefStage::STAGE_W2_M5, &RefStage::STAGE_W2_M6, &RefStage::STAGE_W2_M7},
    {&RefStage::STAGE_W3_M1, &RefStage::STAGE_W3_M2, &RefStage::STAGE_W3_M3, &RefStage::STAGE_W3_M4,
     &RefStage::STAGE_W3_M5, &RefStage::STAGE_W3_M6, &RefStage::STAGE_W3_M7},
    {&RefStage::STAGE_W4_M1, &RefStage::STAGE_W4_M2, &RefStage::STAGE_W4_M3, &RefStage::STAGE_W4_M4,
     &RefStage::STAGE_W4_M5, &RefStage::STAGE_W4_M6, &RefStage::STAGE_W4_M7},
    {&RefStage::STAGE_W5_M1, &RefStage::STAGE_W5_M2, &RefStage::STAGE_W5_M3, &RefStage::STAGE_W5_M4,
     &RefStage::STAGE_W5_M5, &RefStage::STAGE_W5_M6, &RefStage::STAGE_W5_M7},
}};
constexpr std::array<StageSlot, 5> kWaveBoss = {&RefStage::STAGE_W1_BOSS, &RefStage::STAGE_W2_BOSS,
                                                &RefStage::STAGE_W3_BOSS, &RefStage::STAGE_W4_BOSS,
                                                &RefStage::STAGE_W5_BOSS};

bool IsStageMode(int mode) { return mode >= 0 && mode <= 3; }
bool IsWave(int wave) { return wave >= 0 && wave <= 4; }

}  // namespace

// ---- weapon picks ----

int DataBaseScript::WeaponDraw(int rarity) const {
  return PickWeapon(Max_Index_Weapon, rarity,
                    [rarity](const RefWeapon& w) { return w.ITEM_RARITY == rarity; });
}

int DataBaseScript::WeaponDraw_with_Type(int rarity, int kind) const {
  // Both columns must match. If no row has the pair, the fallback goes by rarity alone, so the
  // weapon returned then need not be of the asked kind.
  return PickWeapon(Max_Index_Weapon, rarity, [rarity, kind](const RefWeapon& w) {
    return w.ITEM_RARITY == rarity && w.ITEM_W_TYPE == kind;
  });
}

int DataBaseScript::Draw_With_Star(int star) const { return WeaponDraw(star); }

int DataBaseScript::DrawNormal() const {
  const float r = engine::Random::Range(0.0f, 100.0f);
  int rarity = 1;
  // The limits are cumulative and tested from the rarest: 0.05 gives rarity 4, 7 gives 3, 30 gives
  // 2 and 80 leaves 1. Rarity 5 is never asked for here.
  if (r <= 0.1f) rarity = 4;
  else if (r <= 10.0f) rarity = 3;
  else if (r <= 50.0f) rarity = 2;
  return WeaponDraw(rarity);
}

int DataBaseScript::Check_Draw_Index_By_Type(int type) const {
  if (type == 0) return DrawNormal();
  if (type != 1) return 1;
  // Top excluded: n runs 1 to 9999.
  const int n = engine::Random::Range(1, 10000);
  int rarity = 2;
  // Of the 9999 values, 50 give rarity 4, 1500 give 3 and the other 8449 give 2, so this draw
  // never asks for rarity 1.
  if (n <= 50) rarity = 4;
  else if (n <= 1550) rarity = 3;
  return WeaponDraw(rarity);
}

int DataBaseScript::Get_Rare_Weapon(int weaponId) const {
  // Id 0 marks an empty bag slot, so it and negative ids count as rarity 1 with no row lookup.
  if (weaponId <= 0) return 1;
  return WeaponRow(weaponId).ITEM_RARITY;
}

int DataBaseScript::Get_Drop_Weapon_By_Mode_Stage(int mode, int stage, int difficulty, bool dropEvent) const {
  const float r = engine::Random::Range(0.0f, 100.0f);
  // One multiplier scales all three chances: stage 50 at difficulty 1 gives 0.5 + 1 + 0.5 = 2.
  const float m = static_cast<float>(stage) * 0.01f + 1.0f + static_cast<float>(difficulty) * 0.5f;
  const float s4 = (dropEvent ? 0.02f : 0.01f) * m;
  const float s3 = (dropEvent ? 0.2f : 0.1f) * m;
  const float s2 = (dropEvent ? 20.0f : 10.0f) * m;
  int rarity = 1;
  // The chances are stacked into bands, rarest first. With m = 2 and no event, rolls up to 0.02
  // give rarity 4, up to 0.22 give 3 and up to 20.22 give 2.
  if (r <= s4) rarity = 4;
  else if (r <= s4 + s3) rarity = 3;
  else if (r <= (s4 + s3) + s2) rarity = 2;
  // The mode sets a floor after the roll: mode 1 lifts 1 to 2, modes 2 and 3 lift 1 and 2 to 3. A
  // rolled 4 stays.
  if (mode == 1 && rarity == 1) rarity = 2;
  if ((mode == 2 || mode == 3) && rarity <= 2) rarity = 3;
  return WeaponDraw(rarity);
}

// ---- bag room ----

// A record stored with a longer bag keeps its extra slots, but the bag is only the first
// kBagSlots: a weapon stored beyond them would never be shown.
int DataBaseScript::CheckArray_Weapon(const GameData& d) const {
  const std::size_t slots = std::min<std::size_t>(d.WeaponHave.size(), kBagSlots);
  for (std::size_t i = 0; i < slots; ++i) {
    if (d.WeaponHave[i] == 0) return static_cast<int>(i);
  }
  return kNoWeaponSlot;
}

int DataBaseScript::Check_Inven_Weapon_Now_Have(const GameData& d) const {
  const std::size_t slots = std::min<std::size_t>(d.WeaponHave.size(), kBagSlots);
  // Slot 0 holds the weapon in use, so the search starts at 1. The index of the first gap doubles
  // as the number of slots before it, and a bag with no gap answers 100.
  for (std::size_t i = 1; i < slots; ++i) {
    if (d.WeaponHave[i] == 0) return static_cast<int>(i);
  }
  return kBagSlots;
}

bool DataBaseScript::Check_Inven_Weapon_Draw(const GameData& d, int n) const {
  // One slot answers for n: with n = 10 only slot 90 is read. That is enough only while the
  // weapons are packed toward the front of the bag.
  const int slot = Clamp(I64{kBagSlots} - n, "Check_Inven_Weapon_Draw");
  if (!numeric::InRange(d.WeaponHave, slot, "WeaponHave (Check_Inven_Weapon_Draw)")) return false;
  return d.WeaponHave[static_cast<std::size_t>(slot)] == 0;
}

bool DataBaseScript::Check_Inven_Possible(const GameData& d) const {
  const int last = kBagSlots - 1;
  if (!numeric::InRange(d.WeaponHave, last, "WeaponHave (Check_Inven_Possible)")) return false;
  return d.WeaponHave[last] == 0;
}

// ---- drops ----

float DataBaseScript::Get_Persent_Drop_by_Normal_Persent(const GameData& d, float p, bool dropEvent) const {
  // Both bonuses are taken from the plain p and do not multiply each other: p = 10 with the event
  // and 50 magic chance gives 10 + 10 + 5 = 25.
  return p + (dropEvent ? p : 0.0f) + Get_Total_Magic_Chance_Per_up(d) * p * 0.01f;
}

std::vector<float> DataBaseScript::Get_Drop_Material_By_Mode_Stage(int mode, int stage, int) const {
  static constexpr std::array<int, 16> kA = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 13, 12, 18, 20, 19, 18};
  static constexpr std::array<int, 16> kB = {3, 5, 7, 9, 11, 13, 15, 17, 19, 17, 17, 18, 17, 18, 20, 15};
  switch (mode) {
    case 0: {
      // Stages go in tens: 1 to 10 use entry 0 and 151 to 160 use entry 15. Stage 25 gives 24 / 10
      // = 2, so the list carries 6 and 7.
      const I64 c = (I64{stage} - 1) / 10;
      if (c < 0 || c > 15) break;
      return {0, 10, 1, 1, static_cast<float>(kA[c]), 1, static_cast<float>(kB[c]), 1};
    }
    case 1: return {0, 10, 1, 1, 21, 1, 23, 1};
    case 2: return {0, 10, 1, 1, 22, 1, 24, 1};
    case 3: return {0, 10, 1, 1, 21, 1, 25, 1};
    default: break;
  }
  return {0, 1, 1, 1, 2, 0.01f, 3, 0.01f};
}

// ---- stage tables ----

int DataBaseScript::Get_Map_Csv_Level(int mode, int stage, int difficulty) const {
  const RefStage* row = StageRow(mode, stage);
  if (!row) return 0;
  // Difficulty counts in mode 0 alone, where a stage level of 15 at difficulty 2 becomes 155.
  if (mode != 0) return row->STAGE_LV;
  int extra = 0;
  switch (difficulty) {
    case 1: extra = 70; break;
    case 2: extra = 140; break;
    case 3: extra = 210; break;
    case 4: extra = 300; break;
    default: break;
  }
  return Clamp(I64{row->STAGE_LV} + extra, "Get_Map_Csv_Level");
}

int DataBaseScript::Get_Map_Csv_Max_Wave(int mode, int stage) const {
  const RefStage* row = StageRow(mode, stage);
  return row ? row->STAGE_WAVE : 0;
}

std::vector<int> DataBaseScript::Get_Map_Csv_Enemy_Index(int mode, int stage, int wave) const {
  std::vector<int> out(7, 0);
  if (!IsStageMode(mode) || !IsWave(wave)) return out;
  const RefStage* row = StageRow(mode, stage);
  for (int i = 0; i < 7; ++i) out[i] = row->*kWaveSlots[wave][i];
  return out;
}

int DataBaseScript::Get_Map_Csv_Enemy_Numbers(int mode, int stage, int wave) const {
  int n = 0;
  // Counts filled positions, not distinct kinds: {5, 5, 0, 7, 0, 0, 0} gives 3.
  for (int kind : Get_Map_Csv_Enemy_Index(mode, stage, wave)) n += kind > 0 ? 1 : 0;
  return n;
}

int DataBaseScript::Get_Map_Csv_Boss_Index(int mode, int stage, int wave) const {
  if (!IsStageMode(mode) || !IsWave(wave)) return 0;
  return StageRow(mode, stage)->*kWaveBoss[wave];
}

std::vector<int> DataBaseScript::Get_Map_Csv_Drop_Always_Materials(int mode, int stage) const {
  const RefStage* row = StageRow(mode, stage);
  if (!row) return {1, 1};
  return {row->STAGE_GET_MATERIAL_INDEX, row->STAGE_GET_MATERIAL_NUMB};
}

// ---- experience ----

int DataBaseScript::Need_Exp(int level) const {
  const double L = level;
  return Trunc(200 * L * L + 200, "Need_Exp");
}

int DataBaseScript::Get_Exp_by_PlayerLv(const GameData& d, int exp) const {
  const int L = d.playerLevel;
  const I64 x = exp;
  I64 credited;
  // The credited share shrinks with player level: 1000 exp is worth 5000 at level 10, 30 at level
  // 45 (1000 / 33) and 0 at level 75.
  if (L <= 10) credited = Trunc(static_cast<float>(exp) * 5.0f, "Get_Exp_by_PlayerLv");
  else if (L <= 20) credited = x * 2;
  else if (L <= 30) credited = x / 2;
  else if (L <= 40) credited = x / 10;
  else if (L <= 50) credited = x / 33;
  else if (L <= 60) credited = x / 150;
  else if (L <= 70) credited = x / 1000;
  else credited = x / 5000;
  // The floor of 1 means a gain is credited even when the division leaves 0 or exp itself is zero
  // or negative.
  return std::max(1, Clamp(credited, "Get_Exp_by_PlayerLv"));
}
