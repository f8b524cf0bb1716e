// The bag's crafting of stones, chests and keys, one or eleven at a time.
#include <vector>

#include "core/EffectManager.h"
#include "core/GameData.h"
#include "economy/Btn_Craft_Row.h"
#include "economy/Weapon_Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"

namespace {

const DataBaseScript& Rules() { return DataBaseScript::InstanceOrDefault(); }

// Every craft row under a list object.
void RedrawRows(const engine::Ref<engine::GameObject>& list) {
  engine::GameObject* go = list.get();
  if (!go) return;
  for (Btn_Craft_Row* row : go->GetComponentsInChildren<Btn_Craft_Row>(true)) row->SetUI();
}

}  // namespace

bool Weapon_Script::CraftMaterial(int target, int times) {
  GameData& d = DataBaseScript::Record();
  const std::vector<int> r = Rules().GetData_Craft_Material(target);
  bool crafted = false;
  if (r.size() >= 5 && numeric::InRange(d.material, target, "material") &&
      numeric::InRange(d.material, r[0], "material") && numeric::InRange(d.material, r[3], "material")) {
    const long long a = static_cast<long long>(r[1]) * times, b = static_cast<long long>(r[4]) * times;
    const double gold = static_cast<double>(r[2]) * times;
    // A recipe whose two inputs are one material needs both counts of it.
    const long long needA = r[0] == r[3] ? a + b : a;
    if (d.material[r[3]] >= b && d.material[r[0]] >= needA && d.gold >= gold) {
      d.material[r[0]] -= static_cast<int>(a);
      d.material[r[3]] -= static_cast<int>(b);
      d.gold -= gold;
      d.material[target] += times;
      Save();
      if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
      TouchEffect();
      crafted = true;
    }
  }
  OnOff_Invens_Craft();
  return crafted;
}

bool Weapon_Script::CraftKey(int kind, int times) {
  GameData& d = DataBaseScript::Record();
  const DataBaseScript& rules = Rules();
  const std::vector<int> r = rules.GetData_Craft_Etc_Item(kind);
  bool crafted = false;
  // Only the two key kinds are held anywhere; a recipe of another kind would pay for nothing.
  if (r.size() >= 3 && (kind == 1 || kind == 2) && (r[0] == 1 || r[0] == 2) && r[0] != kind) {
    const long long need = static_cast<long long>(r[1]) * times;
    const double gold = static_cast<double>(r[2]) * times;
    if (rules.GetData_Now_Etc_Item(d, r[0]) >= need && d.gold >= gold) {
      rules.GetData_toPlus_Etc_Item(d, r[0], static_cast<int>(-need));
      d.gold -= gold;
      rules.GetData_toPlus_Etc_Item(d, kind, times);
      Save();
      if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
      TouchEffect();
      crafted = true;
    }
  }
  OnOff_Invens_Craft();
  return crafted;
}

bool Weapon_Script::tocraft_material(int target) { return CraftMaterial(target, 1); }
bool Weapon_Script::tocraft_material_11x(int target) { return CraftMaterial(target, 11); }
bool Weapon_Script::tocraft_etc_material(int kind) { return CraftKey(kind, 1); }
bool Weapon_Script::tocraft_etc_material_11x(int kind) { return CraftKey(kind, 11); }

void Weapon_Script::OnOff_Invens_Craft() {
  RedrawRows(Invens_Craft);
  RedrawRows(Invens_Etc_Craft);
  RedrawRows(Invens_Craft_Chest);
  // The stones held may have changed under the upgrade price.
  SetPrice();
}
