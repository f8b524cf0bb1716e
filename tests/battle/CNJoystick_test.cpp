// The on-screen stick: grabbing inside the tap zone, the knob held on the base's circle, and
// every way of letting go.
#include <gtest/gtest.h>

#include "battle/CNJoystick.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UISprite.h"

namespace {

// Feeds touches to an on-screen stick, one engine frame per touch event, and checks when it grabs,
// how far the knob moves and what letting go resets. The stick writes its output as the local
// position of the POS_JOY marker, which Vector reads. A grab ties the stick to one finger id until
// that finger ends or is cancelled, or the application pauses. The camera, sprites and tap zone
// are set up before the root wakes, because the stick takes its measurements from them.
class StickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    engine::Engine::Init();
    engine::Input::Reset();
    engine::Input::Install();
    // Keeps the machine's real mouse from adding touches to the injected ones.
    engine::Input::mouseAsTouch = false;
    engine::Screen::Reset();  // 1280 x 720 dots: one dot per stick unit
    engine::GameObject* camOb = engine::GameObject::Create("JoyCam");
    auto* cam = camOb->AddComponent<engine::Camera>();
    cam->orthographic = true;
    // Half of the 720 dots in height. With the 1280 / 720 aspect the half width is 640, which is
    // what the stick should measure.
    cam->orthographicSize = 360.0f;
    cam->aspectOverride = 1280.0f / 720.0f;
    root = engine::GameObject::Create("Root", camOb);
    root->SetActive(false);
    base = engine::GameObject::Create("Base", root);
    base->AddComponent<engine::UISprite>()->width = 200.0f;  // radius 100
    knob = engine::GameObject::Create("Joystick", root);
    knob->AddComponent<engine::UISprite>()->width = 80.0f;
    marker = engine::GameObject::Create("POS_JOY", root);
    stick = root->AddComponent<CNJoystick>();
    stick->tapZone = {0.0f, 0.0f, 500.0f, 400.0f};
    stick->JoySprite1 = knob;
    stick->JoySprite2 = base;
    stick->POS_JOY = marker;
    root->SetActive(true);
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Engine::Init();
    engine::Input::Reset();
  }
  static void Frame() { engine::Engine::Step(1.0f / 60.0f); }
  // Injects the event and runs a frame at once, because the stick reacts to a touch during the
  // frame, not at the injection.
  static void Touch(int finger, engine::TouchPhase phase, engine::Vector2 at) {
    engine::Input::InjectTouch(finger, phase, at);
    Frame();
  }
  engine::Vector3 Vector() const { return marker->transform().localPosition; }

  engine::GameObject *root = nullptr, *base = nullptr, *knob = nullptr, *marker = nullptr;
  CNJoystick* stick = nullptr;
};

TEST_F(StickTest, SetUpPlacesTheRestPointAndRadius) {
  EXPECT_FLOAT_EQ(stick->halfScreenHeight, 360.0f);
  EXPECT_FLOAT_EQ(stick->halfScreenWidth, 640.0f);
  EXPECT_FLOAT_EQ(stick->joystickBaseRadius, 100.0f);
  // leftBottom: (w/2 - W - x, h/2 - H - y) with the zone as set, then the zone moved to 0, 0.
  EXPECT_FLOAT_EQ(stick->snapPosition.x, 250.0f - 640.0f);
  // The zone is 500 by 400 at 0, 0, so the rest point is (250 - 640, 200 - 360) = (-390, -160).
  EXPECT_FLOAT_EQ(stick->snapPosition.y, 200.0f - 360.0f);
  EXPECT_EQ(root->transform().localPosition, stick->snapPosition);
}

// The zone ends at x = 500, so a touch beginning at 900 is outside. Sliding into the zone
// afterwards is not enough; the touch has to begin there.
TEST_F(StickTest, ATouchOutsideTheZoneNeverGrabs) {
  Touch(3, engine::TouchPhase::Began, {900.0f, 100.0f});
  EXPECT_FALSE(stick->isTweaking);
  Touch(3, engine::TouchPhase::Moved, {100.0f, 100.0f});
  EXPECT_FALSE(stick->isTweaking);
  EXPECT_EQ(Vector(), engine::Vector3{});
}

TEST_F(StickTest, KnobFollowsTheFingerUpToTheBaseRadius) {
  Touch(2, engine::TouchPhase::Began, {200.0f, 150.0f});
  ASSERT_TRUE(stick->isTweaking);
  EXPECT_EQ(stick->myFingerId, 2);
  // The output is measured from where the finger went down: (230 - 200, 190 - 150) = (30, 40),
  // length 50, within the radius of 100 and so passed on unchanged.
  Touch(2, engine::TouchPhase::Moved, {230.0f, 190.0f});  // 50 away: inside
  EXPECT_NEAR(Vector().x, 30.0f, 1e-3f);
  EXPECT_NEAR(Vector().y, 40.0f, 1e-3f);
  // The offset is 600 along x, cut to the radius of 100 with its direction kept. The zone matters
  // for the grab, not for holding on.
  Touch(2, engine::TouchPhase::Moved, {800.0f, 150.0f});  // leaves the zone: still held, clamped
  EXPECT_TRUE(stick->isTweaking);
  EXPECT_NEAR(Vector().x, 100.0f, 1e-3f);
  EXPECT_NEAR(Vector().y, 0.0f, 1e-3f);
}

// Whichever way the hold ends, the stick must forget the finger, return to its rest point and put
// the output back to zero; otherwise the player would keep walking.
TEST_F(StickTest, EveryWayOfLettingGoReleases) {
  struct Case {
    const char* name;
    bool cancel;
    bool pause;
  };
  for (const Case& c : {Case{"ended", false, false}, Case{"cancelled", true, false}, Case{"paused", false, true}}) {
    SCOPED_TRACE(c.name);
    Touch(1, engine::TouchPhase::Began, {200.0f, 150.0f});
    Touch(1, engine::TouchPhase::Moved, {260.0f, 150.0f});
    ASSERT_TRUE(stick->isTweaking);
    if (c.pause) {
      // The pause is delivered directly while the finger is still down, so the release cannot come
      // from a touch event.
      stick->OnApplicationPause(true);
    } else {
      Touch(1, c.cancel ? engine::TouchPhase::Canceled : engine::TouchPhase::Ended, {260.0f, 150.0f});
    }
    Frame();
    EXPECT_FALSE(stick->isTweaking);
    EXPECT_EQ(stick->myFingerId, -1);
    EXPECT_EQ(root->transform().localPosition, stick->snapPosition);
    EXPECT_EQ(Vector(), engine::Vector3{});
    if (c.pause) {
      // The pause released the stick but not the finger, so the touch is ended here to leave no
      // finger down in the input state.
      Touch(1, engine::TouchPhase::Ended, {260.0f, 150.0f});
      Frame();
    }
  }
}

TEST_F(StickTest, AnotherFingerEndingDoesNotRelease) {
  Touch(1, engine::TouchPhase::Began, {200.0f, 150.0f});
  // Finger 5 begins outside the zone, so it cannot take the stick. When it ends, the release must
  // compare finger ids, or finger 1 would lose its hold.
  engine::Input::InjectTouch(5, engine::TouchPhase::Began, {1000.0f, 300.0f});
  Frame();
  Touch(5, engine::TouchPhase::Ended, {1000.0f, 300.0f});
  EXPECT_TRUE(stick->isTweaking);
  EXPECT_EQ(stick->myFingerId, 1);
}

}  // namespace
