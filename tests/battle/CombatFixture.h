#pragma once
// Shared scene of the fighting tests: a fresh engine with physics, fighters and hit boxes
// built inactive, configured and then woken (as the scene templates do), and frame helpers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/Status.h"
#include "engine/audio/Audio.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace combattest {

inline constexpr float kStep = 1.0f / 60.0f;

class CombatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    numeric::ResetLoggedFaults();
    engine::Engine::Init();
    engine::Physics::Reset();
    engine::Physics::Install();
    engine::Audio::Reset();
    engine::Random::ClearScript();
    engine::Random::Seed(7);
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Engine::Init();
    engine::Physics::Reset();
    engine::Random::ClearScript();
    engine::Audio::Reset();
    engine::Time::timeScale = 1.0f;
  }

  // A fresh fixture for the next row of a table: everything the row made goes.
  void FreshRow() {
    TearDown();
    SetUp();
  }

  static void Step() { engine::Engine::Step(kStep); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  // Whole frames covering at least `seconds` of game time.
  static void StepFor(float seconds) {
    const double until = engine::Time::time + seconds - 1e-4;
    while (engine::Time::time < until) Step();
  }

  // A fighter made inactive, configured by `setup`, then woken.
  static Status* MakeFighter(const std::string& name, std::function<void(Status&)> setup,
                             engine::Vector3 at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    go->transform().SetPosition(at);
    auto* s = go->AddComponent<Status>();
    if (setup) setup(*s);
    go->SetActive(true);
    return s;
  }
  // The player-side numbers without the run: attack 100, defence 0, health 1000, no miss
  // or block unless given.
  static Status* MakePlayerLike(int hp = 1000, int def = 0, float miss = -1.0f, float block = -1.0f) {
    return MakeFighter("Fighter", [=](Status& s) {
      s.PLAYER_ = true;
      s.PlayerData_Setting(100, def, hp, miss, block);
    });
  }
};

}  // namespace combattest
