#pragma once
// Wing_ScirptBox: the wing panel: its cells, buy for gold keys, upgrade for silver keys, equip.
#include "economy/CostumeKeyBox.h"

class Wing_ScirptBox : public CostumeKeyBox {
 public:
  static inline engine::Ref<Wing_ScirptBox> instance;

  engine::Ref<engine::UISprite> Sprite_Btn_Buy, Sprite_Btn_Upgrade;  // button faces dimmed when short (scene)

  void SetUI_Wing() { Redraw(); }
  const engine::MessageTable& Messages() const override;

 protected:
  int Slot() const override { return 2; }
  engine::Ref<engine::UISprite>& BuyFace() override { return Sprite_Btn_Buy; }
  engine::Ref<engine::UISprite>& UpgradeFace() override { return Sprite_Btn_Upgrade; }
  void Publish() override { instance = this; }
};
