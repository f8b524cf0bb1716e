#pragma once
// BTN_Weapon: a weapon bag slot: the weapon's picture, "+" level, stars and rarity colours,
// lock and selection; a click on a filled slot sends the slot.
#include <array>

#include "economy/CellButton.h"

class BTN_Weapon : public CellButton {
 public:
  int num = 0;  // bag slot
  bool ACTIVE_BUTTON = false;
  bool FirstRun = false;

  engine::Ref<engine::UISprite> Sprite_Item;
  engine::Ref<engine::UILabel> Label_Plus;
  engine::Ref<engine::GameObject> Ob_Select, Ob_Lock, Ob_Star;
  std::array<engine::Ref<engine::UISprite>, 2> Sprite_Bg;

  void Start() override;
  void OnEnable() override;
  void SETUI();
  int Payload() const override { return num; }

 protected:
  bool ClickGate() override { return ACTIVE_BUTTON; }
};
