/*
 * Hangs the shield on the player's anchor, if there is one, and removes it after DesTime. Until
 * then, enemy attack objects that touch it are destroyed.
 */
#include "battle/Skill_Shield.h"

#include "battle/BulletStatus.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void Skill_Shield::Start() {
  engine::GameObject* go = gameObject();
  if (Bool_With_Player_In) {
    if (engine::GameObject* anchor = engine::Find(kAnchorName)) {
      go->transform().SetParent(&anchor->transform(), false);
      go->transform().localPosition = engine::Vector3::zero;
    }
  }
  engine::Destroy(go, DesTime);
}

void Skill_Shield::OnTriggerEnter(engine::Collider& other) {
  if (!Bool_With_Shield || !other.CompareTag(kTagEnemyAttack)) return;
  // The effect takes its position from the projectile, so it is placed before that is destroyed.
  BulletStatus::PlaceEffect(FX_HIT, other.transform().position(), transform().rotation());
  engine::Destroy(other.gameObject());
}
