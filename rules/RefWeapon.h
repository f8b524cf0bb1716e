#pragma once
// One row of the weapon table (data/Weapon.csv), keyed by weapon id; 0 is the empty bag slot.
#include <cstdint>
#include <string>

struct RefWeapon {
  std::string ITEM_NAME;
  int ITEM_NAME_INT = 0;
  std::uint8_t ITEM_RARITY = 0;
  int ITEM_DAMAGE = 0;
  float ITEM_ATSPEED = 0.0f;
  int ITEM_DPS = 0;
  std::uint8_t ITEM_SP_NUM = 0;
  std::uint8_t ITEM_SP_VALUE = 0;
  std::uint8_t ITME_TYPE = 0;
  int ITEM_EF_TYPE = 0;
  int ITEM_GLOW_TYPE = 0;
  int ITEM_W_TYPE = 0;
  std::string ITEM_ETC;
};
