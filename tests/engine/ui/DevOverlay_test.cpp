/*
 * Drives the immediate-mode overlay through whole frames: labels and buttons are declared anew in
 * each frame, and a button call returns whether it was clicked. ClickNext queues a click by button
 * text, and the matching Button call of the following frame takes it. Frames pass only by raising
 * Time::frameCount, so no engine step is involved. The overlay's state is static, which is why the
 * fixture resets it on both sides of a test.
 */
#include "engine/ui/DevOverlay.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

class DevOverlayTest : public ::testing::Test {
 protected:
  // The clock goes back as well, so that frame numbers left by an earlier test cannot match items
  // or clicks of this one.
  void SetUp() override {
    Time::Reset();
    DevOverlay::Reset();
  }
  void TearDown() override { DevOverlay::Reset(); }
  static void NextFrame() { ++Time::frameCount; }
};

TEST_F(DevOverlayTest, ItemsBelongToTheirFrameOnly) {
  DevOverlay::Label("fps 60", {10, 10, 100, 20});
  EXPECT_FALSE(DevOverlay::Button("Add gold", {10, 40, 100, 20}));
  ASSERT_EQ(DevOverlay::Items().size(), 2u);
  EXPECT_EQ(DevOverlay::Items()[0].kind, DevOverlayKind::Label);
  EXPECT_EQ(DevOverlay::Items()[1].text, "Add gold");
  EXPECT_FLOAT_EQ(DevOverlay::Items()[1].rect.y, 40.0f);

  NextFrame();
  EXPECT_TRUE(DevOverlay::Items().empty()) << "a frame that declares nothing shows nothing";
  DevOverlay::Label("fps 59", {10, 10, 100, 20});
  ASSERT_EQ(DevOverlay::Items().size(), 1u);
  EXPECT_EQ(DevOverlay::Items()[0].text, "fps 59");
}

TEST_F(DevOverlayTest, ClickIsTakenOnceByTheMatchingButtonNextFrame) {
  DevOverlay::Button("Add gold", {});
  DevOverlay::Button("Reset", {});
  EXPECT_TRUE(DevOverlay::ClickNext("Add gold"));

  NextFrame();
  // The other button asks first and must leave the queued click for its owner.
  EXPECT_FALSE(DevOverlay::Button("Reset", {}));
  EXPECT_TRUE(DevOverlay::Button("Add gold", {}));
  EXPECT_FALSE(DevOverlay::Button("Add gold", {})) << "one click, one press";

  NextFrame();
  EXPECT_FALSE(DevOverlay::Button("Add gold", {}));
}

TEST_F(DevOverlayTest, ClickOnAMissingButtonIsLoggedAndExpires) {
  LogCapture cap;
  // False says that no such button is declared at the moment; the click is queued all the same.
  EXPECT_FALSE(DevOverlay::ClickNext("Later"));
  EXPECT_TRUE(cap.Contains("Later"));

  // The button may show up in the very next frame...
  NextFrame();
  EXPECT_TRUE(DevOverlay::Button("Later", {}));

  // ...but a click nobody takes within that frame does not fire much later.
  EXPECT_FALSE(DevOverlay::ClickNext("Gone"));
  NextFrame();
  DevOverlay::Label("x", {});
  NextFrame();
  // The click was queued two frames ago and its one frame has passed, so it is gone.
  EXPECT_FALSE(DevOverlay::Button("Gone", {}));
}

}  // namespace
}  // namespace engine
