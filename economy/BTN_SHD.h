#pragma once
// BTN_SHD: a shield cell: worn mark, "+" level, lock until owned, selection frame; a click sends the shield index.
#include "economy/CostumeCell.h"

class BTN_SHD : public CostumeCell {
 protected:
  CostumeLook Look(const GameData& d, int i) const override;
};
