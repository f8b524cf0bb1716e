#pragma once
// Btn_Material_Craft: a craft row of an upgrade stone: ten of the stone below and gold.
#include "economy/Btn_Craft_Row.h"

class Btn_Material_Craft : public Btn_Craft_Row {
 public:
  int Numb = 72;  // target MaterialId

 protected:
  int Target() const override { return Numb; }
  void ReadRecipe(const GameData& d) override;
  bool Craft(int times) override;
};
