#pragma once
// Unlock_Lv_Manager: the player levels at which features open, read by the lobby's bottom
// buttons, the selection screen's dungeon buttons, the battle's skill buttons, the shop's red
// dots and the check-in; and the unlock lines of the level-up popup.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Unlock_Lv_Manager : public engine::Component {
 public:
  static inline engine::Ref<Unlock_Lv_Manager> instance;

  int LV_0_ARMOR = 1;
  int LV_1_CRAFT = 2;
  int LV_2_SKILL = 3;
  int LV_3_MINE = 4;
  int LV_4_SHOP = 1;
  int LV_5_UPGRADE_PASSIVE = 1;
  int LV_M1_BOSSRAID = 5;
  int LV_M2_GOLEM = 7;
  int LV_M3_DEATHKNIGHT = 15;
  int LV_EVENT_DAY7 = 5;
  int LV_BTN_SKILL_1 = 0;
  int LV_BTN_SKILL_2 = 1;
  int LV_BTN_SKILL_3 = 2;
  int LV_BTN_ULT = 4;

  void Awake() override;
  void OnDestroy() override;

  // The three lines the level-up popup shows for a level; "" where it opens nothing.
  std::array<std::string, 3> Get_Unlock_String_By_Level(int level) const;
  // The tutorial a level opens (1 to 8), 0 for none.
  int Tutorial_By_Level(int level) const;

  // The published instance, or one with the default levels when none is awake.
  static const Unlock_Lv_Manager& InstanceOrDefault();
};
