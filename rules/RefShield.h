#pragma once
// One row of the shield table (data/Shield.csv), keyed by shield index + 1. The helmet table
// shares these columns (RefHelmet).
#include <string>

struct RefShield {
  std::string SHIELD_NAME;
  int SHIELD_RARE = 0;
  int SHIELD_TYPE = 0;
  int SHIELD_HP = 0;
  int SHIELD_DEF = 0;
  int SHIELD_MAGICCHANCE = 0;
  int SHIELD_BUYTYPE = 0;
  int SHIELD_PRICE = 0;
  int SHIELD_SPNUM = 0;
  int SHIELD_SPVAL = 0;
  std::string SHIELD_ETC;
  int NAME_INT = 0;
};
