#pragma once
// MapSelect_UnlockManager: the level locks and red dots of the selection screen's dungeon
// buttons (special dungeon, boss raid, golem, death knight), read once when the screen starts.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

class MapSelect_UnlockManager : public engine::Component {
 public:
  engine::Ref<engine::UIButton> BTN_BOT_COLLIDER_SPDUNGEON, BTN_BOT_COLLIDER_BR, BTN_BOT_COLLIDER_M2_GOLEM,
      BTN_BOT_COLLIDER_M3;
  engine::Ref<engine::GameObject> BTN_BOT_LOCKIMG_SPDUNGEON, BTN_BOT_LOCKIMG_BR, BTN_BOT_LOCKIMG_M2_GOLEM,
      BTN_BOT_LOCKIMG_M3;
  engine::Ref<engine::UILabel> Label_Lock_Lv_SPDUNGEON, Label_Lock_Lv_BR, Label_Lock_Lv_M2_GOLEM, Label_Lock_Lv_M3;
  engine::Ref<engine::GameObject> RedIcon_World, RedIcon_BR, RedIcon_M2_GOLEM, RedIcon_M3;
  bool Bool_RI_World = false, Bool_RI_BR = false, Bool_RI_M2_GOLEM = false, Bool_RI_M3 = false;
  int now_Lv = 0;

  void Start() override;
  void Check_Btn_Unlock();
  static constexpr std::string_view kMsgCheck_Red_Icon = "Check_Red_Icon";
  void Check_Red_Icon();

  const engine::MessageTable& Messages() const override;
};
