#include "economy/UIButtonMessageSkin.h"

#include "core/ICellScreens.h"

CostumeCell::CostumeLook UIButtonMessageSkin::Look(const GameData& d, int i) const {
  CostumeLook look;
  look.worn = d.Equiped_Character == i;
  look.chosen = ICellScreens::Get().State_Skin() == i;
  look.owned = Flag(d.SkinHave, i);
  look.hasLevel = false;
  look.lockedAlpha = 0.3f;
  return look;
}
