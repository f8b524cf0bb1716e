// The rig pose: what each animator state asks of the joints, the blend over a few frames, and
// holders that follow the part they hang on.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/RigPose.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Vector3;

class RigPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    engine::Engine::Init();
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Engine::Init();
  }
  // Hips, a body on them, a right arm on the body.
  RigPose* Rig(engine::GameObject*& go) {
    go = engine::GameObject::Create("Rig");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    engine::MeshPart hips;
    hips.name = "Hips";
    hips.localPosition = {0, 1, 0};
    const int h = r->AddPart(hips);
    engine::MeshPart body;
    body.name = "Body";
    body.parent = h;
    const int b = r->AddPart(body);
    engine::MeshPart arm;
    arm.name = "Arm_R";
    arm.parent = b;
    arm.localPosition = {0.5f, 0.7f, 0};
    r->AddPart(arm);
    auto* pose = go->AddComponent<RigPose>();
    pose->moveAmount = 0.0f;
    return pose;
  }
};

RigPose::Pose Want(std::string_view state, float t, bool dead = false, float deadTime = 0.0f) {
  RigPose::Input in;
  in.state = state;
  in.time = t;
  in.dead = dead;
  in.deadTime = deadTime;
  return RigPose::Want(in);
}

TEST_F(RigPoseTest, CombosSwingAcrossRollTurnsOverDeathTopples) {
  // The forehand sweeps right to left, the backhand back again, the third step comes down.
  EXPECT_GT(Want("Attack1", 0.0f).turn[RigPose::ArmR].y, 45.0f);
  EXPECT_LT(Want("Attack1", 0.7f).turn[RigPose::ArmR].y, -45.0f);
  EXPECT_LT(Want("Attack2", 0.0f).turn[RigPose::ArmR].y, -45.0f);
  EXPECT_GT(Want("Attack2", 0.7f).turn[RigPose::ArmR].y, 45.0f);
  EXPECT_LT(Want("Attack3", 0.0f).turn[RigPose::ArmR].x, Want("Attack3", 0.7f).turn[RigPose::ArmR].x - 90.0f);
  // A roll goes one whole turn over about the tucked body's middle, which stays put across
  // and sinks low halfway; turning about the hips instead would put the head underground.
  EXPECT_NEAR(Want("Roll", 1.0f).turn[RigPose::Hips].x, 360.0f, 1e-3f);
  auto middle = [](float t) {
    const RigPose::Pose p = Want("Roll", t);
    return p.shift[RigPose::Hips] + engine::Quaternion::Euler(p.turn[RigPose::Hips]) * RigPose::kRollMiddle -
           RigPose::kRollMiddle;
  };
  for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
    SCOPED_TRACE(t);
    const Vector3 m = middle(t);
    EXPECT_NEAR(m.x, 0.0f, 1e-4f);
    EXPECT_NEAR(m.z, 0.0f, 1e-4f);
    EXPECT_LE(m.y, 1e-4f);
    EXPECT_GE(m.y, -0.5f);
  }
  EXPECT_LT(middle(0.5f).y, -0.3f);
  EXPECT_NEAR(middle(1.0f).y, 0.0f, 1e-4f);
  // Death wins over any state and ends lying down.
  const RigPose::Pose dead = Want("Attack1", 0.3f, true, 2.0f);
  EXPECT_NEAR(dead.turn[RigPose::Hips].x, -85.0f, 1e-3f);
  EXPECT_LT(dead.shift[RigPose::Hips].y, -0.5f);
  // Standing still: the legs do not stride.
  EXPECT_NEAR(Want("Idle", 0.0f).turn[RigPose::LegL].x, 0.0f, 1e-3f);
}

TEST_F(RigPoseTest, ANewPoseIsReachedOverAFewFramesNotAtOnce) {
  engine::GameObject* go = nullptr;
  RigPose* pose = Rig(go);
  engine::Engine::Step(1.0f / 60.0f);  // starts it at rest
  RigPose* status = pose;
  // Without an animator the rig stands; its arm leans forward a little from rest.
  const float target = Want("Idle", 0.0f).turn[RigPose::ArmR].x;
  status->Step(1.0f / 60.0f);
  const float oneFrame = pose->current().turn[RigPose::ArmR].x;
  for (int i = 0; i < 30; ++i) status->Step(1.0f / 60.0f);
  const float later = pose->current().turn[RigPose::ArmR].x;
  EXPECT_GT(std::abs(oneFrame), 0.0f);
  EXPECT_LT(std::abs(oneFrame), std::abs(target) * 0.6f) << "jumped straight to the pose";
  EXPECT_NEAR(later, target, std::abs(target) * 0.05f + 0.5f);
}

TEST_F(RigPoseTest, AHolderFollowsItsPartAsIfFixedToIt) {
  engine::GameObject* go = nullptr;
  RigPose* pose = Rig(go);
  engine::GameObject* weapon = engine::GameObject::Create("Weapon", go);
  weapon->transform().localPosition = {0.5f, 1.0f, 0.5f};  // in front of the hand
  pose->Attach(weapon, "Arm_R");
  auto* r = go->GetComponent<engine::MeshRenderer>();
  const Vector3 before = weapon->transform().localPosition;
  pose->Step(1.0f / 60.0f);
  for (int i = 0; i < 60; ++i) pose->Step(1.0f / 60.0f);
  // The arm is turned now; the holder's place relative to the shoulder turned with it.
  // (Standing, hips and body only breathe up and down; the arm turns.)
  const Vector3 restShoulder{0.5f, 1.7f, 0.0f};
  const Vector3 shoulder = r->parts[0].localPosition + r->parts[1].localPosition + r->parts[2].localPosition;
  const engine::Quaternion armTurn = r->parts[2].localRotation;
  const Vector3 expected = shoulder + armTurn * (before - restShoulder);
  const Vector3 got = weapon->transform().localPosition;
  EXPECT_NEAR(got.x, expected.x, 1e-3f);
  EXPECT_NEAR(got.y, expected.y, 1e-3f);
  EXPECT_NEAR(got.z, expected.z, 1e-3f);
  EXPECT_GT(std::abs(got.z - before.z) + std::abs(got.y - before.y), 0.01f) << "the arm did not move the holder";
}

}  // namespace
