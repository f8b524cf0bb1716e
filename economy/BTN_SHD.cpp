/*
 * Gathers a shield cell's state for CostumeCell; worn comes from the save, chosen from the
 * screen's current selection.
 */
#include "economy/BTN_SHD.h"

#include "core/ICellScreens.h"

CostumeCell::CostumeLook BTN_SHD::Look(const GameData& d, int i) const {
  CostumeLook look;
  look.worn = d.Equiped_Shield == i;
  look.chosen = ICellScreens::Get().State_Shd(ICellScreens::Panel::Shield) == i;
  look.owned = Flag(d.ShieldHave, i);
  look.level = Value(d.ShieldLv, i);
  look.lockedAlpha = 0.4f;
  return look;
}
