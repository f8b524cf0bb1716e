/*
 * Fills a chest row's recipe with its two material inputs, draws the second one, and passes crafts
 * on to the bag.
 */
#include "economy/Btn_Material2_Craft.h"

#include "core/GameData.h"
#include "economy/Weapon_Script.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"

void Btn_Material2_Craft::ReadRecipe(const GameData& d) {
  const std::vector<int> r = DataBaseScript::InstanceOrDefault().GetData_Craft_Material(Numb);
  // The list order is first material, its count, gold, second material, its count. Gold sits
  // between the two inputs, so the second pair starts at index 3.
  Need_Mat_Index = r.size() > 0 ? r[0] : 0;
  Value_Need = r.size() > 1 ? r[1] : 0;
  Value_Need_Gold = r.size() > 2 ? r[2] : 0;
  Need_Mat2_Index = r.size() > 3 ? r[3] : 0;
  Value_Need_2 = r.size() > 4 ? r[4] : 0;
  Value_Now_Gold = d.gold;
  Value_Now = numeric::At(d.material, Need_Mat_Index, "material");
  Value_Now_2 = numeric::At(d.material, Need_Mat2_Index, "material");
  Value_End_Now = numeric::At(d.material, Numb, "material");
}

// Called by the base SetUI after ReadRecipe, so the second input's fields are already current.
void Btn_Material2_Craft::DrawSecond() {
  if (engine::UISprite* s = Sprite_Need_Mat2.get()) s->spriteName = Icon(Need_Mat2_Index);
  SetCount(Label_Craft_Need_Mat2, Value_Now_2, Value_Need_2);
}

bool Btn_Material2_Craft::Craft(int times) {
  Weapon_Script* bag = Weapon_Script::instance.get();
  if (!bag) return false;
  // Any count other than 11 crafts once.
  return times == 11 ? bag->tocraft_material_11x(End_Mat_Index) : bag->tocraft_material(End_Mat_Index);
}
