#pragma once
// BTN_Book: a weapon book entry: "No." and the id, picture, stars and rarity colour, bright
// when the weapon was ever owned and dark otherwise; a click sends the weapon id.
#include "economy/CellButton.h"

class BTN_Book : public CellButton {
 public:
  int num = 0;  // weapon id
  bool ACTIVE_BUTTON = false;
  bool FirstRun = false;

  engine::Ref<engine::UILabel> Label_Num;
  engine::Ref<engine::UISprite> Sprite_Item, Sprite_Color, Sprite_Bg;
  engine::Ref<engine::GameObject> Ob_Star, OB_ACTIVE, OB_LOCK;

  void Start() override;
  void OnEnable() override;
  void SETUI();
  int Payload() const override { return num; }

 protected:
  bool ClickGate() override { return ACTIVE_BUTTON; }
};
