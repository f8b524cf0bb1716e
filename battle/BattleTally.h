#pragma once
// BattleTally: the gains of one battle run, kept until the stage is cleared and then
// committed to the save record in one step. Dropped with the scene otherwise.
#include <array>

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
};
