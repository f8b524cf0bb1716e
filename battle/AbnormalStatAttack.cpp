/*
 * Passes a condition or buff to the Status behind a touched collider. A buff reaches player-tagged
 * colliders without a roll; a condition needs opposing sides and a successful chance roll.
 */
#include "battle/AbnormalStatAttack.h"

#include "battle/BulletStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

void AbnormalStatAttack::Awake() { Sp_Index = inflictStatus; }

void AbnormalStatAttack::Start() {
  if (Bool_Buff || !gameObject()) return;
  if (auto* bs = gameObject()->GetComponent<BulletStatus>()) shooterTag = bs->shooterTag;
}

void AbnormalStatAttack::OnTriggerEnter(engine::Collider& other) {
  if (Bool_Buff) {
    if (other.CompareTag(BulletStatus::kTagPlayer))
      if (Status* s = BulletStatus::StatusOf(other)) s->Apply_Buff(Sp_Index, statusDuration);
    return;
  }
  const bool hits = (shooterTag == BulletStatus::kTagPlayer && other.CompareTag(BulletStatus::kTagEnemy)) ||
                    (shooterTag == BulletStatus::kTagEnemy &&
                     (other.CompareTag(BulletStatus::kTagPlayer) || other.CompareTag(BulletStatus::kTagAlly)));
  // A chance below 1 is turned away here because a roll of exactly 0 would pass the test below. A
  // chance of 30 succeeds on rolls from 0 to 30.
  if (!hits || chance < 1) return;
  if (engine::Random::Range(0.0f, 100.0f) <= static_cast<float>(chance))
    if (Status* s = BulletStatus::StatusOf(other)) s->ApplyAbnormalStat(Sp_Index, statusDuration);
}
