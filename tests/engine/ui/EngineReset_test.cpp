// Engine::Init is the one reset: input, sound and the UI camera's touches come back clean
// without the caller naming any of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Resets.h"
#include "engine/input/Input.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/UICamera.h"

namespace {

using namespace engine;

TEST(EngineResetTest, InitPutsInputSoundAndTouchesBack) {
  Engine::Init();
  Input::Install();
  Input::InjectKey(KeyCode::Space, true);
  Input::InjectTouch(3, TouchPhase::Began, {10, 10});
  Input::SetButtonHeld("BTN_ATTACK", true);
  Engine::Step(1.0f / 60.0f);
  ASSERT_TRUE(Input::GetKey(KeyCode::Space));
  ASSERT_EQ(Input::touchCount(), 1);
  Audio::SetListenerMute(true);

  Engine::Init();
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetButton("BTN_ATTACK"));
  EXPECT_FALSE(Audio::listenerMuted());
  EXPECT_EQ(UICamera::currentTouchId(), -1);

  // Every module linked here has its reset registered.
  const std::vector<std::string> names = Resets::Names();
  for (const char* module : {"input", "audio", "ui camera", "dev overlay", "application"}) {
    bool found = false;
    for (const std::string& n : names) found = found || n == module;
    EXPECT_TRUE(found) << module;
  }
}

}  // namespace
