/*
 * Forwards activity counts to quest_counters, which holds the counting rules. Overloads taking a
 * record work on the one passed in; those without pick DataManager's gameData and call the first
 * kind.
 */
#include "lobby/TrackingManager.h"

#include "core/DataManager.h"
#include "core/GameData.h"
#include "rules/QuestCounters.h"

void TrackingManager::Start() { instance = this; }

void TrackingManager::OnDestroy() {
  // Lets go only if no other manager has registered since.
  if (instance.get() == this) instance = nullptr;
}

void TrackingManager::Clear_Mode(GameData& d, int mode) { quest_counters::Clear_Mode(d, mode); }
void TrackingManager::TRK_KILL_ENEMY(GameData& d, int kills) { quest_counters::TRK_KILL_ENEMY(d, kills); }
void TrackingManager::TRK_KILL_ENEMY_BOSS(GameData& d, int kills) {
  quest_counters::TRK_KILL_ENEMY_BOSS(d, kills);
}
void TrackingManager::TRK_UPGRADE(GameData& d) { quest_counters::TRK_UPGRADE(d); }
void TrackingManager::TRK_DRAW_EQUIPMENT(GameData& d, int count) { quest_counters::TRK_DRAW_EQUIPMENT(d, count); }
void TrackingManager::TRK_ADS_VIEW(GameData& d) { quest_counters::TRK_ADS_VIEW(d); }

// Without a DataManager there is no live record, so the event is dropped, not kept for later.
void TrackingManager::TRK_UPGRADE() {
  if (DataManager* dm = DataManager::Instance()) TRK_UPGRADE(dm->gameData);
}
void TrackingManager::TRK_DRAW_EQUIPMENT(int count) {
  if (DataManager* dm = DataManager::Instance()) TRK_DRAW_EQUIPMENT(dm->gameData, count);
}
void TrackingManager::TRK_ADS_VIEW() {
  if (DataManager* dm = DataManager::Instance()) TRK_ADS_VIEW(dm->gameData);
}
