/*
 * Checks how injected touches, keys, mouse, scroll and text become the per-frame state that game
 * code reads. Most cases follow one path: the Inject calls queue events, Engine::Step turns the
 * queue into that frame's state, and the getters are read before the next step. Buttons held by
 * name skip the queue and change at once. Input is static state shared by the whole program, so
 * the fixture resets and installs it around each case.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Screen.h"

using namespace engine;

namespace {

using inputtest::kStep;

class InputTest : public inputtest::InputFixture {};

// Gives phases as text so that a failed comparison prints words. The switch has no default; a
// value outside the enum falls through to "?".
const char* PhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  return "?";
}

// A finger with no touch gives "-", so "gone" can stand in the same list of strings as the real
// phases.
std::string PhaseOf(int finger) {
  const Touch* t = Input::FindTouch(finger);
  return t ? PhaseName(t->phase) : "-";
}

struct TouchEvent {
  TouchPhase phase;
  float x;
};

// Each frame injects some events for finger 1, then steps; the phase seen in that frame follows.
struct PhaseCase {
  const char* name;
  // The outer list is frames, the inner one the events injected before that frame's step. An empty
  // inner list still steps a frame.
  std::vector<std::vector<TouchEvent>> frames;
  // Needs one entry per frame, as the two lists are compared whole.
  std::vector<std::string> seen;
};

// Uses plain TEST, without the fixture, so Engine::Init alone must restore 1280 by 720. The size
// is static and would otherwise carry over into later tests.
TEST(ScreenReset, TheEngineResetPutsTheDisplaySizeBack) {
  engine::Screen::SetSize(2560, 1440);
  engine::Engine::Init();
  EXPECT_EQ(engine::Screen::width, 1280);
  EXPECT_EQ(engine::Screen::height, 720);
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  // In the first row both events arrive before step one. That step shows Began, the empty second
  // frame shows Ended and the third finds no touch. In the fourth row Began was already seen a
  // frame earlier, so the move and the end merge into Ended.
  const std::vector<PhaseCase> cases = {
      {"tap within one frame is still seen begin then end",
       {{{TouchPhase::Began, 10}, {TouchPhase::Ended, 10}}, {}, {}},
       {"Began", "Ended", "-"}},
      {"hold without moving becomes stationary",
       {{{TouchPhase::Began, 10}}, {}, {{TouchPhase::Moved, 30}}, {}, {{TouchPhase::Ended, 30}}},
       {"Began", "Stationary", "Moved", "Stationary", "Ended"}},
      {"a move in the begin frame keeps the begin",
       {{{TouchPhase::Began, 10}, {TouchPhase::Moved, 20}}, {}},
       {"Began", "Stationary"}},
      {"move then end in one frame ends at the new place",
       {{{TouchPhase::Began, 10}}, {{TouchPhase::Moved, 20}, {TouchPhase::Ended, 25}}, {}},
       {"Began", "Ended", "-"}},
      {"cancel is its own phase",
       {{{TouchPhase::Began, 10}}, {{TouchPhase::Canceled, 10}}, {}},
       {"Began", "Canceled", "-"}},
      {"an end for an unknown finger is ignored", {{{TouchPhase::Ended, 10}}}, {"-"}},
      {"a move without a begin starts the touch", {{{TouchPhase::Moved, 10}}, {}}, {"Began", "Stationary"}},
  };
  for (const PhaseCase& c : cases) {
    // Every row uses finger 1, and some rows leave it down, so input starts afresh for each row.
    Input::Reset();
    Input::Install();
    std::vector<std::string> seen;
    for (const auto& frame : c.frames) {
      for (const TouchEvent& e : frame) Input::InjectTouch(1, e.phase, {e.x, 5});
      Engine::Step(kStep);
      seen.push_back(PhaseOf(1));
    }
    EXPECT_EQ(seen, c.seen) << c.name;
  }
}

TEST_F(InputTest, TouchPositionAndDelta) {
  Input::InjectTouch(3, TouchPhase::Began, {100, 50});
  Engine::Step(kStep);
  Input::InjectTouch(3, TouchPhase::Moved, {110, 40});
  // The delta spans the whole frame, not the last event: from (100, 50) past (110, 40) to (130,
  // 45) gives (30, -5), not (20, 5).
  Input::InjectTouch(3, TouchPhase::Moved, {130, 45});
  Engine::Step(kStep);
  ASSERT_EQ(Input::touchCount(), 1);
  // GetTouch takes an index, not a finger id: finger 3 is the only touch and so sits at index 0.
  const Touch& t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 3);
  EXPECT_EQ(t.position, Vector2(130, 45));
  EXPECT_EQ(t.deltaPosition, Vector2(30, -5));
  EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Ended);  // out of range reads as a dead touch
}

TEST_F(InputTest, KeyDownLastsOneFrameAndQuickTapsAreNotLost) {
  Input::InjectKey(KeyCode::Escape, true);
  // Press and release come before the same step. The press gets a full frame, with GetKey true,
  // and the release shows in the next one.
  Input::InjectKey(KeyCode::Escape, false);
  Engine::Step(kStep);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Engine::Step(kStep);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Engine::Step(kStep);
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

  // Held across frames: down once.
  Input::InjectKey(KeyCode::Escape, true);
  Engine::Step(kStep);
  Input::InjectKey(KeyCode::Escape, true);  // key repeat
  Engine::Step(kStep);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, MouseDrivesTouchZeroAndScrollIsPerFrame) {
  Input::InjectMouse({200, 100}, 0, true);
  Input::InjectScroll(0.5f);
  // Scroll within a frame adds up: 0.5 + 0.25 = 0.75. The next step, with no new scroll, reads 0.
  Input::InjectScroll(0.25f);
  Engine::Step(kStep);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(PhaseOf(0), "Began");
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.75f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::controlScheme(), ControlScheme::Mouse);

  // Without a button argument only the pointer moves. Button 0 is still held, so touch 0 goes on
  // as Moved.
  Input::InjectMouse({220, 100});
  Engine::Step(kStep);
  EXPECT_EQ(PhaseOf(0), "Moved");
  EXPECT_EQ(Input::mousePosition(), Vector2(220, 100));
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 0.0f);

  Input::InjectMouse({220, 100}, 0, false);
  Engine::Step(kStep);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(PhaseOf(0), "Ended");

  // The control scheme follows the device used last, so one touch switches it away from Mouse.
  Input::InjectTouch(4, TouchPhase::Began, {1, 1});
  Engine::Step(kStep);
  EXPECT_EQ(Input::controlScheme(), ControlScheme::Touch);
}

TEST_F(InputTest, HeldButtonsByName) {
  EXPECT_FALSE(Input::GetButton("BTN_ATTACK"));
  Input::SetButtonHeld("BTN_ATTACK", true);
  // Held is a flag, not a count: after two presses a single release is enough.
  Input::SetButtonHeld("BTN_ATTACK", true);
  Input::SetButtonHeld("BTN_SKILL", true);
  EXPECT_TRUE(Input::GetButton("BTN_ATTACK"));
  Input::SetButtonHeld("BTN_ATTACK", false);
  EXPECT_FALSE(Input::GetButton("BTN_ATTACK"));
  EXPECT_TRUE(Input::GetButton("BTN_SKILL"));
}

TEST_F(InputTest, GoingToTheBackgroundReleasesEverything) {
  int released = 0;
  Input::AddReleaseListener([&] { ++released; });
  Input::InjectTouch(1, TouchPhase::Began, {10, 10});
  Input::InjectKey(KeyCode::Space, true);
  Input::InjectMouse({5, 5}, 1, true);
  Engine::Step(kStep);
  Input::SetButtonHeld("BTN_ATTACK", true);
  Input::InjectTouch(2, TouchPhase::Began, {20, 20});  // queued, never seen

  Engine::SetApplicationPaused(true);
  // The named button and the listener react inside the pause call, before any step. The touch, key
  // and mouse releases show in the first step after resuming.
  EXPECT_FALSE(Input::GetButton("BTN_ATTACK"));
  EXPECT_EQ(released, 1);

  Engine::SetApplicationPaused(false);
  Engine::Step(kStep);
  EXPECT_EQ(PhaseOf(1), "Canceled");
  // Finger 2 was still queued when the pause came, so it must be dropped rather than begin after
  // the return.
  EXPECT_EQ(PhaseOf(2), "-");
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  Engine::Step(kStep);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TypedTextIsPerFrame) {
  Input::InjectText("ab");
  // Bytes outside ASCII pass through unchanged, appended in the order of injection.
  Input::InjectText("\xEA\xB0\x80");
  Engine::Step(kStep);
  EXPECT_EQ(Input::inputString(), "ab\xEA\xB0\x80");
  Engine::Step(kStep);
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, FrameListenersSeeTheNewState) {
  std::vector<std::string> seen;
  int id = Input::AddFrameListener([&] { seen.push_back(PhaseOf(7)); });
  Input::InjectTouch(7, TouchPhase::Began, {1, 1});
  Engine::Step(kStep);
  // Finger 7 is still down, so a listener left in place would add a second entry in the next step.
  Input::RemoveFrameListener(id);
  Engine::Step(kStep);
  EXPECT_EQ(seen, std::vector<std::string>{"Began"});
}

}  // namespace
