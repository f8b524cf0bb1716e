#pragma once
// BTN_SKILL: a cell on shield data with its worn mark from the preference "Skill_1"; no screen drives it.
#include "economy/CellButton.h"

class BTN_SKILL : public CellButton {
 public:
  int Skin_Num = 0;
  bool ActiveSkin = false;
  bool First = true;

  engine::Ref<engine::UISprite> Sprite_Flame, Sprite_Skin;
  engine::Ref<engine::GameObject> Ob_Select, Ob_Lock;
  engine::Ref<engine::UILabel> Label_Lv;
  engine::Ref<engine::UISprite> Sprite_Glow;  // placed, never drawn

  void Start() override;
  void OnEnable() override;
  void SetButtonSkin();
  int Payload() const override { return Skin_Num; }

 protected:
  bool ClickGate() override { return ActiveSkin; }
};
