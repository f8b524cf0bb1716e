#pragma once
// One stage (data/Stage.csv for normal stages; the three dungeon tables share the columns),
// keyed by stage number from 1. Per wave: seven spawn-slot enemy kinds, then the boss kind
// (0 = none).
#include <string>

struct RefStage {
  std::string STAGE_NAME;
  int STAGE_LV = 0;
  int STAGE_WAVE = 0;
  int STAGE_W1_M1 = 0;
  int STAGE_W1_M2 = 0;
  int STAGE_W1_M3 = 0;
  int STAGE_W1_M4 = 0;
  int STAGE_W1_M5 = 0;
  int STAGE_W1_M6 = 0;
  int STAGE_W1_M7 = 0;
  int STAGE_W1_BOSS = 0;
  int STAGE_W2_M1 = 0;
  int STAGE_W2_M2 = 0;
  int STAGE_W2_M3 = 0;
  int STAGE_W2_M4 = 0;
  int STAGE_W2_M5 = 0;
  int STAGE_W2_M6 = 0;
  int STAGE_W2_M7 = 0;
  int STAGE_W2_BOSS = 0;
  int STAGE_W3_M1 = 0;
  int STAGE_W3_M2 = 0;
  int STAGE_W3_M3 = 0;
  int STAGE_W3_M4 = 0;
  int STAGE_W3_M5 = 0;
  int STAGE_W3_M6 = 0;
  int STAGE_W3_M7 = 0;
  int STAGE_W3_BOSS = 0;
  int STAGE_W4_M1 = 0;
  int STAGE_W4_M2 = 0;
  int STAGE_W4_M3 = 0;
  int STAGE_W4_M4 = 0;
  int STAGE_W4_M5 = 0;
  int STAGE_W4_M6 = 0;
  int STAGE_W4_M7 = 0;
  int STAGE_W4_BOSS = 0;
  int STAGE_W5_M1 = 0;
  int STAGE_W5_M2 = 0;
  int STAGE_W5_M3 = 0;
  int STAGE_W5_M4 = 0;
  int STAGE_W5_M5 = 0;
  int STAGE_W5_M6 = 0;
  int STAGE_W5_M7 = 0;
  int STAGE_W5_BOSS = 0;
  int STAGE_GET_GOLD = 0;
  int STAGE_GET_EXP = 0;
  int STAGE_EQ_TYPE = 0;
  int STAGE_EQ_INDEX = 0;
  float STAGE_EQ_PERSENT = 0.0f;
  int STAGE_MATERIAL_INDEX = 0;
  float STAGE_MATERIAL_PERSENT = 0.0f;
  int STAGE_GET_MATERIAL_INDEX = 0;
  int STAGE_GET_MATERIAL_NUMB = 0;
  std::string ETC;
};
