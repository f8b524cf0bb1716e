#pragma once
// Shared scene of the feedback tests: a UI root, the run state, a feedback service wired to
// the shipped templates, a record owned by the test and language texts "T<id>".
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "core/EffectManager.h"
#include "core/GameData.h"
#include "core/State_Main.h"
#include "engine/audio/Audio.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UI.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"
#include "scenes/templates_feedback.h"
#include "support/GameFixture.h"

namespace feedbacktest {

inline constexpr float kStep = 1.0f / 60.0f;

class FeedbackTest : public korvtest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    FillLanguage(0, 1300);
    recordInstalled = engine::Service<IRecordSource>::Install(recordSource);
    RegisterFeedbackTemplates();
    engine::SceneManager::Register("FeedbackScene", [] {});
    engine::SceneManager::Register("4_Shop", [] {});
    engine::SceneManager::Register("3_Lobby", [] {});
    engine::SceneManager::LoadSceneNow("FeedbackScene");

    ui = MakeUiRoot();
    state = engine::GameObject::Create("State")->AddComponent<State_Main>();
    engine::GameObject* fxObject = engine::GameObject::Create("EffectManager");
    fx = fxObject->AddComponent<EffectManager>();
    ConfigureEffectManager(*fx);
    Step();
  }

  // The world goes while the record source is still installed.
  void TearDown() override { engineGuard.Stop(); }

  static void Step() { engine::Engine::Step(kStep); }
  // Whole frames covering at least `seconds`.
  static void StepFor(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kStep) Step();
  }
  // One frame with the back key going down in it.
  static void PressBack() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    Step();
  }

  // Live objects of that name anywhere.
  static std::vector<engine::GameObject*> Named(std::string_view name) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* go : engine::AllGameObjects())
      if (go->name() == name && !go->IsDestroyed()) out.push_back(go);
    return out;
  }
  static std::string LabelText(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root->transform().Find(path);
    engine::UILabel* l = t ? t->gameObject()->GetComponent<engine::UILabel>() : nullptr;
    return l ? l->text() : "<no label>";
  }

  GameData record;
  FixedRecordSource recordSource{record};
  engine::Service<IRecordSource>::Installation recordInstalled;
  engine::GameObject* ui = nullptr;
  State_Main* state = nullptr;
  EffectManager* fx = nullptr;
};

}  // namespace feedbacktest
