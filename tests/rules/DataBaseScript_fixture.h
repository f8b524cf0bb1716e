#pragma once
// Shared fixture of the rules tests: a few hand-made table rows, a rules object reading a
// record owned by the test, and texts "T<id>" (English) / "R<id>" (Russian) for every text id.
#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "core/ILiveEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/device/Culture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"
#include "support/EngineGuards.h"

class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::Seed(12345);
    engine::Cultures::SetCurrent("");
    engine::PlayerPrefs::DeleteKey("Language");
    tables.Awake();
    db.Awake();
    recordInstalled = engine::Service<IRecordSource>::Install(recordSource);
    for (int id = 0; id <= 1300; ++id) {
      RefLanguage t;
      t.EN = "T" + std::to_string(id);
      t.RU = "R" + std::to_string(id);
      tables.refLanguage[id] = t;
    }
  }

  void TearDown() override {
    recordInstalled.Remove();
    engine::PlayerPrefs::DeleteKey("Language");
  }

  // The one reset on the way in and out: logged-once faults, the random script, the culture.
  korvtest::EngineGuard engineGuard;

  RefWeapon& Weapon(int id, int rarity, int damage = 100, float interval = 0.5f, int kind = 0) {
    RefWeapon& w = tables.refWeapon[id];
    w.ITEM_RARITY = static_cast<std::uint8_t>(rarity);
    w.ITEM_DAMAGE = damage;
    w.ITEM_ATSPEED = interval;
    w.ITEM_W_TYPE = kind;
    w.ITEM_NAME_INT = id;
    return w;
  }
  RefShield& Shield(int index, int hp, int def, int magic) {
    RefShield& s = tables.refShield[index + 1];
    s.SHIELD_HP = hp;
    s.SHIELD_DEF = def;
    s.SHIELD_MAGICCHANCE = magic;
    return s;
  }
  RefHelmet& Helmet(int index, int hp, int evasion, int magic) {
    RefHelmet& h = tables.refHelmet[index + 1];
    h.SHIELD_HP = hp;
    h.SHIELD_DEF = evasion;
    h.SHIELD_MAGICCHANCE = magic;
    return h;
  }
  RefWing& Wing(int index, int damage, int critical, int criDamage) {
    RefWing& w = tables.refWing[index + 1];
    w.WING_DAMAGE = damage;
    w.WING_CRITICAL = critical;
    w.WING_CRI_DAMAGE = criDamage;
    return w;
  }
  RefSkin& Skin(int index, int moveSpeed, int damUp) {
    RefSkin& s = tables.refSkin[index + 1];
    s.SKIN_MSPEED = moveSpeed;
    s.P_DAMUP = damUp;
    return s;
  }

  DataTableManager tables;
  DataBaseScript db;
  GameData d;
  FixedRecordSource recordSource{d};
  engine::Service<IRecordSource>::Installation recordInstalled;
  // Installed by a test that wants the double-drop event on.
  struct AlwaysOnDropEvent final : ILiveEvents {
    bool ON_Event_Drop2x() const override { return true; }
  } dropEventOn;
};
