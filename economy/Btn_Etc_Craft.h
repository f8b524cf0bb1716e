#pragma once
// Btn_Etc_Craft: a craft row of a key: keys of the kind below and gold.
#include "economy/Btn_Craft_Row.h"

class Btn_Etc_Craft : public Btn_Craft_Row {
 public:
  int Etc_Type = 1;  // target key kind (1 silver, 2 gold)

 protected:
  int Target() const override { return Etc_Type; }
  void ReadRecipe(const GameData& d) override;
  std::string Icon(int id) const override { return "etc_m_" + std::to_string(id); }
  bool HasFrames() const override { return false; }
  bool Craft(int times) override;
};
