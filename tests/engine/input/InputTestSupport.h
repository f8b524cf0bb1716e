#pragma once
// Shared pieces of the input tests: a clean engine and a freshly installed input per case.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace inputtest {

inline constexpr float kStep = 1.0f / 60.0f;

class InputFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    engine::Engine::Init();
    engine::Input::Reset();
    engine::Input::Install();
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Engine::Init();
  }
};

}  // namespace inputtest
