/*
 * Reads a key row's recipe from the rules and its held counts from the record, and passes the
 * row's crafts on to the bag.
 */
#include "economy/Btn_Etc_Craft.h"

#include "core/GameData.h"
#include "economy/Weapon_Script.h"
#include "rules/DataBaseScript.h"

void Btn_Etc_Craft::ReadRecipe(const GameData& d) {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  const std::vector<int> r = rules.GetData_Craft_Etc_Item(Etc_Type);
  // The recipe list holds input kind, count and gold, in that order; an absent entry reads as 0.
  Need_Mat_Index = r.size() > 0 ? r[0] : 0;
  Value_Need = r.size() > 1 ? r[1] : 0;
  Value_Need_Gold = r.size() > 2 ? r[2] : 0;
  Value_Now_Gold = d.gold;
  Value_Now = rules.GetData_Now_Etc_Item(d, Need_Mat_Index);
  Value_End_Now = rules.GetData_Now_Etc_Item(d, Etc_Type);
}

bool Btn_Etc_Craft::Craft(int times) {
  Weapon_Script* bag = Weapon_Script::instance.get();
  // Without a bag the craft reports failure, so the row plays no effects.
  if (!bag) return false;
  return times == 11 ? bag->tocraft_etc_material_11x(End_Mat_Index) : bag->tocraft_etc_material(End_Mat_Index);
}
