#pragma once
// EquipmentProc: the chance-based skills of the equipped weapon, helmet, wing and shield,
// read from their table rows when the run wakes. Numbers pick a skill template; chances
// are percentages tested against a fresh draw of 0..99.
#include "core/GameData.h"

class DataTableManager;

struct EquipmentProc {
  int ap1_num = 0, ap1_per = 0;  // weapon
  int ap2_num = 0, ap2_per = 0;  // helmet
  int ap3_num = 0, ap3_per = 0;  // wing
  int hp1_num = 0, hp1_per = 0;  // shield

  // Fills the table from the equipped items; missing rows leave 0 (logged).
  void Fill(const GameData& d, const DataTableManager& tables);

  // An attack-side proc fires when its number and chance are above 0 and chance >= r.
  static bool AttackFires(int num, int per, int r) { return num > 0 && per > 0 && per >= r; }
  // The shield proc needs only a number; chance 0 still fires on a draw of 0.
  static bool HittedFires(int num, int per, int r) { return num != 0 && per >= r; }
};
