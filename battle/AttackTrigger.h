#pragma once
// AttackTrigger: the player's melee combo (up to three steps with a forward dash, the
// weapon's slash and hit box), the dash roll, jump requests, the knock-back push, the
// lock-on, scene-bound casts, the equipment skills' placement and the battle camera.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/AtkSound.h"
#include "battle/LockOn.h"
#include "battle/SkilAtk.h"
#include "battle/whileAtk.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CharacterMotor;
class CharacterController;
}  // namespace engine
class Status;

class AttackTrigger : public engine::Component {
 public:
  static constexpr std::string_view kMsgTriggerAttack = "TriggerAttack";
  static constexpr std::string_view kMsgActivate = "Activate";
  static constexpr std::string_view kMsgDeactivate = "Deactivate";
  static constexpr std::string_view kRoutineAttackCombo = "Wait_AttackCombo";
  static constexpr std::string_view kRoutineMeleeDash = "Wait_MeleeDash";
  static constexpr std::string_view kRoutineCustomTrail = "Wait_CustomTrail";
  static constexpr std::string_view kRoutineRollingDash = "Wait_RollingDash";
  static constexpr std::string_view kRoutineSkill = "Wait_Skill";
  static constexpr std::string_view kPrefEffectOff = "effectoff";
  static constexpr std::string_view kTagMainCamera = "MainCamera";
  // Push speeds in units per second.
  static constexpr float kKnockSpeed = 6.0f;
  static constexpr float kRollSpeed = 20.0f;
  static constexpr float kDashSpeed = 5.0f;
  // A gap this long after nextFire starts the combo over.
  static constexpr float kComboReset = 0.5f;

  engine::Ref<engine::AudioSource> Audio_Source;
  bool PLAYER_ = false;
  engine::Ref<engine::CharacterMotor> Player_Motor;
  engine::Ref<engine::Animator> mainModel_Animator;
  bool useMecanim = true;
  engine::Ref<engine::GameObject> attackPoint;
  engine::Ref<engine::GameObject> Pos_Skill;
  engine::Ref<engine::GameObject> Pos_Ping;
  engine::Ref<engine::GameObject> Pos_Player_Body;
  std::string attackPrefab;  // template names
  std::string Slash_Prefab;
  engine::Ref<engine::GameObject> trailob;
  bool Rolling = false;
  whileAtk whileAttack = whileAtk::MeleeFwd;
  LockOn autoLockTarget;
  std::array<SkilAtk, 3> skill{};
  bool atkDelay = false;
  float attackSpeed = 0.15f;
  float speed = 4.0f;
  float nextFire = 0.0f;
  float atkDelay1 = 0.1f;
  float skillDelay = 0.3f;
  std::vector<engine::AnimationClip> attackCombo;  // up to three steps
  bool meleefwd = false;
  bool isCasting = false;
  int c = 0;
  int conCombo = 0;
  engine::Ref<engine::GameObject> Maincam;
  std::string MaincamPrefab;
  AtkSound sound;
  engine::Ref<Status> stat;
  engine::Ref<engine::CharacterController> controller;
  int SkillID_INS = 0;
  float Skill_Wait_1 = 0.0f;
  float Skill_Wait_2 = 0.0f;

  void Awake() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void PlayerData_Setting_Trigger(float as, float ms, int slash, int melee);
  void TriggerAttack();
  void TriggerSkill(int slot);
  void RollingDash();
  void toJump();
  void Skill_custom();
  void FX_POTION();
  void FX_PING_SKILL(int n);
  void MAKE_ATTACK_SKILL(int index);
  void MAKE_HITTED_SKILL(int index);
  void LockOnEnemy();

  // The current attack of the rig's status (0 without one).
  int CurrentAtk() const;

 private:
  engine::Routine Wait_AttackCombo();
  engine::Routine Wait_MeleeDash();
  engine::Routine Wait_CustomTrail();
  engine::Routine Wait_RollingDash();
  engine::Routine Wait_Skill(std::string prefab, float windUp);
  void SetControl(bool on);
  bool Blocked() const;  // paused, frozen or in the end pause
  // Level geometry right in front: a combo step swings in place instead of pressing into it.
  bool WallAhead() const;
  void PlaceHitBox(const std::string& templ, engine::GameObject* at);
  bool EffectsOn() const;
};
