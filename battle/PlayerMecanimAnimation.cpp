/*
 * Turns the player's state into animator parameters each frame. Awake and Start gather the
 * components; Update writes the hurt flag first and then, unless an attack or flinch is running,
 * the move axes and the jump flag. Attack steps arrive separately by name through the message
 * table and play a state directly, and Update leaves the movement values alone while casting.
 */
#include "battle/PlayerMecanimAnimation.h"

#include "battle/AttackTrigger.h"
#include "battle/GameScript.h"
#include "battle/RigPose.h"
#include "battle/Status.h"
#include "battle/TopDownController.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CharacterController.h"

void PlayerMecanimAnimation::Awake() {
  engine::GameObject* go = gameObject();
  status_ = go->GetComponent<Status>();
  attack_ = go->GetComponent<AttackTrigger>();
  controller_ = go->GetComponent<engine::CharacterController>();
}

void PlayerMecanimAnimation::Start() {
  // Tries again for a Status that was not there at Awake.
  if (!status_) status_ = gameObject()->GetComponent<Status>();
  // An assigned animator wins, then the one Status names, then one found among the children.
  if (!animator) {
    if (Status* st = status_.get()) animator = st->mainModel_Animator;
  }
  if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

const engine::MessageTable& PlayerMecanimAnimation::Messages() const {
  static const engine::MessageTable t{
      {"AttackAnimation", &PlayerMecanimAnimation::AttackAnimation},
      {"PlayAnim", &PlayerMecanimAnimation::PlayAnim},
  };
  return t;
}

void PlayerMecanimAnimation::Update() {
  engine::Animator* anim = animator.get();
  AttackTrigger* at = attack_.get();
  Status* st = status_.get();
  attacking = at && at->isCasting;
  flinch = st && st->flinch;
  if (anim) anim->SetBool(hurtState, flinch);
  // The move axes, the jump flag and the rig's airborne flag keep their last values during an
  // attack or flinch.
  if (attacking || flinch) return;
  engine::CharacterController* cc = controller_.get();
  bool grounded = cc && (cc->collisionFlags() & engine::CollisionFlags_Below) != 0;
  // Without a controller nothing reports ground contact, so the player counts as grounded.
  if (!cc) grounded = true;
  // The rig's pose tucks the legs in the air.
  if (RigPose* pose = gameObject()->GetComponent<RigPose>()) pose->airborne = !grounded;
  if (grounded) {
    engine::GameObject* marker = joyStick_new.get();
    vec3_joy = marker ? marker->transform().localPosition : engine::Vector3{};
    engine::Vector2 in = TopDownController::ChooseInput(vec3_joy, GameScript::instance.get());
    h = in.x;
    v = in.y;
    if (anim) {
      anim->SetFloat(moveHorizontalState, h);
      anim->SetFloat(moveVerticalState, v);
    }
    // Cleared once on landing rather than on each grounded frame.
    if (jumping) {
      jumping = false;
      if (anim) anim->SetBool(jumpState, false);
    }
  } else {
    jumping = true;
    if (anim) anim->SetBool(jumpState, true);
  }
}

void PlayerMecanimAnimation::AttackAnimation(std::string state) {
  engine::Animator* anim = animator.get();
  if (!anim) return;
  anim->SetBool(jumpState, false);
  anim->Play(state);
}

void PlayerMecanimAnimation::PlayAnim(std::string state) {
  if (engine::Animator* anim = animator.get()) anim->Play(state);
}
