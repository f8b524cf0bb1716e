#pragma once
// TrackingManager: counts the player's activity into the record's quest counters, by the
// rules of rules/QuestCounters.h. Nothing here saves; the next save of the record stores
// the counts.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameData;

class TrackingManager : public engine::Component {
 public:
  static inline engine::Ref<TrackingManager> instance;

  void Start() override;
  void OnDestroy() override;

  // The battle's clear.
  static void Clear_Mode(GameData& d, int mode);
  static void TRK_KILL_ENEMY(GameData& d, int kills);
  static void TRK_KILL_ENEMY_BOSS(GameData& d, int kills);
  // The weapon screens and the ad broker.
  static void TRK_UPGRADE(GameData& d);
  static void TRK_DRAW_EQUIPMENT(GameData& d, int count);
  static void TRK_ADS_VIEW(GameData& d);
  // The same on the live record.
  static void TRK_UPGRADE();
  static void TRK_DRAW_EQUIPMENT(int count);
  static void TRK_ADS_VIEW();
};
