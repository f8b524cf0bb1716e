#pragma once
// BTN_SKILL: a cell on shield data with its worn mark from the preference "Skill_1"; no screen drives it.
#include "economy/CostumeCell.h"

class BTN_SKILL : public CostumeCell {
 public:
  engine::Ref<engine::UISprite> Sprite_Glow;  // placed, never drawn
 protected:
  CostumeLook Look(const GameData& d, int i) const override;
};
