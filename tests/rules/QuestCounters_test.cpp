// The quest counters every layer moves: which counters each activity adds to, how far, and
// that a full counter stays full.
#include "rules/QuestCounters.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/GameData.h"

namespace {

// Checks how play activities move the counters in a player's record: one table-driven test runs
// each activity on a new record, and a second one starts from full or shortened counters. Daily
// and chain counters are vectors addressed by position, so a wrong index shows up as a count in
// the wrong place.
constexpr int kMax = std::numeric_limits<int>::max();

TEST(QuestCounters, EachActivityMovesItsCounters) {
  struct Case {
    std::string what;
    std::function<void(GameData&)> act;
    std::vector<int> daily;  // Quest_Daily_Value[0..6]
    std::vector<int> chain;  // Fast_Quest_Now_Value[0..4]
    int videos;
  };
  // Whole rows are compared, so a counter that must stay at 0 is checked as well: seven kills add
  // 7 at index 1 of both lists and nothing elsewhere.
  const Case cases[] = {
      {"normal clear", [](GameData& d) { quest_counters::Clear_Mode(d, 0); }, {0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, 0},
      {"boss-raid clear", [](GameData& d) { quest_counters::Clear_Mode(d, 1); }, {0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, 0},
      {"dungeon clears", [](GameData& d) { quest_counters::Clear_Mode(d, 2); quest_counters::Clear_Mode(d, 3); quest_counters::Clear_Mode(d, -1); },
       {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0},
      {"kills", [](GameData& d) { quest_counters::TRK_KILL_ENEMY(d, 7); }, {0, 7, 0, 0, 0, 0, 0}, {0, 7, 0, 0, 0}, 0},
      {"boss kills", [](GameData& d) { quest_counters::TRK_KILL_ENEMY_BOSS(d, 2); }, {0, 0, 2, 0, 0, 0, 0}, {0, 0, 2, 0, 0}, 0},
      {"upgrade", [](GameData& d) { quest_counters::TRK_UPGRADE(d); }, {0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}, 0},
      {"draw", [](GameData& d) { quest_counters::TRK_DRAW_EQUIPMENT(d, 10); }, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 10, 0}, 0},
      {"video", [](GameData& d) { quest_counters::TRK_ADS_VIEW(d); }, {0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameData d;
    c.act(d);
    EXPECT_EQ(std::vector<int>(d.Quest_Daily_Value.begin(), d.Quest_Daily_Value.begin() + 7), c.daily);
    EXPECT_EQ(std::vector<int>(d.Fast_Quest_Now_Value.begin(), d.Fast_Quest_Now_Value.begin() + 5), c.chain);
    EXPECT_EQ(d.TOTAL_VIDEO_VIEW, c.videos);
  }
}

TEST(QuestCounters, AFullCounterStaysAtTheMaximumAndAShortRecordIsNotOverrun) {
  GameData d;
  // Only 3 below the limit, so adding 10 has to stop at the maximum; a plain int addition would
  // overflow, which is undefined in C++.
  d.Quest_Daily_Value[1] = kMax - 3;
  d.Fast_Quest_Now_Value[1] = kMax;
  d.Quest_Daily_Value[6] = kMax;
  d.TOTAL_VIDEO_VIEW = kMax;
  quest_counters::TRK_KILL_ENEMY(d, 10);
  quest_counters::TRK_ADS_VIEW(d);
  EXPECT_EQ(d.Quest_Daily_Value[1], kMax);
  EXPECT_EQ(d.Fast_Quest_Now_Value[1], kMax);
  EXPECT_EQ(d.Quest_Daily_Value[6], kMax);
  EXPECT_EQ(d.TOTAL_VIDEO_VIEW, kMax);

  GameData shortRecord;
  // With two daily entries and no chain entries, the kill can still be counted at daily index 1.
  // The video and the clear aim at indexes 6 and 3, which do not exist: they must be skipped
  // without growing the list, while the separate video total still rises to 1.
  shortRecord.Quest_Daily_Value.resize(2);
  shortRecord.Fast_Quest_Now_Value.clear();
  quest_counters::TRK_KILL_ENEMY(shortRecord, 3);
  quest_counters::TRK_ADS_VIEW(shortRecord);
  quest_counters::Clear_Mode(shortRecord, 0);
  EXPECT_EQ(shortRecord.Quest_Daily_Value, (std::vector<int>{0, 3}));
  EXPECT_EQ(shortRecord.TOTAL_VIDEO_VIEW, 1);
}

}  // namespace
