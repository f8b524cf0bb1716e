/*
 * Gives each presentation test its own tables, fonts and loaded scene, and puts the preferences
 * and engine state under guards that live as long as the fixture. A test sets its preferences
 * first, then adds a component, often through Labelled, and runs frames with Step before looking
 * at the result. The order matters because Labelled already runs a frame.
 */
#pragma once
// Shared scene of the presentation tests: a fresh engine and preference store, fonts "F0" to
// "F9" and language texts "<column>-<id>" for ids 0 to 20.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "core/FontManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Culture.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Settings.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/UILabel.h"
#include "rules/DataTableManager.h"
#include "support/EngineGuards.h"
#include "support/TempDir.h"

namespace presentationtest {

inline constexpr float kStep = 1.0f / 60.0f;
inline constexpr const char* kColumns[10] = {"EN", "KO", "JP", "CN", "CN2", "FR", "SP", "GE", "PO", "RU"};

class PresentationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Register("PresentScene", [] {});
    engine::SceneManager::Register("NextScene", [] {});
    engine::SceneManager::LoadSceneNow("PresentScene");

    for (int id = 0; id <= 20; ++id) {
      RefLanguage& row = tables.refLanguage[id];
      // Same order as kColumns, since c indexes both; the order also matches the language numbers,
      // so column 5 is FR.
      std::string* cols[10] = {&row.EN, &row.KO, &row.JP, &row.CN, &row.CN2,
                               &row.FR, &row.SP, &row.GE, &row.PO, &row.RU};
      for (int c = 0; c < 10; ++c) *cols[c] = std::string(kColumns[c]) + "-" + std::to_string(id);
    }
    // Called by hand because tables is a plain member, not a component added to an object.
    tables.Awake();

    fonts = engine::GameObject::Create("FontManager")->AddComponent<FontManager>();
    for (int i = 0; i < 10; ++i) fonts->Font_UI.push_back("F" + std::to_string(i));
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step(kStep);
  }

  // An object with a label "old" in font "none" and the component T, started.
  template <class T, class Setup>
  engine::UILabel* Labelled(Setup&& setup) {
    engine::GameObject* go = engine::GameObject::Create("Label");
    auto* label = go->AddComponent<engine::UILabel>();
    label->SetText("old");
    label->SetFontName("none");
    // Runs before the first frame, so the component starts with its fields already set.
    setup(*go->AddComponent<T>());
    Step();
    return label;
  }

  DataTableManager tables;
  FontManager* fonts = nullptr;

 private:
  // Members are destroyed in reverse order: the engine guard goes first, then the store guard, and
  // the directory they were built after goes last.
  korvtest::TempDir dir_{"korv-present-test"};
  korvtest::StoreGuard store_{dir_.str()};
  korvtest::EngineGuard engineGuard_;  // sound, presentation requests and overlays too
};

}  // namespace presentationtest
