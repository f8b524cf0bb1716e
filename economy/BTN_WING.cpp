/*
 * Gathers a wing cell's state for CostumeCell; locked wings use alpha 0.3, fainter than helmets
 * and shields.
 */
#include "economy/BTN_WING.h"

#include "core/ICellScreens.h"

CostumeCell::CostumeLook BTN_WING::Look(const GameData& d, int i) const {
  CostumeLook look;
  look.worn = d.Equiped_Wing == i;
  look.chosen = ICellScreens::Get().State_Shd(ICellScreens::Panel::Wing) == i;
  look.owned = Flag(d.WingHave, i);
  look.level = Value(d.WingLv, i);
  look.lockedAlpha = 0.3f;
  return look;
}
