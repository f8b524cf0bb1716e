#pragma once
// One skill (data/Skill.csv), keyed by skill number (its index in GameData.PetLv).
#include <string>

struct RefSkill {
  std::string SKILL_NAME;
  int SKILL_TYPE = 0;
  int SKILL_RARE = 0;
  int SKILL_VALUE = 0;
  int SKILL_SKILLNUM = 0;
  float SKILL_COLDTIME = 0.0f;
  float SKILL_F_COLDTIME = 0.0f;
  int SKILL_BUYTYPE = 0;
  int SKILL_PRICE_BUY = 0;
  int SKILL_PRICE_UPGRADE = 0;
  std::string SKILL_INFOR_F;
  std::string SKILL_INFOR_B;
  int SKILL_ETC = 0;
  int NAME_INT = 0;
};
