#pragma once
// Sd_ScirptBox: the shield panel: its cells, buy for gold keys, upgrade for silver keys, equip.
#include "economy/CostumeKeyBox.h"

class Sd_ScirptBox : public CostumeKeyBox {
 public:
  static inline engine::Ref<Sd_ScirptBox> instance;

  engine::Ref<engine::UISprite> Sprite_Buy_Btn, Sprite_Upgrade_Btn;  // button faces dimmed when short (scene)

  void SetUI_Sd() { Redraw(); }
  const engine::MessageTable& Messages() const override;

 protected:
  int Slot() const override { return 0; }
  engine::Ref<engine::UISprite>& BuyFace() override { return Sprite_Buy_Btn; }
  engine::Ref<engine::UISprite>& UpgradeFace() override { return Sprite_Upgrade_Btn; }
  void Publish() override { instance = this; }
};
