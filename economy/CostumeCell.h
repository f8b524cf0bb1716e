#pragma once
// CostumeCell: what the costume-like cells (shield, helmet, wing, skin, skill-on-shield) share:
// their fields, their redraw when shown, and the draw of worn mark, level, lock and frame.
// Each cell says only what its item looks like.
#include "core/GameData.h"
#include "economy/CellButton.h"

class CostumeCell : public CellButton {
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
  // The look of item i of this cell's kind in the record.
  virtual CostumeLook Look(const GameData& d, int i) const = 0;
};
