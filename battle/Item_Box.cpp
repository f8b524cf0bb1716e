/*
 * Runs a pickup from its appearance to its reward. Awake starts two timers side by side: one sets
 * ACTIVE_THIS, which lets touches count, the other sets magnet, which makes Update fly the pickup
 * to the player. Trigger contacts go through Touch, which either turns the magnet on early or
 * calls Collect to pay out by ItemType and destroy the object.
 */
#include "battle/Item_Box.h"

#include "battle/GameScript.h"
#include "battle/IngameEffectManager.h"
#include "battle/Item_Box_Material.h"
#include "engine/core/GameEvents.h"
#include "engine/physics/Collider.h"

int Item_Box::GoldOfCode(int code) {
  switch (code) {
    case 2: return 100;
    case 1: return 10;
    case 0: return 1;
    default: return 0;
  }
}

void Item_Box::Awake() {
  playerob = engine::Find(pickup::kPlayerPos);
  magnet = EVERY_MAG;
  StartCoroutine(pickup::kColliderOn, ColliderOn());
  if (ItemType == kWeapon) {
    StartCoroutine(pickup::kWaitGetItem_Weapon, WaitGetItem(pickup::kWeaponMagnetDelay));
  } else {
    StartCoroutine(pickup::kWaitGetItem, WaitGetItem(pickup::kMagnetDelay));
  }
}


void Item_Box::Update() {
  if (EVERY_MAG) magnet = true;
  if (!playerob) playerob = engine::Find(pickup::kPlayerPos);
  engine::GameObject* target = playerob.get();
  if (!magnet || !target) return;
  pickup::Fly(*this, *target, timer);
}

engine::Routine Item_Box::ColliderOn() {
  co_await engine::WaitForSeconds(pickup::kColliderOnDelay);
  ACTIVE_THIS = true;
}

engine::Routine Item_Box::WaitGetItem(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // Templates may set the type after waking; a weapon marker still waits the longer delay.
  if (ItemType == kWeapon && seconds < pickup::kWeaponMagnetDelay) {
    // Waits only the remainder: after 2.2 s a late-typed weapon waits 1.3 s more, 3.5 s in total.
    // One that was a weapon in Awake has already waited it all.
    co_await engine::WaitForSeconds(pickup::kWeaponMagnetDelay - seconds);
  }
  magnet = true;
}

void Item_Box::OnTriggerEnter(engine::Collider& other) { Touch(other); }
void Item_Box::OnTriggerStay(engine::Collider& other) { Touch(other); }

void Item_Box::Touch(engine::Collider& other) {
  // Before ACTIVE_THIS is set even the magnet range is ignored. Contact that began too early is
  // not lost, because OnTriggerStay asks again.
  if (!ACTIVE_THIS || collected_) return;
  if (other.CompareTag(pickup::kTagMag)) {
    magnet = true;
  } else if (other.CompareTag(pickup::kTagItemEatBox)) {
    Collect();
  }
}

void Item_Box::Collect() {
  if (collected_) return;
  // Set before anything is paid out, so further contacts cannot reward the same pickup twice.
  collected_ = true;
  GameScript* run = GameScript::instance.get();
  int sound = -1;
  switch (ItemType) {
    case kGold:
      if (run) run->GetGold_Drop(GoldOfCode(ItemNum));
      if (engine::GameEvents::Listened()) engine::GameEvents::Emit("pickup gold " + std::to_string(GoldOfCode(ItemNum)));
      sound = 5;
      break;
    case kMaterial:
      if (run) run->AddMaterial(ItemNum, 1);
      if (engine::GameEvents::Listened()) engine::GameEvents::Emit("pickup material " + std::to_string(ItemNum) + " x1");
      sound = 6;
      break;
    case kBook:
      if (run) run->AddBook(ItemNum, 1);
      if (engine::GameEvents::Listened()) engine::GameEvents::Emit("pickup book " + std::to_string(ItemNum) + " x1");
      sound = 6;
      break;
    // A weapon marker adds nothing to the run here; it only reports itself and plays the effect.
    case kWeapon:
      engine::GameEvents::Emit("pickup weapon");
      sound = 6;
      break;
    default:
      break;
  }
  // An unknown type leaves sound at -1, so it vanishes without reward, effect or sound.
  if (sound >= 0) {
    if (IngameEffectManager* fx = IngameEffectManager::instance.get()) {
      if (!fx->OB_EF.empty() && !fx->OB_EF[0].empty()) {
        if (engine::GameObject* ef = engine::Instantiate(fx->OB_EF[0])) ef->transform().SetPosition(transform().position());
      }
      fx->PlayAudioEffect(sound);
    }
  }
  engine::Destroy(gameObject());
}
