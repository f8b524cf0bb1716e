/*
 * Holds movement keys together with a mouse button for one frame and checks the two axes. Each row
 * injects its keys, steps the engine, reads the axes, then releases everything and steps again so
 * that the next row starts from rest.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "InputTestSupport.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

using inputtest::kStep;

class InputAxesTest : public inputtest::InputFixture {};

TEST_F(InputAxesTest, LetterKeysAndArrowsDriveTheTwoAxesTogetherWithTheMouse) {
  // An axis adds up directions, not keys: S with the down arrow gives -1 rather than -2, while A
  // with the right arrow gives -1 + 1 = 0.
  struct Case {
    const char* name;
    std::vector<KeyCode> held;
    float horizontal, vertical;
  } cases[] = {
      {"nothing", {}, 0, 0},
      {"D", {KeyCode::D}, 1, 0},
      {"left arrow", {KeyCode::LeftArrow}, -1, 0},
      {"W and A", {KeyCode::W, KeyCode::A}, -1, 1},
      {"S and the down arrow count once", {KeyCode::S, KeyCode::DownArrow}, 0, -1},
      {"opposite keys cancel", {KeyCode::A, KeyCode::RightArrow, KeyCode::W, KeyCode::S}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (KeyCode k : c.held) Input::InjectKey(k, true);
    Input::InjectMouse({100, 100}, 0, true);  // a pointer held at the same time
    Engine::Step(kStep);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical);
    EXPECT_TRUE(Input::GetMouseButton(0));
    for (KeyCode k : c.held) Input::InjectKey(k, false);
    Input::InjectMouse({100, 100}, 0, false);
    // The releases take effect in this step; without it the held keys would run into the next row.
    Engine::Step(kStep);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  }
}

}  // namespace
