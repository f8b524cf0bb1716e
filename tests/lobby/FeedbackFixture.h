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

namespace feedbacktest {

inline constexpr float kStep = 1.0f / 60.0f;

class FeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> n{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("korv-feedback-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(dir_);
    engine::Debug::SetEchoToStderr(false);
    engine::PlayerPrefs::Open(dir_.string());
    engine::PlayerPrefs::DeleteAll();
    engine::Engine::Init();
    engine::Input::Reset();
    engine::Input::Install();
    engine::Audio::Reset();
    engine::Random::ClearScript();
    for (int id = 0; id <= 1300; ++id) tables.refLanguage[id].EN = "T" + std::to_string(id);
    tables.Awake();
    recordInstalled = engine::Service<IRecordSource>::Install(recordSource);
    RegisterFeedbackTemplates();
    engine::SceneManager::Register("FeedbackScene", [] {});
    engine::SceneManager::Register("4_Shop", [] {});
    engine::SceneManager::Register("3_Lobby", [] {});
    engine::SceneManager::LoadSceneNow("FeedbackScene");

    ui = engine::GameObject::Create("UI Root");
    ui->AddComponent<engine::UIRoot>();
    ui->AddComponent<engine::UICamera>();
    state = engine::GameObject::Create("State")->AddComponent<State_Main>();
    engine::GameObject* fxObject = engine::GameObject::Create("EffectManager");
    fx = fxObject->AddComponent<EffectManager>();
    ConfigureEffectManager(*fx);
    Step();
  }

  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Engine::Init();
    engine::Input::Reset();
    engine::Audio::Reset();
    recordInstalled.Remove();
    engine::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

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

  DataTableManager tables;
  GameData record;
  FixedRecordSource recordSource{record};
  engine::Service<IRecordSource>::Installation recordInstalled;
  engine::GameObject* ui = nullptr;
  State_Main* state = nullptr;
  EffectManager* fx = nullptr;

 private:
  std::filesystem::path dir_;
};

}  // namespace feedbacktest
