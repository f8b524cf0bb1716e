#pragma once
// One row of the skin table (data/Skin.csv), keyed by skin index + 1.
#include <string>

struct RefSkin {
  std::string SKIN_NAME;
  int SKIN_RARE = 0;
  int SKIN_TYPE = 0;
  int SKIN_MSPEED = 0;
  int SKIN_SPNUM = 0;
  int SKIN_SPVAL = 0;
  int SKIN_BUYTYPE = 0;
  int SKIN_PRICE = 0;
  std::string SKIN_ETC;
  int NAME_INT = 0;
  int P_DAMUP = 0;
};
