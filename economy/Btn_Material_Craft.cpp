/*
 * Reads a stone row's recipe and held amounts into the shared fields, and passes crafts on to the
 * bag by target id.
 */
#include "economy/Btn_Material_Craft.h"

#include "core/GameData.h"
#include "economy/Weapon_Script.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"

void Btn_Material_Craft::ReadRecipe(const GameData& d) {
  const std::vector<int> r = DataBaseScript::InstanceOrDefault().GetData_Craft_Material(Numb);
  // The first three recipe entries are used: input material, count and gold; an absent one reads
  // as 0.
  Need_Mat_Index = r.size() > 0 ? r[0] : 0;
  Value_Need = r.size() > 1 ? r[1] : 0;
  Value_Need_Gold = r.size() > 2 ? r[2] : 0;
  Value_Now_Gold = d.gold;
  Value_Now = numeric::At(d.material, Need_Mat_Index, "material");
  Value_End_Now = numeric::At(d.material, Numb, "material");
}

bool Btn_Material_Craft::Craft(int times) {
  Weapon_Script* bag = Weapon_Script::instance.get();
  if (!bag) return false;
  // Only a count of exactly 11 takes the bulk path.
  return times == 11 ? bag->tocraft_material_11x(End_Mat_Index) : bag->tocraft_material(End_Mat_Index);
}
