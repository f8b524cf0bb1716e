#pragma once
// TrackingManager: counts the player's activity into the record's quest counters. The one
// writer of those counters: it installs itself as the battle's tracking service while it
// lives. Nothing here saves; the next save of the record stores the counts.
#include "battle/BattleServices.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"

class GameData;

class TrackingManager : public engine::Component, public IBattleTracking {
 public:
  static inline engine::Ref<TrackingManager> instance;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The battle's clear (through IBattleTracking).
  void Clear_Mode(GameData& d, int mode) override;
  void TRK_KILL_ENEMY(GameData& d, int kills) override;
  void TRK_KILL_ENEMY_BOSS(GameData& d, int kills) override;

  // The weapon screens and the ad broker.
  static void TRK_UPGRADE(GameData& d);
  static void TRK_DRAW_EQUIPMENT(GameData& d, int count);
  static void TRK_ADS_VIEW(GameData& d);
  // The same on the live record.
  static void TRK_UPGRADE();
  static void TRK_DRAW_EQUIPMENT(int count);
  static void TRK_ADS_VIEW();

 private:
  engine::Service<IBattleTracking>::Installation installed_;
};
