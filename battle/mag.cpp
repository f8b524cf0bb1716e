#include "battle/mag.h"

#include "battle/Item_Box_Material.h"
#include "engine/physics/Collider.h"

void mag::Start() {
  playerob = engine::Find(pickup::kPlayerPos);
  // A magnet touch may already have come in the physics step before this start.
  magnet = magnet || EVERY_MAG;
}

void mag::Update() {
  engine::GameObject* target = playerob.get();
  if (!magnet || !target) return;
  pickup::Fly(*this, *target, timer);
}

void mag::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag(pickup::kTagMag)) magnet = true;
}
