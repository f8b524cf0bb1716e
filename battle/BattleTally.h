#pragma once
// BattleTally: the gains of one battle run, kept until the stage is cleared and then
// committed to the save record in one step. Dropped with the scene otherwise.
#include <array>

class DataManager;

// What the clear commit needs besides the tally.
struct ClearContext {
  int mode = 0;       // BattleMode
  int stage = 0;      // NowStage
  int difficult = 0;  // difficulty of mode 0
  int potionsLeft = 0;
  float goldPerUp = 0.0f, expPerUp = 0.0f;  // clear bonus percentages
  bool eventGold2x = false, eventExp2x = false;
};

// What a clear commit wrote into the record; the result labels are drawn from it.
struct ClearCommit {
  int goldBonus = 0, expBonus = 0;
  int eventGold = 0, eventExp = 0;
  double goldAdded = 0.0;  // everything the gold field grew by
  int expAdded = 0;        // playerExp grew by this (the level-scaled conversion)
  int weapon = 0;          // the stage weapon, 0 when none was won
  int weaponSlot = -1;     // the bag slot it went into; -1 when none (no weapon, or the bag was full)
  bool bagFull = false;    // a weapon was won but the bag had no room
  int ticketsSpent = 0;
};

struct BattleTally {
  static constexpr int kMaterials = 100;
  static constexpr int kBooks = 100;

  std::array<int, kMaterials> GETITEM_{};  // materials gained, by material index
  std::array<int, kBooks> GETITEM_2{};     // books gained: [0] normal, [1] rare
  int GetGold = 0;
  int GetExp = 0;
  int GETITEM_WEAPON = 0;  // the stage's weapon, fixed when the stage loads
  int GETITEM_B_COIN = 0;  // boss coins won (modes 1 and 2)
  int KILL_MON_NORMAL = 0;
  int KILL_MON_BOSS = 0;
  bool VIEW_DROP_ITEM = false;  // the weapon chest has been dropped

  // Everything the wake of the run zeroes (the stage weapon and the chest latch belong to
  // the wave director's start and are left alone).
  void ResetRun();
  // Adds n to a material index; an index outside the table is logged and skipped.
  bool AddMaterial(int index, int n);
  bool AddBook(int index, int n);

  // The record half of the clear: materials, books, experience, gold, boss coins, the weapon
  // into the first free bag slot, best stage and ticket, quest counters, potions left. Writes
  // dm.gameData; saving and the result labels are the caller's.
  ClearCommit CommitClear(DataManager& dm, const ClearContext& c) const;
};
