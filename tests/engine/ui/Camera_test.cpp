/*
 * Converts points between the screen, the world, the ground plane and the UI, and compares the
 * results with hand-worked values. UITest supplies a fresh engine and a 1280 x 720 window, whose
 * centre is (640, 360). The perspective test feeds the result of one conversion into its opposite,
 * so each must undo the other.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/Camera.h"

namespace uitest {
namespace {

using CameraTest = UITest;

TEST_F(CameraTest, TouchOntoTheGroundThroughThePerspectiveCamera) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  Camera* cam = go->AddComponent<Camera>();
  go->transform().localPosition = {0, 10, -10};
  go->transform().LookAt({0, 0, 0});
  ASSERT_EQ(Camera::main(), cam);

  Vector3 hit;
  // The camera looks straight at the origin, so the ray through the screen centre must meet the
  // ground there.
  ASSERT_TRUE(UICamera::ScreenToGround({640, 360}, hit));
  EXPECT_NEAR(hit.x, 0, 1e-3f);
  EXPECT_NEAR(hit.z, 0, 1e-3f);
  ASSERT_TRUE(cam->ScreenToGround({900, 200}, hit));
  EXPECT_GT(hit.x, 0.0f);   // right of centre on screen: +x on the ground
  EXPECT_LT(hit.z, 0.0f);   // lower on screen: nearer the camera
  EXPECT_NEAR(hit.y, 0.0f, 1e-4f);
  const Vector3 back = cam->WorldToScreenPoint(hit);
  EXPECT_NEAR(back.x, 900, 0.05f);
  EXPECT_NEAR(back.y, 200, 0.05f);

  // Round trip at a depth.
  const Vector3 p = cam->ScreenToWorldPoint({100, 650, 7});
  // The third component is the depth from the camera, so 7 must survive the round trip along with
  // x and y.
  const Vector3 s = cam->WorldToScreenPoint(p);
  EXPECT_NEAR(s.x, 100, 0.05f);
  EXPECT_NEAR(s.y, 650, 0.05f);
  EXPECT_NEAR(s.z, 7, 1e-3f);

  // Looking up at the sky: no ground.
  go->transform().LookAt({0, 20, 0});
  EXPECT_FALSE(cam->ScreenToGround({640, 600}, hit));

  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_FALSE(UICamera::ScreenToGround({640, 360}, hit));
}

TEST_F(CameraTest, OrthographicSizeAndAspect) {
  Camera* cam = GameObject::Create("StickCamera")->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 3.0f;
  EXPECT_NEAR(cam->aspect(), 1280.0f / 720.0f, 1e-5f);
  const Vector3 corner = cam->ScreenToWorldPoint({0, 0, 0});
  // orthographicSize is half the view height: 3 puts the bottom edge at -3 and the left edge at -3
  // * 1280 / 720, about -5.33.
  EXPECT_NEAR(corner.y, -3.0f, 1e-4f);
  EXPECT_NEAR(corner.x, -3.0f * 1280.0f / 720.0f, 1e-4f);
  cam->aspectOverride = 2.0f;
  // The override replaces the window's ratio, so the right edge is 3 * 2 = 6.
  EXPECT_NEAR(cam->ScreenToWorldPoint({1280, 720, 0}).x, 6.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenPointIntoTheUiHierarchy) {
  Screen::SetSize(2560, 1440);
  rootObject->transform().localPosition = {0, 0, 50};
  const Vector3 w = UICamera::ScreenToUIWorld({2560, 1440});
  // This window doubles the UI, so the corner is (2560 - 1280) / 2 = 640 units from the centre; z
  // comes from the root's own position.
  EXPECT_NEAR(w.x, 640, 1e-3f);
  EXPECT_NEAR(w.y, 360, 1e-3f);
  EXPECT_NEAR(w.z, 50, 1e-3f);
}

}  // namespace
}  // namespace uitest
