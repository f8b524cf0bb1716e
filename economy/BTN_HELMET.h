#pragma once
// BTN_HELMET: a helmet cell: worn mark, "+" level, lock until owned, selection frame; a click sends the helmet index.
#include "economy/CostumeCell.h"

class BTN_HELMET : public CostumeCell {
 protected:
  CostumeLook Look(const GameData& d, int i) const override;
};
