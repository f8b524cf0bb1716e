/*
 * Copies skill numbers and chances from four table rows into the fields the proc checks read. Each
 * call overwrites all eight values, so nothing remains from earlier equipment. An armour index of
 * 0 reads row 1.
 */
#include "battle/EquipmentProc.h"

#include "rules/DataTableManager.h"

void EquipmentProc::Fill(const GameData& d, const DataTableManager& tables) {
  // Bag slot 0 is the equipped weapon; armour rows are keyed by index + 1.
  const int weapon = d.WeaponHave.empty() ? 0 : d.WeaponHave[0];
  const RefWeapon& w = tables.Weapon(weapon);
  ap1_num = w.ITEM_SP_NUM;
  ap1_per = w.ITEM_SP_VALUE;
  const RefHelmet& h = tables.Helmet(d.Equiped_Helmet + 1);
  ap2_num = h.SHIELD_SPNUM;
  ap2_per = h.SHIELD_SPVAL;
  const RefWing& g = tables.Wing(d.Equiped_Wing + 1);
  ap3_num = g.WING_SPNUM;
  ap3_per = g.WING_SPVAL;
  const RefShield& s = tables.Shield(d.Equiped_Shield + 1);
  hp1_num = s.SHIELD_SPNUM;
  hp1_per = s.SHIELD_SPVAL;
}
