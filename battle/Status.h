#pragma once
// Status: the fighting state of one fighter (the player rig or an enemy): numbers,
// condition slots with their timers, knock-back, the damage intake and the death.
#include <array>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

class Object_In_Use;

// Condition slot ids, shared by the condition hit boxes. Slots 11..25 and 31..49 exist
// and do nothing.
enum AbStat : int {
  Poison = 0,
  Silence = 1,
  Stun = 2,
  WebbedUp = 3,
  Elect = 4,
  Fire = 5,
  Ice = 6,
  Armor_Down = 7,
  Atk_Down = 8,
  Bloody = 9,
  GreenPoison = 10,
  Buff_Ms_up = 26,
  Buff_As_up = 27,
  Buff_Def_up = 28,
  Buff_Dam_up = 29,
  Buff_Cri_up = 30,
};

class Status : public engine::Component {
 public:
  static constexpr int kConditionSlots = 50;
  // Named messages this component answers.
  static constexpr std::string_view kMsgGIVELV = "GIVELV";
  // Routine names.
  static constexpr std::string_view kRoutineColor = "Wait_ColorOb";
  static constexpr std::string_view kRoutineKnockBack = "Wait_KnockBack";
  // The player rig's tag (its death ends the run).
  static constexpr std::string_view kPlayerTag = "Player";

  std::string characterName;
  bool PLAYER_ = false;
  bool BOOL_BOSS = false;
  engine::Ref<engine::AudioSource> Audio_Source;
  std::string deathBody;  // template name; empty = none
  engine::Ref<engine::Animator> mainModel_Animator;
  engine::Ref<engine::MeshRenderer> mainMaterial;
  engine::Color OriginalColor = engine::Color::white;
  bool stability = false;
  int level = 1;
  int atk = 0;
  int def = 0;
  int maxHealth = 100;
  int health = 100;
  int atk_use = 0;
  int def_use = 0;
  float miss_use = 0.0f;
  float block_use = 0.0f;
  float Speed_Move = 1.0f;
  float Speed_Attack = 1.0f;
  float float_hp = 1.0f;
  int Default_Atk = 30;
  int Default_Def = 5;
  int Default_Hp = 100;
  int Default_Regist = 15;
  float Default_Miss = 1.0f;
  float Default_Block = 0.0f;
  int Default_Gold = 0;
  int Default_Exp = 0;
  int GoldNum = 0;
  int ExpNum = 0;
  float itemdrop_1 = 0.0f;
  float itemdrop_2 = 0.0f;
  float itemdrop_3 = 0.0f;
  float itemdrop_4 = 0.0f;
  float itemdrop_5 = 0.0f;
  bool itemdrop_b1_bool = false;
  bool itemdrop_b2_bool = false;
  int itemdrop_b1_persent = 0;
  int itemdrop_b2_persent = 0;
  bool dead = false;
  bool flinch = false;
  engine::Vector3 knock = engine::Vector3::zero;
  bool freeze = false;
  engine::Ref<engine::GameObject> CONDITION_OB;
  engine::Ref<Object_In_Use> Condition_Object;
  std::array<engine::Ref<engine::GameObject>, kConditionSlots> EF_CONDITION{};
  std::array<bool, kConditionSlots> BOOL_CONDITION{};
  std::array<float, kConditionSlots> Time_Condition{};
  std::array<float, kConditionSlots> Stream_Condition{};
  float Condition_Buff_Damup = 1.0f;
  float Condition_DeBuff_Damdown = 1.0f;
  float Condition_Buff_Defup = 1.0f;
  float Condition_DeBuff_Defdown = 1.0f;
  float Condition_Buff_MoveSpeedup = 1.0f;
  float Condition_DeBuff_MoveSpeeddown = 1.0f;
  float Condition_Buff_AttackSpeedup = 1.0f;
  float Condition_DeBuff_AttackSpeeddown = 1.0f;
  float Condition_Buff_Cri_Per_up = 0.0f;
  engine::AudioClip hurtVoice;
  float Time_Stream_Check = 0.0f;
  float Time_Max_Check = 1.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void GIVELV(int lv);
  void PlayerData_Setting(int dam, int def, int hp, float miss, float block);
  // Damage intake of a normal hit: the damage dealt, 0 for a miss, a block or a dead fighter.
  int OnDamage(int amount);
  // Magic hit: no miss, no block, no shield skill, no health bar, no Elect extra hit.
  int OnMagicDamage(int amount);
  void ApplyAbnormalStat(int slot, float seconds);
  void Apply_Buff(int slot, float seconds);
  void Flinch(engine::Vector3 dir);
  void PotionEat(float percent, int plus);
  void Heal_Persent(float percent);
  void Heal_Plus(int n);

  void EnemeyData_LevelSetting();
  void Start_Condtion_Object();
  void Update_State();
  void Update_Check();
  void OnGetDamage_Dot(int slot);
  void OnGetDamage_Hit(int slot, int damage);
  void OnDamage_Sp(int dam, int slot);
  void Death();
  void OutItem_JS();

  // The seconds between damage ticks of a slot, or 0 when the slot does not tick.
  static float TickPeriod(int slot);

 private:
  void to_Miss();
  void to_Block();
  void REDRGB_COLOR(engine::Color c);
  void ApplyName();
  void UpdateFloatHp();
  int TakeHit(int amount);
  bool DieIfSpent();
  engine::Routine Wait_ColorOb(engine::Color c);
  engine::Routine Wait_KnockBack();
  bool stopped_ = false;  // per-frame work ends at death
};
