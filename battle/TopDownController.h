#pragma once
// TopDownController: turns and drives the player's character motor from the stick (or from
// auto-play while the stick rests).
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CharacterMotor;
}
class AttackTrigger;
class GameScript;
class Status;

class TopDownController : public engine::Component {
 public:
  engine::AudioClip walkingSound;  // optional
  engine::Ref<engine::GameObject> joyStick_New;  // the POS_JOY marker
  engine::Vector3 vec3_joy{};
  float moveHorizontal = 0.0f;
  float moveVertical = 0.0f;

  void Awake() override;
  void Update() override;

  // The stick wins when auto-play is off, auto-play is attacking, or the stick is off rest;
  // otherwise the auto-play vector.
  static engine::Vector2 ChooseInput(engine::Vector3 stick, const GameScript* run);

 private:
  engine::Ref<engine::CharacterMotor> motor_;
  engine::Ref<Status> status_;
  engine::Ref<AttackTrigger> attack_;
  engine::Ref<engine::AudioSource> audio_;
};
