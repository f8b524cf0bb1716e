#pragma once
// BTN_SHD: a shield cell: worn mark, "+" level, lock until owned, selection frame; a click sends the shield index.
#include "economy/CellButton.h"

class BTN_SHD : public CellButton {
 public:
  int Skin_Num = 0;
  bool ActiveSkin = false;
  bool First = true;

  engine::Ref<engine::UISprite> Sprite_Flame, Sprite_Skin;
  engine::Ref<engine::GameObject> Ob_Select, Ob_Lock;
  engine::Ref<engine::UILabel> Label_Lv;

  void Start() override;
  void OnEnable() override;
  void SetButtonSkin();
  int Payload() const override { return Skin_Num; }

 protected:
  bool ClickGate() override { return ActiveSkin; }
};
