#pragma once
// DB_Dungeon_Manager: the ticket rules of the three dungeon modes (boss raid 1, golem 2,
// death knight 3): caps, tickets held, refill period, spending and adding, stage limits,
// boss coins and the sweep reward. Keeps no state: everything lives in the save record,
// and nothing here saves. Each query also takes the record explicitly (tests, tools).
// It sits with the rules rather than the battle because the countdowns, the top bar and the
// stage screens ask it too.
#include <vector>

#include "core/GameData.h"
#include "engine/core/Component.h"

class DB_Dungeon_Manager : public engine::Component {
 public:
  // The last one to wake, or nullptr.
  static DB_Dungeon_Manager* instance();
  void Awake() override;

  int Get_Max_Ticket(const GameData& d, int mode) const;
  int Get_Max_Ticket(int mode) const;
  int Get_Now_Ticket(const GameData& d, int mode) const;
  int Get_Now_Ticket(int mode) const;
  float Get_Max_Time_Ticket(const GameData& d, int mode) const;
  float Get_Max_Time_Ticket(int mode) const;
  bool Can_Go_Dungeon(const GameData& d, int mode) const;
  bool Can_Go_Dungeon(int mode) const;
  // Spends one ticket; refused (logged) when none is held.
  void toUse_Ticket(GameData& d, int mode) const;
  void toUse_Ticket(int mode) const;
  void Get_Plus_Ticket(GameData& d, int mode, int n) const;
  void Get_Plus_Ticket(int mode, int n) const;
  int Get_Max_Cleared_Stage(const GameData& d, int mode) const;
  int Get_Max_Cleared_Stage(int mode) const;
  int Get_Max_Stage(int mode) const;
  // stage + an integer draw of 0, 1 or 2.
  int Get_Drop_Boss_Coin(int stage) const;
  // {weapon id, boss coins or material 32, material 0, gold, 0...}: 20 entries.
  std::vector<int> Get_Drop_Item_Pass(const GameData& d, int mode, int stage) const;
  std::vector<int> Get_Drop_Item_Pass(int mode, int stage) const;
};
