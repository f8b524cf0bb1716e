#pragma once
// BTN_Craft: a craft recipe of one tab (0 skin, 1 shield, 2 helmet, 3 wing): the made item's
// picture, locked until owned, and the selection frame; a click sends the recipe slot.
#include "economy/CellButton.h"

class BTN_Craft : public CellButton {
 public:
  int num = 0;   // recipe slot
  int Type = 0;  // tab
  bool ACTIVE_BUTTON = false;
  bool FirstRun = false;

  engine::Ref<engine::UISprite> Sprite_Item, Sprite_Color, Sprite_Flame;
  engine::Ref<engine::GameObject> Ob_Lock, Ob_Active, Ob_Deactive;

  void Start() override;
  void OnEnable() override;
  void SETUI();
  int Payload() const override { return num; }

 protected:
  bool ClickGate() override { return ACTIVE_BUTTON; }
};
