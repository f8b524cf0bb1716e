#pragma once
// One chained quest (data/Fastquest.csv), keyed by its index in the chain.
#include <string>

struct RefFastquest {
  std::string Q_NAME_STRING;
  int Q_NAME = 0;
  int Q_QUEST_TYPE_1 = 0;
  int Q_QUEST_TYPE_2 = 0;
  int Q_QUEST_VALUE = 0;
  int Q_REWARD_TYPE_1 = 0;
  int Q_REWARD_TYPE_2 = 0;
  int Q_REWARD_VALUE = 0;
  std::string Q_ETC;
};
