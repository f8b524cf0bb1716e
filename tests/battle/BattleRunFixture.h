/*
 * Builds and drives a playable battle in code for the tests that derive from it. SetUp opens the
 * preferences and settings on a temporary folder, starts the engine, fills the tables and
 * registers templates and scenes by name; nothing is in the scene yet. Boot then writes mode,
 * stage and difficulty to the preferences, loads the scene through Build and steps one frame, so
 * rows and templates have to be changed before it. After that a test moves time with Frame or
 * RunFor and reports deaths with Kill or KillAll. Preferences, random seed, time scale and the
 * banner list are shared by the whole process, so SetUp or TearDown puts them back.
 */
#pragma once
// A small battle scene for the run, the wave director and the pickups: the save manager on a
// fresh data folder, hand-made stage rows, an enemy template that only counts what it is
// told, and the run's panels as plain objects.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/DB_Dungeon_Manager.h"
#include "battle/GameScript.h"
#include "battle/InGame_ItemManager.h"
#include "battle/InGame_MapManager.h"
#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Settings.h"
#include "engine/ui/UILabel.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

namespace battletest {

// One frame at 60 per second. Frame passes it to the engine and RunFor divides by it, so the two
// have to use the same value.
inline constexpr float kStep = 1.0f / 60.0f;
inline constexpr const char* kScene = "BattleRunTest";

// Remembers the level it was given.
class TestEnemy : public engine::Component {
 public:
  // Stays at -1 until GIVELV arrives, so a test can tell "no level was sent" from level 0.
  int level = -1;
  void GIVELV(int lv) { level = lv; }
  // Maps the message name to the method, so that code which knows only the string "GIVELV" can
  // reach it. The table is static because a reference to it is returned.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable t{{"GIVELV", &TestEnemy::GIVELV}};
    return t;
  }
};

// The engine time at which one "TestWave" object was created; the list of them shows how many wave
// messages appeared and when.
struct Banner {
  double time;
};
// The list sits in a function so that the template callback and the tests share one copy. It
// outlives a single test, which is why SetUp clears it.
inline std::vector<Banner>& Banners() {
  static std::vector<Banner> b;
  return b;
}

class BattleRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    numeric::ResetLoggedFaults();
    // Counts up over the whole process. Together with the process id it gives each test its own
    // folder, ending in -0, -1 and so on; a folder left under the same name by an earlier process
    // is removed first.
    static std::atomic<int> n{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("korv-battle-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::PlayerPrefs::Open(dir_.string());
    engine::Settings::Open(dir_.string());
    engine::Engine::Init();
    engine::Input::Reset();
    engine::Input::Install();
    // A fixed seed makes the unscripted rolls repeat from run to run.
    engine::Random::Seed(7);
    // Both are plain members of the fixture, not components of a scene object, so they are woken
    // by hand, before rows are written into them.
    tables.Awake();
    db.Awake();
    Banners().clear();
    // Each text is "T" plus its id, so a label that reads "T42" shows that row 42 was looked up.
    for (int id = 0; id <= 1300; ++id) {
      RefLanguage t;
      t.EN = "T" + std::to_string(id);
      tables.refLanguage[id] = t;
    }
    // Weapons of rarity 1 to 3 so every drop roll finds one.
    for (int id = 1; id <= 30; ++id) {
      RefWeapon& w = tables.refWeapon[id];
      // Integer division splits the ids into tens: 1 to 10 give rarity 1, 11 to 20 give 2, and 21
      // to 30 give 3 (id 21: 1 + 20 / 10).
      w.ITEM_RARITY = static_cast<std::uint8_t>(1 + (id - 1) / 10);
      w.ITEM_DAMAGE = 10;
      w.ITEM_ATSPEED = 0.5f;
      w.ITEM_NAME_INT = id;
    }
    tables.refSkill[1] = RefSkill{};
    // The tag is what Enemies() searches for; without it a spawned object would be missed by
    // KillAll.
    engine::RegisterTemplate("TestEnemy", [](engine::GameObject* parent) {
      engine::GameObject* g = engine::GameObject::Create("TestEnemy", parent);
      g->SetTag("Enemy");
      g->AddComponent<TestEnemy>();
      return g;
    });
    // Same tag and component as the normal enemy. The object name is the only difference, and
    // KillAll relies on it to choose the boss report.
    engine::RegisterTemplate("TestBoss", [](engine::GameObject* parent) {
      engine::GameObject* g = engine::GameObject::Create("TestBoss", parent);
      g->SetTag("Enemy");
      g->AddComponent<TestEnemy>();
      return g;
    });
    engine::RegisterTemplate("TestWave", [](engine::GameObject* parent) {
      Banners().push_back({engine::Time::time});
      return engine::GameObject::Create("TestWave", parent);
    });
    engine::RegisterTemplate("TestPickup", [](engine::GameObject* parent) {
      return engine::GameObject::Create("TestPickup", parent);
    });
    // The callback captures this fixture, so it must not run once the test object is gone.
    engine::SceneManager::Register(kScene, [this] { Build(); });
    // These loaders create nothing: a change to one of these scenes finds a registered name and
    // adds no objects.
    engine::SceneManager::Register("8_Loading_togame", [] {});
    engine::SceneManager::Register("9_Loading_tolobby", [] {});
    engine::SceneManager::Register("3_Lobby", [] {});
    engine::SceneManager::Register("5_Weapon", [] {});
    engine::SceneManager::Register("11_Upgrade", [] {});
  }

  // Shutdown followed by Init hands the next test a fresh engine. The time scale is reset as well,
  // or a test that ended while paused would leave the next one standing still. The stores are
  // closed before their folder is deleted.
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Engine::Init();
    engine::Input::Reset();
    engine::Time::timeScale = 1.0f;
    engine::PlayerPrefs::Close();
    engine::Settings::Close();
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::filesystem::remove_all(dir_, ec);
  }

  // A stage row of mode 0: waves of `perWave` enemies of kind 1 (and a boss of kind 1 in the
  // waves listed).
  RefStage& Stage(int stage, int waves, int perWave, std::vector<int> bossWaves = {}) {
    // Creates the row or rewrites the one already there. The reference is returned so that a test
    // can adjust single columns afterwards.
    RefStage& r = tables.refStage[stage];
    r.STAGE_LV = 3 * stage;
    r.STAGE_WAVE = waves;
    // The columns are separate fields, so their addresses are laid out as [wave][slot] to let a
    // loop fill them.
    int* slots[5][7] = {
        {&r.STAGE_W1_M1, &r.STAGE_W1_M2, &r.STAGE_W1_M3, &r.STAGE_W1_M4, &r.STAGE_W1_M5, &r.STAGE_W1_M6, &r.STAGE_W1_M7},
        {&r.STAGE_W2_M1, &r.STAGE_W2_M2, &r.STAGE_W2_M3, &r.STAGE_W2_M4, &r.STAGE_W2_M5, &r.STAGE_W2_M6, &r.STAGE_W2_M7},
        {&r.STAGE_W3_M1, &r.STAGE_W3_M2, &r.STAGE_W3_M3, &r.STAGE_W3_M4, &r.STAGE_W3_M5, &r.STAGE_W3_M6, &r.STAGE_W3_M7},
        {&r.STAGE_W4_M1, &r.STAGE_W4_M2, &r.STAGE_W4_M3, &r.STAGE_W4_M4, &r.STAGE_W4_M5, &r.STAGE_W4_M6, &r.STAGE_W4_M7},
        {&r.STAGE_W5_M1, &r.STAGE_W5_M2, &r.STAGE_W5_M3, &r.STAGE_W5_M4, &r.STAGE_W5_M5, &r.STAGE_W5_M6, &r.STAGE_W5_M7},
    };
    int* bosses[5] = {&r.STAGE_W1_BOSS, &r.STAGE_W2_BOSS, &r.STAGE_W3_BOSS, &r.STAGE_W4_BOSS, &r.STAGE_W5_BOSS};
    for (int w = 0; w < 5; ++w) {
      // Both indices start at 0. Stage(1, 2, 3) writes 1 into M1 to M3 of waves 1 and 2 and 0 into
      // the other slots, which also wipes what an earlier call left. A wave holds at most 7
      // enemies.
      for (int i = 0; i < 7; ++i) *slots[w][i] = (w < waves && i < perWave) ? 1 : 0;
      *bosses[w] = 0;
    }
    // Wave numbers here start at 0, so {0} puts a boss into STAGE_W1_BOSS. Values have to lie in 0
    // to 4, the bounds of the array.
    for (int w : bossWaves) *bosses[w] = 1;
    r.STAGE_GET_MATERIAL_INDEX = 4;
    r.STAGE_GET_MATERIAL_NUMB = 2;
    return r;
  }

  // Loads the test scene for mode/stage/difficulty and runs its first frame. The stage gets an
  // empty row of its mode's table unless the test made one (the battle refuses stages without
  // a row).
  void Boot(int mode, int stage, int difficulty = 0) {
    BootScene(mode, stage, difficulty);
    run = GameScript::instance.get();
    map = InGame_MapManager::instance.get();
    // A failed ASSERT returns from Boot only; the calling test goes on unless it checks for the
    // failure itself.
    ASSERT_NE(run, nullptr);
    ASSERT_NE(map, nullptr);
  }
  // Leaves run and map untouched and does not demand that they exist. With addRow false the tables
  // stay as the test left them, which allows a load for a stage without a row.
  void BootScene(int mode, int stage, int difficulty = 0, bool addRow = true) {
    if (addRow) {
      // try_emplace adds an empty row only where there is none, so a row prepared with Stage() is
      // kept.
      if (mode == 0) tables.refStage.try_emplace(stage);
      if (mode == 1) tables.refStage_M1.try_emplace(stage);
      if (mode == 2) tables.refStage_M2.try_emplace(stage);
      if (mode == 3) tables.refStage_M3.try_emplace(stage);
    }
    // The choice has to be stored before the load, so that the scene's components can read it when
    // they start.
    engine::PlayerPrefs::SetInt("MODE", mode);
    engine::PlayerPrefs::SetInt("STAGE", stage);
    engine::PlayerPrefs::SetInt("DIFFICULT", difficulty);
    engine::SceneManager::LoadSceneNow(kScene);
    Frame();
  }

  void Build() {
    engine::GameObject* sys = engine::GameObject::Create("Sys");
    sys->AddComponent<State_Main>();
    sys->AddComponent<DataManager>()->ThisScene = kScene;
    sys->AddComponent<DB_Dungeon_Manager>();
    EffectManager* fx = sys->AddComponent<EffectManager>();
    fx->SysMsg_Wave = "TestWave";
    fx->SysMsg_inGame_Get_Material = "TestPickup";
    fx->SysMsg_inGame_Get_Wp = "TestPickup";

    engine::GameObject* items = engine::GameObject::Create("Items");
    InGame_ItemManager* im = items->AddComponent<InGame_ItemManager>();
    // Templates are taken from the fixture's members while the scene loads, so a test that wants
    // different ones sets those members before Boot.
    im->Item_Material_Drop = materialTemplate;
    im->Item_Eq_Weapon_Drop = chestTemplate;
    im->ItemBook = {"TestPickup", "TestPickup"};

    engine::GameObject* point = engine::GameObject::Create("Spawn0");
    point->transform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject* director = engine::GameObject::Create("Director");
    InGame_MapManager* m = director->AddComponent<InGame_MapManager>();
    m->OB_ENEMY_NORMAL = normalTemplates;
    m->OB_ENEMY_BOSS = bossTemplates;
    m->EnemyPosition = {point};

    engine::GameObject* runOb = engine::GameObject::Create("Run");
    GameScript* g = runOb->AddComponent<GameScript>();
    auto panel = [&](const char* name) {
      return engine::Ref<engine::GameObject>(engine::GameObject::Create(name, runOb));
    };
    g->UI_GAME = panel("UI_GAME");
    g->UI_PAUSE = panel("UI_PAUSE");
    g->UI_CLEAR = panel("UI_CLEAR");
    g->UI_OVER = panel("UI_OVER");
    g->UI_CLEAR_1 = panel("UI_CLEAR_1");
    g->UI_OVER_1 = panel("UI_OVER_1");
    g->NextBtn = panel("NextBtn");
    g->GetItemPos = panel("GetItemPos");
    // All four cells carry the same name, as do the ten below; tell them apart by array index, not
    // by name.
    for (int i = 0; i < 4; ++i) g->UI_OB_GET_ITEMS_UP[i] = panel("Cell");
    for (int i = 0; i < 10; ++i) g->OB_C_GETITEM[i] = panel("Mat");
    auto label = [&](const char* name) {
      return engine::Ref<engine::UILabel>(engine::GameObject::Create(name, runOb)->AddComponent<engine::UILabel>());
    };
    g->Label_C_GOLD = label("Label_C_GOLD");
    g->Label_C_EXP = label("Label_C_EXP");
    g->Label_C_TIME = label("Label_C_TIME");
    g->Label_10x = label("Label_10x");
    g->On_Repeat_Battle = panel("On_Repeat_Battle");
    // Comes last, when the panels and labels above are in place.
    g->Set10x_UI();
  }

  void Frame() { engine::Engine::Step(kStep); }
  // Steps whole frames until `seconds` of unscaled time have passed.
  void RunFor(double seconds) {
    // Rounds instead of truncating: the float step is slightly more than 1/60, so 0.5 s comes to
    // about 29.999998 frames, which a plain cast would cut to 29 instead of 30.
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) Frame();
  }

  // Returns a list of its own, which lets KillAll destroy enemies while walking it.
  std::vector<engine::GameObject*> Enemies() const { return engine::FindGameObjectsWithTag("Enemy"); }

  // What a fighter's death reports, for one enemy.
  void Kill(engine::GameObject* e, bool boss = false) {
    // Needs Boot to have set map. The position is reported first and the object destroyed last,
    // because the position is read from it.
    map->Death_Enemy_Pos_Set(e->transform().position());
    map->KillMon();
    if (boss) {
      map->Kill_Enemy_Boss();
    } else {
      map->Kill_Enemy_Normal();
    }
    engine::Destroy(e);
  }
  // Tells bosses by object name, then steps one frame so that the director gets to run after the
  // deaths.
  void KillAll() {
    for (engine::GameObject* e : Enemies()) Kill(e, e->name() == "TestBoss");
    Frame();
  }

  // Usable once Build has added the DataManager.
  GameData& Record() { return DataManager::Instance()->gameData; }

  std::filesystem::path dir_;
  DataTableManager tables;
  DataBaseScript db;
  // Index 0 is blank and index 1 holds the test enemy, in line with the 1 that Stage() writes for
  // an enemy and the 0 for an empty slot.
  std::vector<std::string> normalTemplates{"", "TestEnemy"};
  std::vector<std::string> bossTemplates{"", "TestBoss"};
  std::string materialTemplate = "TestPickup";
  std::string chestTemplate = "TestPickup";
  // Both are filled by Boot, so they are still null after BootScene alone. They point at scene
  // components that the fixture does not own.
  GameScript* run = nullptr;
  InGame_MapManager* map = nullptr;
};

// A run on stage 1 (one wave of one enemy) with physics, for the action and status bar tests.
class HudRunTest : public BattleRunTest {
 protected:
  // The base goes first: it starts the engine before physics is installed and prepares the tables
  // before the stage row is written. The test still calls Boot itself.
  void SetUp() override {
    BattleRunTest::SetUp();
    engine::Physics::Reset();
    engine::Physics::Install();
    Stage(1, 1, 1);
  }
  // The engine is shut down by the base first; clearing physics last keeps this world's colliders
  // out of the next test.
  void TearDown() override {
    BattleRunTest::TearDown();
    engine::Physics::Reset();
  }
};

}  // namespace battletest
