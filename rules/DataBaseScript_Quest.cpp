// DataBaseScript: the level, daily and gift quest definitions.
#include <array>
#include <cstdint>
#include <string>

#include "rules/DataBaseScript.h"
#include "engine/core/Numeric.h"

using numeric::At;
using numeric::Trunc;

namespace {

// The fixed part of a level quest. The amount needed is absent because it grows with the level and
// comes from LevelQuestNeed.
struct LevelQuest {
  int gems;
  int cap;
  int tab;
};

// The position is the quest number, so entries cannot be reordered, and the length must match the
// 0 to 9 check in Quest_Data.
constexpr std::array<LevelQuest, 10> kLevelQuests = {{
    {3, 30, 0}, {3, 100, 0}, {3, 100, 0}, {3, 100000, 1}, {3, 100000, 0},
    {3, 100000, 1}, {3, 100000, 1}, {3, 10, 1}, {3, 100000, 1}, {3, 100, 0},
}};

int LevelQuestNeed(int quest, int level) {
  const double L = level;
  const char* what = "Quest_Data";
  switch (quest) {
    case 0: return Trunc(10 * L + 10, what);
    case 1: case 2: case 7: case 9: return Trunc(L + 1, what);
    // Quest 3 at level 2 needs 1800 * 4 + 1200 = 8400. Computing in double lets a huge saved level
    // reach Trunc without integer overflow.
    case 3: return Trunc(1800 * L * L + 1200, what);
    case 4: return Trunc(100 * L * L + 50, what);
    case 5: case 6: return Trunc(150 * L * L + 100, what);
    case 8: return Trunc(30 * L * L + 20, what);
    default: return 0;
  }
}

struct DailyQuest {
  int need;
  int gems;
  int title;
  int suffix;  // text in parentheses after the title; 0 = none
};

// Daily quests are numbered from 1; the filler entry keeps every other one at its own number.
constexpr std::array<DailyQuest, 10> kDailyQuests = {{
    {0, 0, 15, 0},  // unused number
    {1000, 25, 492, 0},
    {50, 100, 492, 330},
    {50, 25, 493, 63},
    {5, 25, 493, 332},
    {25, 25, 353, 4},
    {20, 25, 806, 0},
    {1, 100, 11, 322},
    {1, 100, 11, 325},
    {1, 100, 11, 326},
}};

}  // namespace

// The level quests are shown, never claimed. Each measures what its title names: the best
// normal, boss-raid, golem and death-knight stages (0, 1, 2, 9), the chained-quest counters
// of kills, boss kills and weapon draws (3, 5, 6), today's normal clears and weapon
// upgrades (4, 7), and every rewarded video watched (8).
int DataBaseScript::LevelQuestProgress(const GameData& d, int quest) const {
  switch (quest) {
    case 0: return d.Maxstageclear;
    case 1: return d.Maxstageclear_BossRaid;
    case 2: return At(d.stageClear, 2, "stageClear");
    case 3: return At(d.Fast_Quest_Now_Value, 1, "Fast_Quest_Now_Value");
    case 4: return At(d.Quest_Daily_Value, 3, "Quest_Daily_Value");
    case 5: return At(d.Fast_Quest_Now_Value, 2, "Fast_Quest_Now_Value");
    case 6: return At(d.Fast_Quest_Now_Value, 3, "Fast_Quest_Now_Value");
    case 7: return At(d.Quest_Daily_Value, 5, "Quest_Daily_Value");
    case 8: return d.TOTAL_VIDEO_VIEW;
    case 9: return At(d.stageClear, 3, "stageClear");
    default: return 0;
  }
}

std::vector<int> DataBaseScript::Quest_Data(const GameData& d, int quest, int level) const {
  std::vector<int> out(10, 0);
  if (quest < 0 || quest > 9) {
    // A bad quest number still gets ten entries, all zero except this cap, so callers can index
    // the result freely.
    out[4] = 20;
    return out;
  }
  const LevelQuest& q = kLevelQuests[quest];
  out[0] = LevelQuestNeed(quest, level);
  out[1] = LevelQuestProgress(d, quest);
  out[2] = q.gems;
  // 1 means still short and 0 means met, with equality counting as met. Quest 0 at level 4 needs
  // 50: a best stage of 49 gives 1, and 50 gives 0.
  out[3] = out[1] < out[0] ? 1 : 0;
  out[4] = q.cap;
  out[5] = q.tab;
  return out;
}

// The cap does not depend on the level, so level 0 is passed just to fill the argument.
int DataBaseScript::Max_Quest_Level(const GameData& d, int quest) const { return Quest_Data(d, quest, 0)[4]; }

int DataBaseScript::Quest_Get_Gem(const GameData& d, int quest) const {
  // The range is checked first so that a bad number does not go looking for a saved level.
  const int level = (quest >= 0 && quest <= 9) ? At(d.QuestLv, quest, "QuestLv") : 0;
  return Quest_Data(d, quest, level)[2];
}

std::string DataBaseScript::Quest_Text(int quest) const {
  switch (quest) {
    case 0: return Text(493) + "(" + Text(212) + ")";
    case 1: return Text(493) + "(" + Text(303) + ")";
    case 2: return Text(493) + "(" + Text(288) + ")";
    case 4: return Text(493) + "(" + Text(113) + ")";
    case 9: return Text(493) + "(" + Text(1019) + ")";
    case 3: return Text(60);
    case 5: return Text(492);
    case 6: return Text(116);
    case 7: return Text(232);
    case 8: return Text(23);
    default: return {};
  }
}

std::vector<int> DataBaseScript::Quest_Data_Daily(const GameData& d, int quest) const {
  if (quest < 1 || quest > 9) return {0, 0, 0, 0, 15};
  const DailyQuest& q = kDailyQuests[quest];
  int now = 0;
  // Quests 7 to 9 are met by entries 4, 8 and 9 of INAPP; the others read the daily counter stored
  // under their own number.
  switch (quest) {
    case 7: now = At(d.INAPP, 4, "INAPP"); break;
    case 8: now = At(d.INAPP, 8, "INAPP"); break;
    case 9: now = At(d.INAPP, 9, "INAPP"); break;
    default: now = At(d.Quest_Daily_Value, quest, "Quest_Daily_Value"); break;
  }
  return {q.need, now, q.gems, now < q.need ? 1 : 0, q.title};
}

std::string DataBaseScript::Quest_Text_Daily(const GameData& d, int quest) const {
  std::string text = Text(Quest_Data_Daily(d, quest)[4]);
  // The range test must come first, because it guards the table index after it. Quest 2 becomes
  // text 492 followed by text 330 in parentheses.
  if (quest >= 1 && quest <= 9 && kDailyQuests[quest].suffix != 0) {
    text += " (" + Text(kDailyQuests[quest].suffix) + ")";
  }
  return text;
}

int DataBaseScript::Quest_Get_Numb_Daily(const GameData& d, int quest) const { return Quest_Data_Daily(d, quest)[2]; }

bool DataBaseScript::Quest_Bool_Daily(const GameData& d, int quest) const {
  const std::vector<int> q = Quest_Data_Daily(d, quest);
  return q[1] >= q[0];
}

std::vector<int> DataBaseScript::Quest_Data_Gift(const GameData& d, int gift) const {
  switch (gift) {
    // Gifts 1 and 2 are fixed at 1 of 1, so only their claimed flag can hold them back. Gifts 3
    // and 4 need INAPP_BUY to reach 1 and 2.
    case 1: case 2: return {1, 1, 99, 0, 200, 0, 0};
    case 3: return {1, d.INAPP_BUY, 99, 74, 100, 0, 0};
    case 4: return {2, d.INAPP_BUY, 99, 75, 25, 0, 0};
    default: return std::vector<int>(7, 0);
  }
}

bool DataBaseScript::Check_Quest_Can_Get_0_0_Sp_Gift(const GameData& d, int gift) const {
  const std::vector<int> g = Quest_Data_Gift(d, gift);
  // The true passed to At makes a missing flag count as already claimed. Otherwise a gift number
  // outside the saved list, with its need of 0, would look claimable.
  return g[1] >= g[0] && !At(d.Quest_Gift, gift, "Quest_Gift", true);
}

bool DataBaseScript::Check_Quest_Can_Get_Quest_Gift(const GameData& d) const {
  for (int g = 1; g <= MAX_QUEST_GIFT_INDEX; ++g) {
    if (Check_Quest_Can_Get_0_0_Sp_Gift(d, g)) return true;
  }
  return false;
}
