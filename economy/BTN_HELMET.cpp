/*
 * Gathers a helmet cell's state for CostumeCell; worn comes from the save, chosen from the
 * screen's current selection.
 */
#include "economy/BTN_HELMET.h"

#include "core/ICellScreens.h"

CostumeCell::CostumeLook BTN_HELMET::Look(const GameData& d, int i) const {
  CostumeLook look;
  look.worn = d.Equiped_Helmet == i;
  look.chosen = ICellScreens::Get().State_Shd(ICellScreens::Panel::Helmet) == i;
  look.owned = Flag(d.HelmetHave, i);
  look.level = Value(d.HelmetLv, i);
  look.lockedAlpha = 0.4f;
  return look;
}
