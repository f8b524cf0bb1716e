/*
 * Counts what a run earns and pays it into the save record once the stage is cleared. ResetRun
 * empties the counters, AddMaterial and AddBook count drops behind an index check, and CommitClear
 * writes the totals to dm.gameData and returns a ClearCommit with the amounts. CommitClear is
 * const and leaves the tally as it was, so a second call for the same clear would pay the gains
 * again.
 */
#include "battle/BattleTally.h"

#include <string>

#include "core/DB_Dungeon_Manager.h"
#include "core/DataManager.h"
#include "core/DataStream_PFB.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"
#include "rules/QuestCounters.h"

namespace {

// A best stage only moves up: with a best of 12, clearing stage 7 leaves 12 and clearing stage 13
// makes it 13.
void RaiseTo(int& best, int stage) {
  if (best < stage) best = stage;
}

void SaveCountdowns() {
  if (DataStream_PFB* s = DataStream_PFB::instance.get()) s->Save_Data_Time();
}

}  // namespace

void BattleTally::ResetRun() {
  GetExp = 0;
  GETITEM_B_COIN = 0;
  KILL_MON_NORMAL = 0;
  KILL_MON_BOSS = 0;
  GetGold = 0;
  GETITEM_.fill(0);
  GETITEM_2.fill(0);
}

bool BattleTally::AddMaterial(int index, int n) {
  // Checked before the array is touched: 0 to 99 are counted, while -1 or 100 changes nothing and
  // returns false.
  if (index < 0 || index >= kMaterials) {
    engine::Debug::Log("BattleTally: material index " + std::to_string(index) + " outside 0.." +
                       std::to_string(kMaterials - 1) + ", skipped");
    return false;
  }
  GETITEM_[index] += n;
  return true;
}

bool BattleTally::AddBook(int index, int n) {
  if (index < 0 || index >= kBooks) {
    engine::Debug::Log("BattleTally: book kind " + std::to_string(index) + " outside 0.." +
                       std::to_string(kBooks - 1) + ", skipped");
    return false;
  }
  GETITEM_2[index] += n;
  return true;
}

ClearCommit BattleTally::CommitClear(DataManager& dm, const ClearContext& c) const {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  GameData& d = dm.gameData;
  ClearCommit r;

  // Bonuses (the special upgrades' gold and experience percentages) and live events.
  r.goldBonus = numeric::Trunc(rules.Get_Data_End_Persent_Up(static_cast<float>(GetGold), c.goldPerUp, false),
                               "gold bonus");
  r.expBonus = numeric::Trunc(rules.Get_Data_End_Persent_Up(static_cast<float>(GetExp), c.expPerUp, false),
                              "exp bonus");
  // The event share is one more copy of the raw gain, without the bonus: 100 gold with a bonus of
  // 20 pays 100 + 20 + 100 = 220.
  r.eventGold = c.eventGold2x ? GetGold : 0;
  r.eventExp = c.eventExp2x ? GetExp : 0;

  // Materials, books, experience, gold, boss coins.
  for (int i = 0; i < kMaterials && i < static_cast<int>(d.material.size()); ++i) d.material[i] += GETITEM_[i];
  d.Normal_Book += GETITEM_2[0];
  d.Rare_Book += GETITEM_2[1];
  // The conversion gets the record before playerExp grows, and the event and bonus shares pass
  // through it together with the base gain.
  r.expAdded = rules.Get_Exp_by_PlayerLv(d, r.eventExp + r.expBonus + GetExp);
  d.playerExp += r.expAdded;
  const double gold0 = d.gold;
  d.gold += GetGold;
  d.gold += r.goldBonus;
  d.gold += r.eventGold;
  r.goldAdded = d.gold - gold0;
  if (GETITEM_B_COIN != 0) d.b_coin += GETITEM_B_COIN;

  // The weapon into the first empty bag slot. A full bag keeps every weapon it holds: the won
  // weapon is not stored.
  if (GETITEM_WEAPON >= 1) {
    r.weapon = GETITEM_WEAPON;
    const int slot = rules.CheckArray_Weapon(d);
    // A slot outside WeaponHave counts as a full bag. The weapon book is updated only on the
    // branch that stores the weapon.
    if (slot >= 0 && slot < static_cast<int>(d.WeaponHave.size())) {
      d.WeaponHave[slot] = GETITEM_WEAPON;
      r.weaponSlot = slot;
      dm.Get_Weapon_Book_On_Redon_by_Index(GETITEM_WEAPON);
    } else {
      engine::Debug::Log("GameScript: bag full at the clear, weapon " + std::to_string(GETITEM_WEAPON) +
                         " not stored");
      r.bagFull = true;
    }
  }

  // Best stage and the dungeon ticket. A ticket is spent only when one is held, so no count
  // goes below 0.
  DB_Dungeon_Manager* tickets = DB_Dungeon_Manager::instance();
  // Missing ticket rules or an empty ticket count are logged and do not stop the clear; the best
  // stage has already been raised when this runs.
  auto spendTicket = [&](int m) {
    if (!tickets) {
      engine::Debug::Log("GameScript: no ticket rules in the scene, mode " + std::to_string(m) + " ticket not spent");
    } else if (tickets->Get_Now_Ticket(d, m) > 0) {
      tickets->toUse_Ticket(d, m);
      ++r.ticketsSpent;
    } else {
      engine::Debug::Log("GameScript: no ticket of mode " + std::to_string(m) + " left to spend at the clear");
    }
  };
  switch (c.mode) {
    case 0:
      switch (c.difficult) {
        case 0: RaiseTo(d.Maxstageclear, c.stage); break;
        case 1: RaiseTo(d.Maxstageclear_normal, c.stage); break;
        case 2: RaiseTo(d.Maxstageclear_hard, c.stage); break;
        case 3: RaiseTo(d.Maxstageclear_hell, c.stage); break;
        case 4: RaiseTo(d.Maxstageclear_firehell, c.stage); break;
        default: break;
      }
      break;
    case 1:
      RaiseTo(d.Maxstageclear_BossRaid, c.stage);
      spendTicket(1);
      SaveCountdowns();
      break;
    case 2:
      if (d.stageClear.size() > 2) RaiseTo(d.stageClear[2], c.stage);
      spendTicket(2);
      SaveCountdowns();
      break;
    case 3:
      if (d.stageClear.size() > 3) RaiseTo(d.stageClear[3], c.stage);
      spendTicket(3);
      break;
    default:
      break;
  }

  // Quest counters and the potions left.
  quest_counters::Clear_Mode(d, c.mode);
  // Assigned, not added: a commit with 3 potions left stores 3, whatever the record held before.
  d.PotionHave = c.potionsLeft;
  quest_counters::TRK_KILL_ENEMY(d, KILL_MON_NORMAL);
  quest_counters::TRK_KILL_ENEMY_BOSS(d, KILL_MON_BOSS);
  return r;
}
