/*
 * Draws an ability row against the gold or material held, and sends its purchase to OrbCharmScript
 * by the matching route.
 */
#include "economy/Btn_Upgrade_Gold.h"

#include "core/DataManager.h"
#include "economy/OrbCharmScript.h"
#include "rules/DataBaseScript.h"

void Btn_Upgrade_Gold::SetUI() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const GameData& d = dm->gameData;
  double held = d.gold;
  // A material index outside the record's array counts as none held instead of reading past its
  // end.
  if (Bool_Material)
    held = Material_Index >= 0 && static_cast<std::size_t>(Material_Index) < d.material.size()
               ? d.material[static_cast<std::size_t>(Material_Index)]
               : 0;
  Maxlv = DataBaseScript::InstanceOrDefault().GetData_MaxLv_Upgrade_Gem(Numb);
  DrawAbility(d, held, "Lv.", Label_UpgradePrice);
}

void Btn_Upgrade_Gold::toupgrade() {
  OrbCharmScript* orb = OrbCharmScript::instance.get();
  if (!orb) return;
  // Follows the same flag as SetUI, so the currency shown is the one the purchase call names.
  if (Bool_Material) orb->up_ab_material(Numb, Material_Index);
  else orb->up_ab_gold(Numb);
}

const engine::MessageTable& Btn_Upgrade_Gold::Messages() const {
  static const engine::MessageTable t{{"toupgrade", &Btn_Upgrade_Gold::toupgrade}, {"SetUI", &Btn_Upgrade_Gold::SetUI}};
  return t;
}
