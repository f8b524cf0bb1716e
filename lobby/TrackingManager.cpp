/*
 * Turns battle, upgrade, draw and ad events into additions at fixed slots of the record's quest
 * lists. Battle events come through the service installed in Awake and bring their record along.
 * The static calls without a record look up the live one and forward to the overload that takes
 * it.
 */
#include "lobby/TrackingManager.h"

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "engine/core/Numeric.h"

namespace {

void AddAt(std::vector<int>& a, int i, int n, const char* what) {
  // An index that fails the range check leaves the list unchanged, so a list that is too short
  // loses the count instead of being written past its end.
  if (numeric::InRange(a, i, what)) a[static_cast<std::size_t>(i)] += n;
}

}  // namespace

void TrackingManager::Awake() { installed_ = engine::Service<IBattleTracking>::Install(*this); }

void TrackingManager::Start() { instance = this; }

void TrackingManager::OnDestroy() {
  installed_.Remove();
  // Cleared only while it still points here, so a manager that has since taken over stays
  // registered.
  if (instance.get() == this) instance = nullptr;
}

// Modes 0 and 1 count in slots 3 and 4; another mode changes nothing.
void TrackingManager::Clear_Mode(GameData& d, int mode) {
  if (mode == 0) AddAt(d.Quest_Daily_Value, 3, 1, "Quest_Daily_Value");
  if (mode == 1) AddAt(d.Quest_Daily_Value, 4, 1, "Quest_Daily_Value");
}

void TrackingManager::TRK_KILL_ENEMY(GameData& d, int kills) {
  AddAt(d.Fast_Quest_Now_Value, 1, kills, "Fast_Quest_Now_Value");
  AddAt(d.Quest_Daily_Value, 1, kills, "Quest_Daily_Value");
}

void TrackingManager::TRK_KILL_ENEMY_BOSS(GameData& d, int kills) {
  AddAt(d.Fast_Quest_Now_Value, 2, kills, "Fast_Quest_Now_Value");
  AddAt(d.Quest_Daily_Value, 2, kills, "Quest_Daily_Value");
}

void TrackingManager::TRK_UPGRADE(GameData& d) { AddAt(d.Quest_Daily_Value, 5, 1, "Quest_Daily_Value"); }

void TrackingManager::TRK_DRAW_EQUIPMENT(GameData& d, int count) {
  AddAt(d.Fast_Quest_Now_Value, 3, count, "Fast_Quest_Now_Value");
}

void TrackingManager::TRK_ADS_VIEW(GameData& d) {
  AddAt(d.Fast_Quest_Now_Value, 4, 1, "Fast_Quest_Now_Value");
  AddAt(d.Quest_Daily_Value, 6, 1, "Quest_Daily_Value");
  d.TOTAL_VIDEO_VIEW += 1;
}

void TrackingManager::TRK_UPGRADE() {
  // With no DataManager the event is dropped, not kept for later.
  if (DataManager* dm = DataManager::Instance()) TRK_UPGRADE(dm->gameData);
}
void TrackingManager::TRK_DRAW_EQUIPMENT(int count) {
  if (DataManager* dm = DataManager::Instance()) TRK_DRAW_EQUIPMENT(dm->gameData, count);
}
void TrackingManager::TRK_ADS_VIEW() {
  if (DataManager* dm = DataManager::Instance()) TRK_ADS_VIEW(dm->gameData);
}
