#pragma once
// Helmet_ScirptBox: the helmet panel: its cells, buy for gold keys, upgrade for silver keys, equip.
#include "economy/CostumeKeyBox.h"

class Helmet_ScirptBox : public CostumeKeyBox {
 public:
  static inline engine::Ref<Helmet_ScirptBox> instance;

  engine::Ref<engine::UISprite> Sprite_Btn_Buy, Sprite_Btn_Upgrade;  // button faces dimmed when short (scene)

  void SetUI_Helmet() { Redraw(); }
  const engine::MessageTable& Messages() const override;

 protected:
  int Slot() const override { return 1; }
  engine::Ref<engine::UISprite>& BuyFace() override { return Sprite_Btn_Buy; }
  engine::Ref<engine::UISprite>& UpgradeFace() override { return Sprite_Btn_Upgrade; }
  void Publish() override { instance = this; }
};
