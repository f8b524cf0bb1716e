#pragma once
// One crafting recipe (data/Craft.csv), keyed by screen slot + 0 skins, + 100 shields,
// + 200 helmets, + 300 wings.
#include <string>

struct RefCraft {
  std::string C_NAME;
  int C_M1 = 0;
  int C_M2 = 0;
  int C_M3 = 0;
  int C_M1_N = 0;
  int C_M2_N = 0;
  int C_M3_N = 0;
  int C_TYPE = 0;
  int C_GETITEMNUM = 0;
  int C_ETC_NUM = 0;
  std::string C_ETC_STRING;
  int NAME_INT = 0;
};
