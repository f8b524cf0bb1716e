/*
 * Keeps one fighter's numbers and turns hits, conditions, heals and death into changes of them.
 * Level data or PlayerData_Setting fills the base values (atk_use, def_use), and each Update
 * rebuilds atk, def and the speeds from those bases and the running condition slots. Normal and
 * magic hits pass through TakeHit and then DieIfSpent, which may call Death to report the kill,
 * drop loot and destroy the object. Condition damage takes a separate path through OnDamage_Sp,
 * which lowers health without ending the fighter. The helpers at the top forward reports to the
 * battle's singletons.
 */
#include "battle/Status.h"

#include <algorithm>
#include <string>

#include "battle/GameScript.h"
#include "battle/Game_Script.h"
#include "battle/InGame_MapManager.h"
#include "battle/IngameEffectManager.h"
#include "battle/ItemManager.h"
#include "core/Object_In_Use.h"
#include "engine/core/GameEvents.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "rules/DataBaseScript.h"

namespace {

using engine::Vector3;

// The neighbours of the same battle this component reports to. Each looks up its
// instance at the call, so a missing one simply skips the report.
void RunHittedPlayer() {
  if (GameScript* run = GameScript::instance.get()) run->hittedPlayer();
}
void RunDeath() {
  if (GameScript* run = GameScript::instance.get()) run->DEATH();
}
// With no run present the bonus is 0, which leaves the plain factor of 100 in OutItem_JS.
int RunMagicChance() {
  GameScript* run = GameScript::instance.get();
  return run ? run->MAGIC_CHANCE : 0;
}
void HudHittedEnemy(engine::GameObject* enemy) {
  if (Game_Script* hud = Game_Script::instance.get()) hud->Get_Hitted_Enemy_Object(enemy);
}
void HudBlockAttack() {
  if (Game_Script* hud = Game_Script::instance.get()) hud->toUse_Block_Attack();
}
InGame_MapManager* Map() { return InGame_MapManager::instance.get(); }
void MapDeathPos(const Vector3& p) {
  if (auto* m = Map()) m->Death_Enemy_Pos_Set(p);
}
void MapKillMon() {
  if (auto* m = Map()) m->KillMon();
}
void MapKillBoss() {
  if (auto* m = Map()) m->Kill_Enemy_Boss();
}
void MapKillNormal() {
  if (auto* m = Map()) m->Kill_Enemy_Normal();
}
void MapGold(int n) {
  if (auto* m = Map()) m->GETGOLD(n);
}
void MapExp(int n) {
  if (auto* m = Map()) m->GETEXP(n);
}
// The item index k travels as the fourth component of the vector, beside the position.
void MapOutItem(float x, float y, float z, int k) {
  if (auto* m = Map()) m->OutItemMake({x, y, z, static_cast<float>(k)});
}
void MapOutBook(float x, float y, float z, int k) {
  if (auto* m = Map()) m->OutItemBook({x, y, z, static_cast<float>(k)});
}
void MapTeleportPlayer() {
  if (auto* m = Map()) m->Teleport_Player();
}
ItemManager* Numbers() { return ItemManager::instance.get(); }
IngameEffectManager* Fx() { return IngameEffectManager::instance.get(); }
void PopupMiss(const Vector3& p) {
  if (auto* n = Numbers()) n->Make_Popup_MISS(p);
}
void PopupBlock(const Vector3& p) {
  if (auto* n = Numbers()) n->Make_Popup_BLOCK(p);
}
void PopupSp(int slot, int dam, const Vector3& p) {
  if (auto* n = Numbers()) n->Make_Popup_Damage_Sp(slot, dam, p);
}
void PopupHeal(int v, const Vector3& p) {
  if (auto* n = Numbers()) n->Make_Popup_Damage_Heal(v, p);
}
std::string ConditionTemplate() {
  auto* n = Numbers();
  return n ? n->OB_CONDITION : std::string();
}
void FxMiss(const Vector3& p) {
  if (auto* f = Fx()) f->Make_FX_Miss(p);
}
void FxBlock(const Vector3& p) {
  if (auto* f = Fx()) f->Make_FX_Block(p);
}
void FxConditionHit(int slot, const Vector3& p, const engine::Quaternion& r) {
  if (auto* f = Fx()) f->Make_FX_Condition_Hit(slot, p, r);
}

}  // namespace

const engine::MessageTable& Status::Messages() const {
  static const engine::MessageTable t{{kMsgGIVELV, &Status::GIVELV}};
  return t;
}

// An enemy builds its numbers from its Default_ values here; the player's come through
// PlayerData_Setting instead. OriginalColor must be taken before the first hit flash, because
// Wait_ColorOb paints it back.
void Status::Awake() {
  float_hp = 1.0f;
  if (!PLAYER_) {
    ApplyName();
    EnemeyData_LevelSetting();
    if (mainMaterial) OriginalColor = mainMaterial->material.color;
  }
}

void Status::Start() { Start_Condtion_Object(); }

void Status::Update() {
  // Set by DieIfSpent, so no timer or damage tick runs on a fighter that has died.
  if (stopped_) return;
  Update_State();
  Update_Check();
}

void Status::ApplyName() {
  if (gameObject()) gameObject()->SetName("Lv." + std::to_string(level) + " " + characterName);
}

void Status::UpdateFloatHp() {
  // A zero maximum reads as full rather than dividing by zero.
  float_hp = maxHealth > 0 ? std::clamp(static_cast<float>(health) / static_cast<float>(maxHealth),
                                        0.0f, 1.0f)
                           : 1.0f;
}

// Changing the level also refills health, since the level setting rewrites both maxHealth and
// health.
void Status::GIVELV(int lv) {
  level = lv;
  ApplyName();
  EnemeyData_LevelSetting();
}

// Base and live values are written together: Update_State recomputes atk and def from atk_use and
// def_use, so a change to the live ones alone would be overwritten on the next frame.
void Status::PlayerData_Setting(int dam, int defence, int hp, float miss, float block) {
  atk_use = atk = dam;
  def_use = def = defence;
  miss_use = miss;
  block_use = block;
  maxHealth = health = hp;
  UpdateFloatHp();
}

// Derives an enemy's numbers from its level and BOOL_BOSS, which must therefore be set first.
// Growth is linear on the base: at level 10 a Default_Atk of 30 gives 30 * 0.15 * 10 + 30 = 75,
// and a Default_Hp of 100 gives 330. Default_Gold and Default_Exp are overwritten here, so values
// set on them earlier do not count.
void Status::EnemeyData_LevelSetting() {
  const float L = static_cast<float>(level);
  itemdrop_b1_bool = itemdrop_b2_bool = BOOL_BOSS;
  itemdrop_b1_persent = itemdrop_b2_persent = BOOL_BOSS ? 1 : 0;
  miss_use = Default_Miss;
  block_use = Default_Block;
  Default_Gold = BOOL_BOSS ? 10 : 5;
  Default_Exp = BOOL_BOSS ? 25 : 5;
  const float fa = static_cast<float>(Default_Atk);
  atk_use = atk = numeric::Trunc(fa * 0.15f * L + fa, "Status atk");
  def_use = def = Default_Def;
  const float fh = static_cast<float>(Default_Hp);
  maxHealth = health = numeric::Trunc(fh * 0.23f * L + fh, "Status hp");
  // Adds 3% of the weight per level: a boss's 20 becomes 26 at level 10, while a weight of 0 stays
  // 0.
  auto grow = [L](float w) { return w + w * 0.03f * L; };
  itemdrop_1 = grow(BOOL_BOSS ? 20.0f : 5.0f);
  itemdrop_2 = grow(BOOL_BOSS ? 12.0f : 3.0f);
  itemdrop_3 = grow(BOOL_BOSS ? 1.0f : 0.0f);
  itemdrop_4 = grow(BOOL_BOSS ? 0.1f : 0.0f);
  itemdrop_5 = grow(BOOL_BOSS ? 0.01f : 0.0f);
  const float fg = static_cast<float>(Default_Gold);
  const float fe = static_cast<float>(Default_Exp);
  GoldNum = numeric::Trunc(fg * 0.1f * L + fg, "Status gold");
  ExpNum = numeric::Trunc(fe * 0.2f * L + fe, "Status exp");
  UpdateFloatHp();
}

// Wipes all slots, so a condition applied before Start is lost. If the effect set can't be made,
// EF_CONDITION stays null and conditions still work, just without visuals.
void Status::Start_Condtion_Object() {
  EF_CONDITION = {};
  BOOL_CONDITION = {};
  Stream_Condition = {};
  Time_Condition = {};
  const std::string tmpl = ConditionTemplate();
  if (tmpl.empty() || !gameObject()) return;
  engine::GameObject* ob = engine::Instantiate(tmpl, gameObject());
  if (!ob) return;
  ob->transform().SetPosition(transform().position());
  // The set is made for a fighter of about 1.8 m: a boss's marks stand over its own head and
  // its auras wrap its own body.
  if (const auto* body = gameObject()->GetComponent<engine::CharacterController>()) {
    // A 3.6 m body doubles the set; the clamp holds a 9 m one at 3 instead of 5.
    const float k = std::clamp(body->height / 1.8f, 0.7f, 3.0f);
    ob->transform().localScale = {k, k, k};
  }
  CONDITION_OB = ob;
  Object_In_Use* holder = ob->GetComponent<Object_In_Use>();
  Condition_Object = holder;
  if (!holder) {
    engine::Debug::LogError("Status: the condition effect set has no effect list");
    return;
  }
  if (holder->OB_THIS.size() < static_cast<size_t>(kConditionSlots))
    engine::Debug::LogError("Status: the condition effect set lists " +
                            std::to_string(holder->OB_THIS.size()) + " effects, fewer than 50");
  // A short list is still used as far as it goes; the slots beyond it keep null effects, which
  // Update_State checks for.
  const size_t n = std::min(holder->OB_THIS.size(), static_cast<size_t>(kConditionSlots));
  for (size_t i = 0; i < n; ++i) EF_CONDITION[i] = holder->OB_THIS[i];
}

float Status::TickPeriod(int slot) {
  switch (slot) {
    case Poison: return 1.5f;
    case Fire: return 2.0f;
    case Bloody: return 1.5f;
    case GreenPoison: return 0.9f;
    default: return 0.0f;
  }
}

// Works in two passes: the first ages the timers and switches effects, the second rebuilds every
// modifier from the slots still running. A slot that runs out in the first pass no longer counts
// in the second, but its effect object is hidden one frame later, when the slot is seen as off.
void Status::Update_State() {
  const float dt = engine::Time::deltaTime;
  for (int i = 0; i < kConditionSlots; ++i) {
    engine::GameObject* ef = EF_CONDITION[i].get();
    if (BOOL_CONDITION[i]) {
      if (ef && !ef->activeSelf()) ef->SetActive(true);
      Time_Condition[i] -= dt;
      if (Time_Condition[i] < 0.0f) {
        Time_Condition[i] = 0.0f;
        BOOL_CONDITION[i] = false;
      }
    } else if (ef && ef->activeSelf()) {
      ef->SetActive(false);
    }
  }

  // Back to neutral before the slots are read, so an expired condition leaves nothing behind.
  Condition_Buff_Damup = Condition_DeBuff_Damdown = 1.0f;
  Condition_Buff_Defup = Condition_DeBuff_Defdown = 1.0f;
  Condition_Buff_MoveSpeedup = Condition_DeBuff_MoveSpeeddown = 1.0f;
  Condition_Buff_AttackSpeedup = Condition_DeBuff_AttackSpeeddown = 1.0f;
  Condition_Buff_Cri_Per_up = 0.0f;
  freeze = false;

  for (int i = 0; i < kConditionSlots; ++i) {
    if (!BOOL_CONDITION[i]) continue;
    switch (i) {
      case Stun:
      case WebbedUp: freeze = true; break;
      case Ice:
        Condition_DeBuff_MoveSpeeddown = 0.5f;
        Condition_DeBuff_AttackSpeeddown = 1.5f;
        break;
      case Armor_Down: Condition_DeBuff_Defdown = 0.5f; break;
      case Atk_Down: Condition_DeBuff_Damdown = 0.7f; break;
      case Buff_Ms_up: Condition_Buff_MoveSpeedup = 1.3f; break;
      case Buff_As_up: Condition_Buff_AttackSpeedup = 1.3f; break;
      case Buff_Def_up: Condition_Buff_Defup = 1.5f; break;
      case Buff_Dam_up: Condition_Buff_Damup = 1.3f; break;
      case Buff_Cri_up: Condition_Buff_Cri_Per_up = 25.0f; break;
      default: {
        const float period = TickPeriod(i);
        // Fire applied for 5 s with an empty counter ticks at about 2 s and 4 s. The counter
        // restarts from zero, so a long frame gives one tick at most.
        if (period > 0.0f) {
          Stream_Condition[i] += dt;
          if (Stream_Condition[i] >= period) {
            OnGetDamage_Dot(i);
            Stream_Condition[i] = 0.0f;
          }
        }
        break;
      }
    }
  }

  // Opposite effects multiply instead of replacing each other: Ice with Buff_Ms_up moves at 0.5 *
  // 1.3 = 0.65.
  Speed_Move = Condition_DeBuff_MoveSpeeddown * Condition_Buff_MoveSpeedup;
  Speed_Attack = Condition_DeBuff_AttackSpeeddown * Condition_Buff_AttackSpeedup;
  // Computed from the _use bases, never from the live values, or the modifiers would compound
  // every frame. A def_use of 20 under both Buff_Def_up and Armor_Down gives 1.5 * 20 * 0.5 = 15.
  atk = numeric::Trunc(Condition_Buff_Damup * static_cast<float>(atk_use) * Condition_DeBuff_Damdown,
                       "Status atk");
  def = numeric::Trunc(Condition_Buff_Defup * static_cast<float>(def_use) * Condition_DeBuff_Defdown,
                       "Status def");
}

// Looks once per Time_Max_Check seconds whether the player has fallen below y = -5 and asks the
// map to bring it back.
void Status::Update_Check() {
  Time_Stream_Check += engine::Time::deltaTime;
  if (Time_Stream_Check < Time_Max_Check) return;
  Time_Stream_Check = 0.0f;
  if (PLAYER_ && transform().position().y < -5.0f) MapTeleportPlayer();
}

void Status::OnGetDamage_Dot(int slot) {
  if (dead) return;
  OnDamage_Sp(DataBaseScript::InstanceOrDefault().Get_Sp_Damage_Dot(slot, health), slot);
}

// The damage passed in by OnDamage has already been through defence, and it is not reduced by
// defence again here.
void Status::OnGetDamage_Hit(int slot, int damage) {
  if (dead) return;
  OnDamage_Sp(DataBaseScript::InstanceOrDefault().Get_Sp_Damage_Hit(slot, damage), slot);
}

// The popup shows the full amount even when less health was left: 10 damage on 3 health pops 10
// and leaves 0. Such a fighter has no health but is not dead.
void Status::OnDamage_Sp(int dam, int slot) {
  if (dead) return;
  health -= dam;
  UpdateFloatHp();
  PopupSp(slot, dam, transform().position());
  // Condition damage never kills: the next hit that lands does.
  if (health < 0) health = 0;
}

// Takes the hit through defence (at least 1) off the health and redraws the bar.
int Status::TakeHit(int amount) {
  // Uses the live def, so armour conditions count. Health may go below zero here; DieIfSpent
  // brings it back to 0, while the returned damage keeps its full size.
  int dam = DataBaseScript::InstanceOrDefault().Get_Damage_by_Defense(amount, def);
  if (dam < 1) dam = 1;
  health -= dam;
  UpdateFloatHp();
  return dam;
}

// Dies once the health is spent; true when it did.
bool Status::DieIfSpent() {
  if (health > 0) return false;
  health = 0;
  // Both flags go up before Death(), so a hit that arrives while it runs returns at the dead check
  // and can't pay the rewards twice.
  stopped_ = true;
  dead = true;
  Death();
  return true;
}

// Block is rolled only after the miss roll fails: with miss_use 10 and block_use 20, about 10% of
// hits miss, 18% are blocked and 72% land. A missed or blocked hit skips the voice, the reports
// and the damage.
int Status::OnDamage(int amount) {
  if (dead) return 0;
  if (engine::Random::Range(0.0f, 100.0f) <= miss_use) {
    to_Miss();
    return 0;
  }
  if (engine::Random::Range(0.0f, 100.0f) <= block_use) {
    to_Block();
    return 0;
  }
  if (hurtVoice && Audio_Source) Audio_Source->PlayOneShot(hurtVoice);
  if (PLAYER_) RunHittedPlayer();
  const int dam = TakeHit(amount);
  // Sent after the damage, so the HUD can read the new float_hp, and before DieIfSpent, which may
  // destroy the object.
  if (!PLAYER_) HudHittedEnemy(gameObject());
  if (DieIfSpent()) return dam;
  if (!PLAYER_) REDRGB_COLOR(engine::Color::red);
  // The extra hit is based on the damage after defence and goes through OnDamage_Sp, so it can't
  // trigger itself again. It is not part of the returned value.
  if (BOOL_CONDITION[Elect]) OnGetDamage_Hit(Elect, dam);
  return dam;
}

// Defence and the minimum of 1 still apply, and this hit can kill.
int Status::OnMagicDamage(int amount) {
  if (dead) return 0;
  if (hurtVoice && Audio_Source) Audio_Source->PlayOneShot(hurtVoice);
  const int dam = TakeHit(amount);
  if (DieIfSpent()) return dam;
  if (!PLAYER_) REDRGB_COLOR(engine::Color::red);
  return dam;
}

void Status::to_Miss() {
  const Vector3 p = transform().position();
  if (PLAYER_) PopupMiss(p);
  FxMiss(p);
}

void Status::to_Block() {
  const Vector3 p = transform().position();
  if (PLAYER_) {
    if (mainModel_Animator) mainModel_Animator->SetTrigger("block");
    PopupBlock(p);
    HudBlockAttack();
  }
  FxBlock(p);
}

void Status::REDRGB_COLOR(engine::Color c) {
  StartCoroutine(kRoutineColor, Wait_ColorOb(c));
}

// Restores the stored OriginalColor and not the colour found at the start, so a flash begun during
// another can't leave the fighter tinted. The renderer is checked again because it may be gone
// after the wait.
engine::Routine Status::Wait_ColorOb(engine::Color c) {
  if (mainMaterial) mainMaterial->material.color = c;
  co_await engine::WaitForSeconds(0.1f);
  if (mainMaterial) mainMaterial->material.color = OriginalColor;
}

static bool IsValidSlot(int slot) { return slot >= 0 && slot < Status::kConditionSlots; }

void Status::ApplyAbnormalStat(int slot, float seconds) {
  if (!IsValidSlot(slot)) {
    engine::Debug::LogError("Status: condition slot " + std::to_string(slot) + " out of range");
    return;
  }
  // A running condition keeps its own timer: Poison with 1 s left still ends in 1 s when 5 s more
  // are applied.
  if (BOOL_CONDITION[slot]) return;
  // A Default_Regist of 15 turns away about 15% of the attempts.
  if (engine::Random::Range(0.0f, 100.0f) < static_cast<float>(Default_Regist)) return;
  BOOL_CONDITION[slot] = true;
  Time_Condition[slot] = seconds;
  FxConditionHit(slot, transform().position(), transform().rotation());
}

// Unlike ApplyAbnormalStat there is no resistance roll, and a running slot takes the new time even
// if it is shorter.
void Status::Apply_Buff(int slot, float seconds) {
  if (!IsValidSlot(slot)) {
    engine::Debug::LogError("Status: buff slot " + std::to_string(slot) + " out of range");
    return;
  }
  BOOL_CONDITION[slot] = true;
  Time_Condition[slot] = seconds;
  FxConditionHit(slot, transform().position(), transform().rotation());
}

// Only records the direction and raises flinch for 0.2 s; nothing is moved here. knock keeps its
// last value afterwards, so read it only while flinch is set.
void Status::Flinch(engine::Vector3 dir) {
  if (stability) return;
  knock = dir;
  StartCoroutine(kRoutineKnockBack, Wait_KnockBack());
}

engine::Routine Status::Wait_KnockBack() {
  flinch = true;
  co_await engine::WaitForSeconds(0.2f);
  flinch = false;
}

// With maxHealth 200, percent 30 and plus 10 the heal is 60 + 10 = 70.
void Status::PotionEat(float percent, int plus) {
  Heal_Plus(plus + numeric::Trunc(static_cast<float>(maxHealth) * percent * 0.01f, "Status potion"));
}

void Status::Heal_Persent(float percent) {
  Heal_Plus(numeric::Trunc(static_cast<float>(maxHealth) * percent * 0.01f, "Status heal"));
}

void Status::Heal_Plus(int n) {
  // Summed in long long so a huge heal can't overflow before the cap at maxHealth. The popup shows
  // the amount asked for: 30 on 90 of 100 health shows 30.
  health = static_cast<int>(std::min<long long>(static_cast<long long>(health) + n, maxHealth));
  UpdateFloatHp();
  PopupHeal(n, transform().position());
}

// The object's tag, not PLAYER_, decides between ending the run and paying out a kill. Destroy
// comes last because the loot and the death body still need this transform.
void Status::Death() {
  engine::GameObject* go = gameObject();
  if (!go) return;
  const Vector3 p = transform().position();
  if (go->CompareTag(kPlayerTag)) {
    engine::GameEvents::Emit("player dies");
    RunDeath();
  } else {
    // The Listened check avoids building the text when nobody would receive it.
    if (BOOL_BOSS && engine::GameEvents::Listened()) engine::GameEvents::Emit("boss " + characterName + " dies");
    MapDeathPos(p);
    MapKillMon();
    if (BOOL_BOSS)
      MapKillBoss();
    else
      MapKillNormal();
    OutItem_JS();
  }
  if (!deathBody.empty()) {
    if (engine::GameObject* body = engine::Instantiate(deathBody)) {
      body->transform().SetPosition(p);
      body->transform().SetRotation(transform().rotation());
    }
  }
  engine::Destroy(go);
}

// Gold and experience are paid on each call, then every item is rolled on its own, so one kill can
// drop several. Weights act as percentages: 5 * 100 = 500 against a roll up to 10000 is about 5%,
// and a MAGIC_CHANCE of 20 lifts it to about 6%.
void Status::OutItem_JS() {
  MapGold(GoldNum);
  MapExp(ExpNum);
  int r[5];
  for (int& x : r) x = engine::Random::Range(0, 10000);
  const int rb1 = engine::Random::Range(0, 10000);
  const int rb2 = engine::Random::Range(0, 10000);
  const float m = static_cast<float>(RunMagicChance() + 100);
  const float weights[5] = {itemdrop_1, itemdrop_2, itemdrop_3, itemdrop_4, itemdrop_5};
  const Vector3 p = transform().position();
  // Shifts each axis by up to 1 so that drops of one kill don't sit on the same point.
  auto jitter = [&p](float out[3]) {
    out[0] = p.x + engine::Random::Range(0.0f, 1.0f);
    out[1] = p.y + engine::Random::Range(0.0f, 1.0f);
    out[2] = p.z + engine::Random::Range(0.0f, 1.0f);
  };
  for (int k = 0; k < 5; ++k) {
    if (static_cast<float>(r[k]) <= weights[k] * m) {
      float at[3];
      jitter(at);
      MapOutItem(at[0], at[1], at[2], k);
    }
  }
  // A boss's 1 gives about 1% before the bonus. The flag is needed as well, since a roll of 0
  // would pass even at 0 percent.
  if (static_cast<float>(itemdrop_b1_persent) * m >= static_cast<float>(rb1) && itemdrop_b1_bool) {
    float at[3];
    jitter(at);
    MapOutBook(at[0], at[1], at[2], 0);
  }
  if (static_cast<float>(itemdrop_b2_persent) * m >= static_cast<float>(rb2) && itemdrop_b2_bool) {
    float at[3];
    jitter(at);
    MapOutBook(at[0], at[1], at[2], 1);
  }
}
