/*
 * Turns the stick or the auto-play vector into a heading and a motor direction. Awake caches the
 * sibling components, and Update then picks the input, turns the rig and scales the movement. A
 * frozen or flinching fighter gets a zero direction before any input is read.
 */
#include "battle/TopDownController.h"

#include <cmath>

#include "battle/AttackTrigger.h"
#include "battle/GameScript.h"
#include "battle/Status.h"
#include "engine/core/Math.h"
#include "engine/physics/CharacterMotor.h"

engine::Vector2 TopDownController::ChooseInput(engine::Vector3 stick, const GameScript* run) {
  bool autoOn = run && run->ALPHAGOMODE;
  if (!autoOn || (run && run->ALPHAGO_ATTACKING) || stick.x != 0.0f || stick.y != 0.0f) return {stick.x, stick.y};
  return {GameScript::X_MOVE, GameScript::Y_MOVE};
}

void TopDownController::Awake() {
  engine::GameObject* go = gameObject();
  motor_ = go->GetComponent<engine::CharacterMotor>();
  status_ = go->GetComponent<Status>();
  attack_ = go->GetComponent<AttackTrigger>();
  audio_ = go->GetComponent<engine::AudioSource>();
}

void TopDownController::Update() {
  engine::CharacterMotor* motor = motor_.get();
  Status* st = status_.get();
  if (!motor) return;
  if (st && (st->freeze || st->flinch)) {
    motor->inputMoveDirection = {};
    return;
  }
  engine::GameObject* marker = joyStick_New.get();
  vec3_joy = marker ? marker->transform().localPosition : engine::Vector3{};
  engine::Vector2 in = ChooseInput(vec3_joy, GameScript::instance.get());
  moveHorizontal = in.x;
  moveVertical = in.y;
  const float h = moveHorizontal, v = moveVertical;
  if (h != 0.0f || v != 0.0f) {
    engine::Vector3 e = transform().eulerAngles();
    // Passing h first makes yaw 0 face +z: h = 1, v = 0 gives 90 degrees, and h = 0, v = -1 gives
    // 180.
    e.y = std::atan2(h, v) * engine::Mathf::Rad2Deg;
    transform().SetEulerAngles(e);
    engine::AudioSource* src = audio_.get();
    if (walkingSound && src && !src->isPlaying()) {
      src->clip = walkingSound;
      src->Play();
    }
  }
  AttackTrigger* at = attack_.get();
  // A missing component counts as factor 1, so the rig still moves.
  float s = (at ? at->speed : 1.0f) * (st ? st->Speed_Move : 1.0f);
  motor->inputMoveDirection = {h * s, 0.0f, v * s};
}
