/*
 * Moves a projectile by writing its position each frame and destroys it after a set time or at a
 * wall, placing the hit effect only at the wall.
 */
#include "battle/BulletShot.h"

#include "battle/BulletStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void BulletShot::Start() {
  engine::GameObject* go = gameObject();
  if (!go) return;
  // Update sets the position directly; a body driven by forces would work against it.
  if (auto* rb = go->GetComponent<engine::Rigidbody>()) rb->isKinematic = true;
  if (auto* bs = go->GetComponent<BulletStatus>()) hitEffect = bs->hitEffect;
  if (auto* col = go->GetComponent<engine::Collider>()) col->isTrigger = true;
  engine::Destroy(go, duration);
}

void BulletShot::Update() {
  if (Speed <= 0.0f) return;
  // The direction turns with the box, and frame time scales the step: speed 20 at 0.05 s moves it
  // 1 unit.
  transform().SetPosition(transform().position() +
                          (transform().rotation() * relativeDirection) * (Speed * engine::Time::deltaTime));
}

void BulletShot::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag(BulletStatus::kTagWall) ||
      (Bool_Range && other.CompareTag(BulletStatus::kTagWallRange))) {
    BulletStatus::PlaceEffect(hitEffect, transform().position(), transform().rotation());
    if (gameObject()) engine::Destroy(gameObject());
  }
}
