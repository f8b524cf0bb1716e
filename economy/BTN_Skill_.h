#pragma once
// BTN_Skill_: a skill cell: equipped marks, "+" level, locked until owned, selection; a click
// sends the skill index.
#include "economy/CellButton.h"

class BTN_Skill_ : public CellButton {
 public:
  int num = 0;  // skill index
  int TypeThis = 0;
  bool ACTIVE_BUTTON = false;
  bool FirstRun = false;

  engine::Ref<engine::UISprite> Sprite_Item, Sprite_Flame, Sprite_Select;
  engine::Ref<engine::UILabel> Label_Lv;
  engine::Ref<engine::GameObject> Ob_Lock, Ob_Selected, Ob_Deactive;

  void Start() override;
  void OnEnable() override;
  void SETUI();
  int Payload() const override { return num; }

 protected:
  bool ClickGate() override { return ACTIVE_BUTTON; }
};
