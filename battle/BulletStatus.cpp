/*
 * Carries an attack's damage from the attacker to the fighters its box touches. Setting_Damage
 * fixes the side, the damage and the critical roll once, and OnTriggerEnter then spends that same
 * total on each opposing fighter it meets. A touch that uses up the box only sets ending_, and
 * LateUpdate does the destroying. Update can switch a collider off and on at intervals so that one
 * box hits repeatedly.
 */
#include "battle/BulletStatus.h"

#include <algorithm>
#include <utility>

#include "battle/GameScript.h"
#include "battle/IngameEffectManager.h"
#include "battle/ItemManager.h"
#include "battle/Status.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

Status* BulletStatus::StatusOf(engine::Collider& other) {
  engine::GameObject* go = other.gameObject();
  return go ? go->GetComponentInParent<Status>() : nullptr;
}

// Walks from the collider up through its parents, because the destroyed object may be the
// fighter's root while the touched collider sits on a child.
bool BulletStatus::Leaving(const engine::Collider& other) {
  if (other.IsDestroyed()) return true;
  for (const engine::Transform* t = &other.transform(); t; t = t->parent()) {
    if (t->gameObject()->IsDestroyed()) return true;
  }
  return false;
}

engine::GameObject* BulletStatus::PlaceEffect(const std::string& templ, const engine::Vector3& at,
                                              const engine::Quaternion& rot) {
  if (templ.empty()) return nullptr;
  engine::GameObject* ob = engine::Instantiate(templ);
  if (ob) {
    ob->transform().SetPosition(at);
    ob->transform().SetRotation(rot);
  }
  return ob;
}

void BulletStatus::Setting_Damage(int dam, std::string tag, engine::GameObject* owner) {
  shooterTag = std::move(tag);
  shooter = owner;
  totalDamage = numeric::Trunc(Added_float_Damage * static_cast<float>(dam), "BulletStatus damage");
  // Depending on the type, this settles a critical roll, marks the damage as magic or hands the
  // attack on to child boxes.
  switch (Attack_Type) {
    case Atk_Type::Player_Melee: {
      GameScript* run = GameScript::instance.get();
      if (IngameEffectManager* fx = IngameEffectManager::instance.get(); fx && run) {
        // The equipped slash kind picks the hit effect. An index outside the table is logged and
        // the box keeps the effect it already had.
        const int i = run->Index_Slash;
        if (i >= 0 && i < static_cast<int>(fx->FX_HIT_EFFECT_TYPE.size()))
          hitEffect = fx->FX_HIT_EFFECT_TYPE[i];
        else
          engine::Debug::LogError("BulletStatus: no hit effect for slash kind " + std::to_string(i));
      }
      const int roll = engine::Random::Range(0, 101);
      // Equality counts as a critical: a rate of 30 wins on a roll of 30 and loses on 31. Without
      // a running GameScript there is no critical.
      if (run && run->Get_Player_Critical_Persent() >= static_cast<float>(roll)) {
        Critical_Bool = true;
        // The critical share comes on top of the normal damage: a factor of 1.5 on 20 gives 30,
        // and critical damage of 150 adds 45, for a total of 75.
        totalDamage += numeric::Trunc(
            run->Get_Player_Critical_Damage() * static_cast<float>(totalDamage) * 0.01f,
            "BulletStatus critical");
      } else {
        Critical_Bool = false;
      }
      break;
    }
    case Atk_Type::Player_Magic:
    case Atk_Type::Enemy_Magic:
      MagicAttack_Bool = true;
      break;
    case Atk_Type::Enemy_Melee:
      break;
    case Atk_Type::Parents_Attack:
      // Children get the raw dam, not totalDamage, so each applies its own factor and type.
      // Skipping this box keeps it from calling itself without end. The side is read from
      // shooterTag because tag has been moved from.
      for (auto& child : Bullets_Childs)
        if (BulletStatus* b = child.get(); b && b != this) b->Setting_Damage(dam, shooterTag, owner);
      break;
  }
}

void BulletStatus::Start() {
  if (Attack_Type == Atk_Type::Player_Magic || Attack_Type == Atk_Type::Enemy_Magic)
    MagicAttack_Bool = true;
  if (Speed > 0.0f && gameObject()) {
    Rig = gameObject()->GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* rb = Rig.get()) {
      rb->Sleep();
      rb->AddForce(transform().forward() * (Speed * 50.0f));
    }
  }
}

void BulletStatus::Update() {
  if (!Bool_Repeat_Colldier) return;
  Repeat_Colldier_Time_Stream += engine::Time::deltaTime;
  if (Repeat_Colldier_Time_Stream < Repeat_Collider_Time) return;
  // The timer restarts from zero, so any time beyond the interval is dropped and at most one pulse
  // starts per frame.
  Repeat_Colldier_Time_Stream = 0.0f;
  if (Collider_Repeat) StartCoroutine(kRoutineColliderOnOff, Wait_Collider_OnOff());
}

// The short gap lets a fighter who stays inside the box be touched anew. The reference is read
// again after the wait because the collider may have gone meanwhile.
engine::Routine BulletStatus::Wait_Collider_OnOff() {
  if (engine::Collider* col = Collider_Repeat.get()) col->SetEnabled(false);
  co_await engine::WaitForSeconds(0.01f);
  if (engine::Collider* col = Collider_Repeat.get()) col->SetEnabled(true);
}

void BulletStatus::OnTriggerEnter(engine::Collider& other) {
  const bool playerSide = shooterTag == kTagPlayer && other.CompareTag(kTagEnemy);
  // The shooter's side decides who can be hit: a player's box reacts to enemies, an enemy's box to
  // the player and allies.
  const bool enemySide = !playerSide && shooterTag == kTagEnemy &&
                         (other.CompareTag(kTagPlayer) || other.CompareTag(kTagAlly));
  if (playerSide || enemySide) {
    Status* target = StatusOf(other);
    if (!target && Leaving(other)) {
      // Killed earlier in this frame (its status goes with it): nothing to hit, the box is spent.
      if (!penetrate) ending_ = true;
    } else if (!target) {
      // A fighter-tagged collider without a status is a scene fault; the box ignores it.
      numeric::LogErrorOnce("BulletStatus:nostatus:" + other.name(),
                            "BulletStatus: '" + other.name() + "' has no fighter status; hit ignored");
    } else {
      // Taken before the damage call, which may end the target; the flinch below goes through this
      // reference instead of the raw pointer.
      engine::Ref<Status> keep(target);
      const int dealt = MagicAttack_Bool ? target->OnMagicDamage(totalDamage)
                                         : target->OnDamage(totalDamage);
      popDamage = std::max(dealt, 0);
      // A lethal hit destroys the target at the end of the frame; its place is still read.
      const engine::Vector3 targetPos = other.transform().position();
      if (ItemManager* numbers = ItemManager::instance.get()) {
        if (playerSide)
          numbers->Make_Popup_Normal_Damage(MagicAttack_Bool, Critical_Bool, popDamage, targetPos);
        else
          numbers->Make_Popup_Enemy_Damage(Critical_Bool, popDamage, targetPos);
      }
      // A hit for 0 still shows its number and still uses up the box, but plays no effect and
      // causes no flinch.
      if (popDamage >= 1) {
        PlaceEffect(hitEffect, ef_in_enemy ? targetPos : transform().position(), transform().rotation());
        if (flinch) {
          if (Status* s = keep.get()) s->Flinch((targetPos - transform().position()).normalized());
        }
      }
      if (!penetrate) ending_ = true;
    }
  }
  // Tested apart from the fighter branch, so a range wall stops the box whichever side fired it,
  // provided Hit_Wall_Bool is set.
  if (other.CompareTag(kTagWallRange) && Hit_Wall_Bool) {
    PlaceEffect(hitEffect, transform().position(), transform().rotation());
    if (!penetrate) ending_ = true;
  }
}

void BulletStatus::LateUpdate() {
  if (ending_ && gameObject()) engine::Destroy(gameObject());
}
