// The follow camera's presets and limits, and the shake triggers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "battle/Cam_Main_Shake.h"
#include "battle/Cam_Player.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"

namespace {

class CamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    // Named by process id alone, so tests in one process use the same path one after another;
    // TearDown empties it in between.
    dir_ = std::filesystem::temp_directory_path() / ("korv-cam-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    engine::PlayerPrefs::Open(dir_.string());
    engine::Engine::Init();
    // Created after Init. The tag and the position matter: the presets test expects a camera to
    // pick up this object without being told, and computes its place from x 2, z 3.
    target = engine::GameObject::Create("Player");
    target->SetTag("Player");
    target->transform().SetPosition({2.0f, 0.0f, 3.0f});
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Engine::Init();
    engine::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
  engine::GameObject* target = nullptr;
};

// FadeWalls is called directly, with no engine step, so each call stands for one frame of the
// camera.
TEST_F(CamTest, WallsBetweenTheCameraAndTheFighterFadeUntilTheyAreOutOfTheWay) {
  engine::Physics::Reset();
  engine::Physics::Install();
  // Sets the alpha before the first fade, because that is the value a wall has to return to.
  auto wallAt = [](const char* name, engine::Vector3 at, float alpha) {
    engine::GameObject* w = engine::GameObject::Create(name);
    w->SetTag("Wall");
    w->transform().SetPosition(at);
    w->AddComponent<engine::BoxCollider>()->size = {20.0f, 3.0f, 1.0f};
    auto* r = w->AddComponent<engine::MeshRenderer>();
    r->material.color = {0.5f, 0.5f, 0.5f, alpha};
    return r;
  };
  engine::MeshRenderer* between = wallAt("Wall_S", {2.0f, 1.5f, 1.0f}, 1.0f);
  engine::MeshRenderer* glass = wallAt("Glass", {2.0f, 1.5f, 1.6f}, 0.1f);  // already faint: stays so
  // Lies beyond the fighter as seen from the camera, so it hides nothing and must keep its alpha.
  engine::MeshRenderer* aside = wallAt("Wall_N", {2.0f, 1.5f, 12.0f}, 1.0f);
  engine::GameObject* cam = engine::GameObject::Create("Camera");
  cam->transform().SetPosition({2.0f, 6.0f, -4.0f});
  auto* follow = cam->AddComponent<Cam_Player>();
  follow->target = target;  // at z 3, behind the first two walls as the camera sees it
  // No frame runs here, so physics has to be told where the objects stand before walls can be
  // searched for. The same goes for the fighter's move further down.
  engine::Physics::SyncTransforms();
  follow->FadeWalls();
  EXPECT_FLOAT_EQ(between->material.color.a, follow->wallFadeAlpha);
  EXPECT_FLOAT_EQ(glass->material.color.a, 0.1f);
  EXPECT_FLOAT_EQ(aside->material.color.a, 1.0f);
  follow->FadeWalls();  // a second frame keeps the fade, not fading it twice
  EXPECT_FLOAT_EQ(between->material.color.a, follow->wallFadeAlpha);
  // The fighter steps out in front: the walls come back as they were.
  target->transform().SetPosition({2.0f, 0.0f, -2.0f});
  engine::Physics::SyncTransforms();
  follow->FadeWalls();
  EXPECT_FLOAT_EQ(between->material.color.a, 1.0f);
  EXPECT_FLOAT_EQ(glass->material.color.a, 0.1f);
  // The fixture's TearDown does not touch physics, so the test that installed it clears it.
  engine::Physics::Reset();
}

TEST_F(CamTest, EveryPresetSurvivesTheLimits) {
  struct Case {
    int view;
    float distance, height;
  };
  // The presets run from 6.56 to 10; limits that were too tight would clamp one of them and change
  // the distance or height read back.
  for (const Case& c : {Case{0, 8.5f, 8.5f}, Case{1, 10.0f, 10.0f}, Case{2, 6.56f, 6.41f}}) {
    SCOPED_TRACE(c.view);
    engine::PlayerPrefs::SetInt("CAM_VIEW", c.view);
    auto* cam = engine::GameObject::Create("Cam")->AddComponent<Cam_Player>();  // constructor limits
    // Start and Follow are called by hand, so one update is enough to place the camera.
    cam->Start();
    cam->Follow(1.0f / 60.0f, 0.0f);
    EXPECT_FLOAT_EQ(cam->distance, c.distance);
    EXPECT_FLOAT_EQ(cam->height, c.height);
    // The test assigned no target, so the camera found the fighter by itself.
    EXPECT_EQ(cam->target.get(), target);
    // Behind the target (it faces +z) at the preset distance, level with nothing but height.
    engine::Vector3 p = cam->transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    // For view 0 this is 3 - 8.5 = -5.5.
    EXPECT_NEAR(p.z, 3.0f - c.distance, 1e-3f);
    engine::Destroy(cam->gameObject());
  }
}

TEST_F(CamTest, UnknownViewKeepsDistanceAndHeight) {
  auto* cam = engine::GameObject::Create("Cam")->AddComponent<Cam_Player>();
  // Begins from a valid view, so there are known values to keep. Falling back to another preset
  // would show as 8.5 or 10.
  engine::PlayerPrefs::SetInt("CAM_VIEW", 2);
  cam->SetCam_View();
  // -1 and 3 are the nearest values outside the known views 0 to 2.
  for (int bad : {-1, 3, 99}) {
    engine::PlayerPrefs::SetInt("CAM_VIEW", bad);
    cam->SetCam_View();
    EXPECT_FLOAT_EQ(cam->distance, 6.56f);
    EXPECT_FLOAT_EQ(cam->height, 6.41f);
  }
}

TEST_F(CamTest, ShakeTriggersOnlyKnownShakes) {
  auto ctrl = std::make_shared<engine::AnimatorController>();
  ctrl->parameters = {{"CAM_0", engine::AnimatorParameterType::Trigger},
                      {"CAM_1", engine::AnimatorParameterType::Trigger},
                      {"CAM_2", engine::AnimatorParameterType::Trigger}};
  // One state without transitions, and no frame is stepped, so a trigger that was set stays set
  // and GetBool can read it.
  ctrl->states = {{"Still", 0.0f, 1.0f, false, {}}};
  engine::GameObject* go = engine::GameObject::Create("Cam");
  auto* anim = go->AddComponent<engine::Animator>(engine::AnimatorControllerRef(ctrl));
  auto* shake = go->AddComponent<Cam_Main_Shake>();
  EXPECT_EQ(Cam_Main_Shake::instance.get(), shake);
  shake->Shake_Cam(1);
  EXPECT_TRUE(anim->GetBool("CAM_1"));
  EXPECT_FALSE(anim->GetBool("CAM_0"));
  // Both numbers lie just outside CAM_0 to CAM_2 and must be ignored. CAM_1 is still set from the
  // call above, so only the other two are checked.
  shake->Shake_Cam(3);
  shake->Shake_Cam(-1);
  EXPECT_FALSE(anim->GetBool("CAM_0"));
  EXPECT_FALSE(anim->GetBool("CAM_2"));
}

}  // namespace
