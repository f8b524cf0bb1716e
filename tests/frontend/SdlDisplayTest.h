#pragma once
// The base of the tests that open SDL windows on the test display: skipped where no display
// with OpenGL 3.3 can be made; a clean engine before and after (the registered resets).
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "support/EngineGuards.h"
#include "tests/frontend/XvfbDisplay.h"

namespace testsupport {

class SdlDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbDisplay::Ensure()) GTEST_SKIP() << "no display with OpenGL 3.3 can be made";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "SDL cannot start: " << SDL_GetError();
    engine::Debug::SetEchoToStderr(false);
  }
  void TearDown() override {
    engineGuard_.Stop();  // input, screen, overlay, sound
    SDL_Quit();
  }

 private:
  korvtest::EngineGuard engineGuard_;
};

}  // namespace testsupport
