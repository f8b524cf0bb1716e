#pragma once
// PlayerMecanimAnimation: feeds the player's animator from the chosen move input, the
// grounded state, casting and flinching.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class CharacterController;
}
class AttackTrigger;
class Status;

class PlayerMecanimAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  std::string moveHorizontalState = "horizontal";
  std::string moveVerticalState = "vertical";
  std::string jumpState = "jump";
  std::string hurtState = "hurt";
  bool jumping = false;
  bool attacking = false;
  bool flinch = false;
  engine::Ref<engine::GameObject> joyStick_new;
  engine::Vector3 vec3_joy{};
  float h = 0.0f;
  float v = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  // Combo steps: leave the jump pose, then play the state.
  void AttackAnimation(std::string state);
  void PlayAnim(std::string state);

 private:
  engine::Ref<Status> status_;
  engine::Ref<AttackTrigger> attack_;
  engine::Ref<engine::CharacterController> controller_;
};
