#pragma once
// The game's test environment: a fresh data folder with the preference store and settings
// open on it, a clean engine, language texts in a table object, and a scene with a UI root.
// Members go in reverse order, so the engine stops before the store closes and the store
// closes before the folder is removed.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "rules/DataTableManager.h"
#include "support/EngineGuards.h"
#include "support/TempDir.h"

namespace korvtest {

inline constexpr float kStep = 1.0f / 60.0f;

class GameFixture : public ::testing::Test {
 protected:
  static constexpr const char* kScene = "TestScene";

  void SetUp() override {
    engine::SceneManager::Register(kScene, [] {});
    engine::SceneManager::LoadSceneNow(kScene);
    tables.Awake();
  }

  // "T<id>" in English for ids from..to.
  void FillLanguage(int from, int to) {
    for (int id = from; id <= to; ++id) tables.refLanguage[id].EN = "T" + std::to_string(id);
  }

  // "UI Root" with the root and the camera that dispatches touches.
  engine::GameObject* MakeUiRoot() {
    engine::GameObject* ui = engine::GameObject::Create("UI Root");
    ui->AddComponent<engine::UIRoot>();
    ui->AddComponent<engine::UICamera>();
    return ui;
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step(kStep);
  }

  TempDir dir{"korv-game-test"};
  StoreGuard store{dir.str()};
  EngineGuard engineGuard;
  DataTableManager tables;
};

}  // namespace korvtest
