#pragma once
// One row of the wing table (data/Wing.csv), keyed by wing index + 1.
#include <string>

struct RefWing {
  std::string WING_NAME;
  int WING_RARE = 0;
  int WING_TYPE = 0;
  int WING_DAMAGE = 0;
  int WING_CRITICAL = 0;
  int WING_CRI_DAMAGE = 0;
  int WING_BUYTYPE = 0;
  int WING_PRICE = 0;
  int WING_SPNUM = 0;
  int WING_SPVAL = 0;
  std::string WING_ETC;
  int NAME_INT = 0;
};
