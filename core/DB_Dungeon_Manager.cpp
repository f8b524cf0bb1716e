/*
 * Works out ticket counts, caps, refill periods and rewards from the save record and the rule
 * tables. Modes 1 and 2 hold their tickets as counts in Now_Ticket, while mode 3 derives its count
 * from two daily counters, so spending lowers a number in the first case and raises one in the
 * second. Upgrade levels and INAPP slots shift the caps, the period and the sweep reward. The
 * overloads without a record forward to the ones that take it. Changes stay in memory until a
 * caller saves.
 */
#include "core/DB_Dungeon_Manager.h"

#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "rules/DataBaseScript.h"
#include "engine/core/Numeric.h"

using numeric::At;
using numeric::Clamp;

namespace {

using I64 = std::int64_t;

engine::Ref<DB_Dungeon_Manager> g_instance;

bool PackOwned(const GameData& d, int pack) { return At(d.INAPP, pack, "INAPP") >= 1; }

// Adds delta to element i of v when i is inside it (logged once otherwise).
void AddAt(std::vector<int>& v, int i, I64 delta, const char* what) {
  // The sum is formed in 64 bits and then clamped, so a large delta cannot wrap the int.
  if (!numeric::InRange(v, i, what)) return;
  v[static_cast<std::size_t>(i)] = Clamp(I64{v[static_cast<std::size_t>(i)]} + delta, what);
}

}  // namespace

DB_Dungeon_Manager* DB_Dungeon_Manager::instance() { return g_instance.get(); }

void DB_Dungeon_Manager::Awake() { g_instance = this; }

int DB_Dungeon_Manager::Get_Max_Ticket(const GameData& d, int mode) const {
  switch (mode) {
    case 1:
      // Upgrade level 5 gives 5 + 2 = 7 tickets, or 5 + 4 = 9 with pack 4.
      return Clamp(I64{At(d.Upgrade_Ability_Lv, 3, "Upgrade_Ability_Lv")} + (PackOwned(d, 4) ? 4 : 2),
                   "Get_Max_Ticket");
    case 2: return PackOwned(d, 7) ? 3 : 1;
    case 3: return PackOwned(d, 12) ? 4 : 2;
    default: return 1;
  }
}

int DB_Dungeon_Manager::Get_Now_Ticket(const GameData& d, int mode) const {
  switch (mode) {
    case 1: return At(d.Now_Ticket, 1, "Now_Ticket");
    case 2: return At(d.Now_Ticket, 2, "Now_Ticket");
    case 3:
      // With a cap of 2, one ticket bought and two used today, 2 + 1 - 2 = 1 is left. Clearing
      // both daily counters therefore brings the full cap back.
      return Clamp(I64{Get_Max_Ticket(d, 3)} + At(d.Now_Buyed_Ticket_Daily, 3, "Now_Buyed_Ticket_Daily") -
                       At(d.Now_Use_Ticket_Daily, 3, "Now_Use_Ticket_Daily"),
                   "Get_Now_Ticket");
    default: return 0;
  }
}

float DB_Dungeon_Manager::Get_Max_Time_Ticket(const GameData& d, int mode) const {
  if (mode != 1) return 600.0f;
  // Each level takes 5% off the 600 seconds: level 4 gives 600 - 120 = 480. Level 20 reaches 0, so
  // callers that divide by the period must check it first.
  const float level = static_cast<float>(At(d.Upgrade_Ability_Lv, 4, "Upgrade_Ability_Lv"));
  return 600.0f - level * 5.0f * 600.0f / 100.0f;
}

bool DB_Dungeon_Manager::Can_Go_Dungeon(const GameData& d, int mode) const { return Get_Now_Ticket(d, mode) > 0; }

void DB_Dungeon_Manager::toUse_Ticket(GameData& d, int mode) const {
  // Spending with nothing held would leave a negative count (or a daily use beyond the
  // allowance); it is refused instead.
  if (mode >= 1 && mode <= 3 && Get_Now_Ticket(d, mode) <= 0) {
    engine::Debug::Log("DB_Dungeon_Manager: no ticket of mode " + std::to_string(mode) + " to spend");
    return;
  }
  switch (mode) {
    case 1: case 2: AddAt(d.Now_Ticket, mode, -1, "Now_Ticket"); break;
    // One more use lowers the derived count of mode 3 by one.
    case 3: AddAt(d.Now_Use_Ticket_Daily, 3, 1, "Now_Use_Ticket_Daily"); break;
    default: break;
  }
}

void DB_Dungeon_Manager::Get_Plus_Ticket(GameData& d, int mode, int n) const {
  // Mode 3 is left out because its count is not read from Now_Ticket.
  if (mode == 1 || mode == 2) AddAt(d.Now_Ticket, mode, n, "Now_Ticket");
}

int DB_Dungeon_Manager::Get_Max_Cleared_Stage(const GameData& d, int mode) const {
  switch (mode) {
    case 1: return d.Maxstageclear_BossRaid;
    case 2: return At(d.stageClear, 2, "stageClear");
    case 3: return At(d.stageClear, 3, "stageClear");
    default: return 0;
  }
}

int DB_Dungeon_Manager::Get_Max_Stage(int mode) const {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  switch (mode) {
    case 0: return rules.MaxStage_Mission;
    case 1: return rules.MaxStage_BossRaid;
    case 2: return rules.MaxStage_M2_Golem;
    case 3: return rules.MaxStage_M3_DeathKnight;
    default: return 0;
  }
}

int DB_Dungeon_Manager::Get_Drop_Boss_Coin(int stage) const {
  return Clamp(I64{stage} + engine::Random::Range(0, 3), "Get_Drop_Boss_Coin");
}

// For mode 3 at stage 10 this gives 10 to 12 coins, 70 material and 3000 gold; pack 4 triples them
// to 30 to 36, 210 and 9000. A mode outside 1 to 3 yields weapon id 1 and one of each amount
// before tripling.
std::vector<int> DB_Dungeon_Manager::Get_Drop_Item_Pass(const GameData& d, int mode, int stage) const {
  std::vector<int> out(20, 0);
  // Stage is widened first so that stage * 300 * 3 cannot overflow before the clamp.
  const I64 s = stage;
  I64 coins = 1, mat0 = 1, gold = 1;
  if (mode >= 1 && mode <= 3) {
    out[0] = DataBaseScript::InstanceOrDefault().Get_Drop_Weapon_By_Mode_Stage(mode, stage, 0);
    coins = s + engine::Random::Range(0, 3);
    mat0 = s * (mode == 3 ? 7 : 3);
    gold = s * (mode == 3 ? 300 : 100);
  } else {
    out[0] = 1;
  }
  // The factor applies to amounts only; out[0] is an id and must not be multiplied.
  const I64 k = PackOwned(d, 4) ? 3 : 1;
  out[1] = Clamp(coins * k, "Get_Drop_Item_Pass");
  out[2] = Clamp(mat0 * k, "Get_Drop_Item_Pass");
  out[3] = Clamp(gold * k, "Get_Drop_Item_Pass");
  return out;
}

// ---- the live record ----

int DB_Dungeon_Manager::Get_Max_Ticket(int mode) const { return Get_Max_Ticket(DataBaseScript::Record(), mode); }
int DB_Dungeon_Manager::Get_Now_Ticket(int mode) const { return Get_Now_Ticket(DataBaseScript::Record(), mode); }
float DB_Dungeon_Manager::Get_Max_Time_Ticket(int mode) const {
  return Get_Max_Time_Ticket(DataBaseScript::Record(), mode);
}
bool DB_Dungeon_Manager::Can_Go_Dungeon(int mode) const { return Can_Go_Dungeon(DataBaseScript::Record(), mode); }
void DB_Dungeon_Manager::toUse_Ticket(int mode) const { toUse_Ticket(DataBaseScript::Record(), mode); }
void DB_Dungeon_Manager::Get_Plus_Ticket(int mode, int n) const { Get_Plus_Ticket(DataBaseScript::Record(), mode, n); }
int DB_Dungeon_Manager::Get_Max_Cleared_Stage(int mode) const {
  return Get_Max_Cleared_Stage(DataBaseScript::Record(), mode);
}
std::vector<int> DB_Dungeon_Manager::Get_Drop_Item_Pass(int mode, int stage) const {
  return Get_Drop_Item_Pass(DataBaseScript::Record(), mode, stage);
}
