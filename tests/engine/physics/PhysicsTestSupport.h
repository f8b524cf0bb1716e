#pragma once
// A clean engine and collision world per case, and builders for the usual arena pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace phystest {

inline constexpr float kStep = 1.0f / 60.0f;

inline void StepFrames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::Step(kStep);
}

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    engine::Engine::Init();
    engine::Physics::Reset();
    engine::Physics::Install();
  }
  void TearDown() override {
    engine::Engine::Init();
    engine::Physics::Reset();
  }
};

// The arena floor: a wide slab whose top is y = 0.
inline engine::GameObject* MakeGround() {
  auto* go = engine::GameObject::Create("Ground");
  go->transform().SetPosition({0, -0.5f, 0});
  go->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};
  return go;
}

inline engine::GameObject* MakeWall(const engine::Vector3& at, const engine::Vector3& size,
                                    float yaw = 0.0f) {
  auto* go = engine::GameObject::Create("Wall");
  go->SetTag("Wall");
  go->transform().SetPosition(at);
  go->transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
  go->AddComponent<engine::BoxCollider>()->size = size;
  return go;
}

// A fighter: an upright controller standing with its feet at `feet`.
inline engine::CharacterController* MakeFighter(const std::string& name,
                                                const engine::Vector3& feet) {
  auto* go = engine::GameObject::Create(name);
  go->transform().SetPosition(feet);
  auto* cc = go->AddComponent<engine::CharacterController>();
  cc->radius = 0.5f;
  cc->height = 2.0f;
  cc->center = {0, 1.0f, 0};
  return cc;
}

}  // namespace phystest
