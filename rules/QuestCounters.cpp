/*
 * Adds progress to the quest counters in the save record. Each public function maps one game event
 * to fixed slots in the daily list, the fast quest list or both, and AddAt does the bounds check
 * and the capped addition.
 */
#include "rules/QuestCounters.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "core/GameData.h"
#include "engine/core/Numeric.h"

namespace {

// Adds in 64 bits so the sum cannot overflow before it is clamped: 2147483647 plus 1 stays
// 2147483647.
int Saturated(int now, int n) {
  const std::int64_t sum = static_cast<std::int64_t>(now) + n;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

// An index that InRange rejects leaves the list unchanged.
void AddAt(std::vector<int>& a, int i, int n, const char* what) {
  if (numeric::InRange(a, i, what)) a[static_cast<std::size_t>(i)] = Saturated(a[static_cast<std::size_t>(i)], n);
}

}  // namespace

namespace quest_counters {

// Modes other than 0 and 1 count nothing.
void Clear_Mode(GameData& d, int mode) {
  if (mode == 0) AddAt(d.Quest_Daily_Value, 3, 1, "Quest_Daily_Value");
  if (mode == 1) AddAt(d.Quest_Daily_Value, 4, 1, "Quest_Daily_Value");
}

void TRK_KILL_ENEMY(GameData& d, int kills) {
  AddAt(d.Fast_Quest_Now_Value, 1, kills, "Fast_Quest_Now_Value");
  AddAt(d.Quest_Daily_Value, 1, kills, "Quest_Daily_Value");
}

void TRK_KILL_ENEMY_BOSS(GameData& d, int kills) {
  AddAt(d.Fast_Quest_Now_Value, 2, kills, "Fast_Quest_Now_Value");
  AddAt(d.Quest_Daily_Value, 2, kills, "Quest_Daily_Value");
}

void TRK_UPGRADE(GameData& d) { AddAt(d.Quest_Daily_Value, 5, 1, "Quest_Daily_Value"); }

void TRK_DRAW_EQUIPMENT(GameData& d, int count) {
  AddAt(d.Fast_Quest_Now_Value, 3, count, "Fast_Quest_Now_Value");
}

// The running total has no slot, so it calls Saturated directly.
void TRK_ADS_VIEW(GameData& d) {
  AddAt(d.Fast_Quest_Now_Value, 4, 1, "Fast_Quest_Now_Value");
  AddAt(d.Quest_Daily_Value, 6, 1, "Quest_Daily_Value");
  d.TOTAL_VIDEO_VIEW = Saturated(d.TOTAL_VIDEO_VIEW, 1);
}

}  // namespace quest_counters
