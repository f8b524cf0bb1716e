#pragma once
// Shared pieces of the save tests: a fresh data folder and engine per case, and a scene
// that holds a save manager.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "core/DataManager.h"
#include "core/PlayerPrefsPro2.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Settings.h"
#include "support/TempDir.h"

namespace savetest {

inline constexpr float kStep = 1.0f / 60.0f;

using TempDir = korvtest::TempDir;

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    engine::Device::SetUniqueIdentifier("0123456789abcdef4d2a");
    engine::Device::SetSystemLanguage("Korean");
    OpenStore();
    engine::Engine::Init();
    // The new-game scene and another one, each with the run state and a save manager.
    for (const char* scene : {"SaveScene", "OtherScene"}) {
      engine::SceneManager::Register(scene, [] {
        engine::GameObject::Create("State")->AddComponent<State_Main>();
        engine::GameObject::Create("DataManager")->AddComponent<DataManager>()->ThisScene = "SaveScene";
      });
    }
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Engine::Init();
    CloseStore();
    engine::Device::ResetOverrides();
  }

  void OpenStore() {
    engine::PlayerPrefs::Open(dir.str());
    engine::Settings::Open(dir.str());
  }
  void CloseStore() {
    engine::PlayerPrefs::Close();
    engine::Settings::Close();
  }
  // A new launch on the same folder: the store is read back from disk.
  void Relaunch() {
    engine::Engine::Shutdown();
    engine::Engine::Init();
    CloseStore();
    OpenStore();
  }

  // Loads the scene and runs its first frame, so the save manager has started.
  DataManager* Boot(const char* scene = "SaveScene") {
    engine::SceneManager::LoadSceneNow(scene);
    engine::Engine::Step(kStep);
    return engine::FindObjectOfType<DataManager>();
  }

  TempDir dir;
};

}  // namespace savetest
