#pragma once
// Btn_Material2_Craft: a craft row of a weapon chest: a dismantle material, a common material
// and gold.
#include "economy/Btn_Craft_Row.h"

class Btn_Material2_Craft : public Btn_Craft_Row {
 public:
  int Numb = 91;  // target MaterialId
  engine::Ref<engine::UISprite> Sprite_Need_Mat2;
  engine::Ref<engine::UILabel> Label_Craft_Need_Mat2;
  int Value_Need_2 = 0, Value_Now_2 = 0;
  int Need_Mat2_Index = 0;

 protected:
  int Target() const override { return Numb; }
  void ReadRecipe(const GameData& d) override;
  bool SecondEnough(int times) const override { return static_cast<double>(Value_Now_2) >= 1.0 * times * Value_Need_2; }
  void DrawSecond() override;
  bool Craft(int times) override;
};
