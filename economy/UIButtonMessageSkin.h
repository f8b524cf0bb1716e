#pragma once
// UIButtonMessageSkin: a skin cell: worn mark, lock until owned, selection frame, no level; a click sends the skin index.
#include "economy/CostumeCell.h"

class UIButtonMessageSkin : public CostumeCell {
 protected:
  CostumeLook Look(const GameData& d, int i) const override;
};
