/*
 * Zeroes a run's gains and adds to the two item tables through an index check, so a bad index
 * costs a log entry instead of a write outside the array.
 */
#include "battle/BattleTally.h"

#include <string>

#include "engine/core/Debug.h"

void BattleTally::ResetRun() {
  GetExp = 0;
  GETITEM_B_COIN = 0;
  KILL_MON_NORMAL = 0;
  KILL_MON_BOSS = 0;
  GetGold = 0;
  GETITEM_.fill(0);
  GETITEM_2.fill(0);
}

bool BattleTally::AddMaterial(int index, int n) {
  // With 100 slots, 99 is the last index accepted and 100 is refused; false tells the caller that
  // nothing was added.
  if (index < 0 || index >= kMaterials) {
    engine::Debug::Log("BattleTally: material index " + std::to_string(index) + " outside 0.." +
                       std::to_string(kMaterials - 1) + ", skipped");
    return false;
  }
  GETITEM_[index] += n;
  return true;
}

bool BattleTally::AddBook(int index, int n) {
  if (index < 0 || index >= kBooks) {
    engine::Debug::Log("BattleTally: book kind " + std::to_string(index) + " outside 0.." +
                       std::to_string(kBooks - 1) + ", skipped");
    return false;
  }
  GETITEM_2[index] += n;
  return true;
}
