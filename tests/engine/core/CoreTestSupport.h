#pragma once
// Shared pieces of the engine core tests: a clean engine per case and a component that
// records its callbacks into one log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace coretest {

inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// Logs "<object>.<callback>" for every lifecycle callback.
class Recorder : public engine::Component {
 public:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Log("Quit"); }
  void Log(const std::string& what) { Events().push_back(name() + "." + what); }
};

inline constexpr float kStep = 1.0f / 60.0f;

inline void StepFrames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::Step(kStep);
}

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    engine::Engine::Init();
    Events().clear();
  }
  void TearDown() override {
    engine::Engine::Init();
    Events().clear();
  }
};

}  // namespace coretest
