#pragma once
// BTN_WING: a wing cell: worn mark, "+" level, lock until owned, selection frame; a click sends the wing index.
#include "economy/CostumeCell.h"

class BTN_WING : public CostumeCell {
 protected:
  CostumeLook Look(const GameData& d, int i) const override;
};
