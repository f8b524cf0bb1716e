/*
 * Holds the flight step shared by the pickups and the life of the material pickup. Timers started
 * in Awake open it for touches and later turn the magnet on; Update then moves it toward the
 * player until a touch on the eat box leads to Collect. SetMaterial, reached through the message
 * table, decides which material Collect adds.
 */
#include "battle/Item_Box_Material.h"

#include <string>

#include "battle/GameScript.h"
#include "battle/InGame_ItemManager.h"
#include "battle/IngameEffectManager.h"
#include "engine/core/GameEvents.h"
#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UISprite.h"

// The share is taken of what is left, so with timer 0.1 a gap of 10 to a still target becomes 9,
// then 8.1. The flight slows as it closes in, and it is the touch on the eat box that ends it.
engine::Vector3 pickup::FlyStep(engine::Vector3 from, engine::Vector3 to, float timer) {
  return engine::Vector3::Lerp(from, to, timer);
}

void pickup::Fly(engine::Component& self, const engine::GameObject& target, float timer) {
  // Needed once per flight, as the body stays kinematic afterwards. That also makes Item_AddForce
  // skip its ground check, so it does not pull a flying pickup back down.
  if (engine::Rigidbody* rig = self.gameObject()->GetComponent<engine::Rigidbody>(); rig && !rig->isKinematic) {
    rig->velocity = engine::Vector3::zero;
    rig->isKinematic = true;
  }
  self.transform().SetPosition(FlyStep(self.transform().position(), target.transform().position(), timer));
}

void Item_Box_Material::Awake() {
  playerob = engine::Find(pickup::kPlayerPos);
  magnet = EVERY_MAG;
  StartCoroutine(pickup::kColliderOn, ColliderOn());
  StartCoroutine(pickup::kWaitGetItem, WaitGetItem());
}

void Item_Box_Material::Update() {
  // Templates set their values after the component wakes; pick them up here.
  if (EVERY_MAG) magnet = true;
  // The player's object may not exist yet in Awake, so the search repeats until it is found; until
  // then the pickup stays put.
  if (!playerob) playerob = engine::Find(pickup::kPlayerPos);
  engine::GameObject* target = playerob.get();
  if (!magnet || !target) return;
  pickup::Fly(*this, *target, timer);
}

engine::Routine Item_Box_Material::ColliderOn() {
  co_await engine::WaitForSeconds(pickup::kColliderOnDelay);
  ACTIVE_THIS = true;
}

engine::Routine Item_Box_Material::WaitGetItem() {
  co_await engine::WaitForSeconds(pickup::kMagnetDelay);
  magnet = true;
}

void Item_Box_Material::OnTriggerEnter(engine::Collider& other) { Touch(other); }
// A pickup that became collectable while already inside the box is taken on the next step.
void Item_Box_Material::OnTriggerStay(engine::Collider& other) { Touch(other); }

void Item_Box_Material::Touch(engine::Collider& other) {
  if (!ACTIVE_THIS || collected_) return;
  if (other.CompareTag(pickup::kTagMag)) {
    magnet = true;
  } else if (other.CompareTag(pickup::kTagItemEatBox)) {
    Collect();
  }
}

void Item_Box_Material::SetMaterial(int index) {
  Index_ = index;
  This_Star = 1;
  if (InGame_ItemManager* items = InGame_ItemManager::instance.get()) {
    const std::string sprite = InGame_ItemManager::TemplateAt(items->Sprite_Materials, index, "material sprite");
    if (engine::UISprite* s = Sprite_Mat.get(); s && !sprite.empty()) s->spriteName = sprite;
  }
  // All marks go off before the one at index 1, matching This_Star, goes on. A list with fewer
  // than two entries shows none.
  for (auto& s : OB_Star) {
    if (engine::GameObject* g = s.get()) g->SetActive(false);
  }
  if (OB_Star.size() > 1) {
    if (engine::GameObject* g = OB_Star[1].get()) g->SetActive(true);
  }
}

void Item_Box_Material::Collect() {
  if (collected_) return;
  collected_ = true;
  // Without a running GameScript nothing is added, yet the pickup is still reported and removed.
  if (GameScript* run = GameScript::instance.get()) run->GetMaterial(Index_, 1);
  if (engine::GameEvents::Listened()) engine::GameEvents::Emit("pickup material " + std::to_string(Index_) + " x1");
  if (IngameEffectManager* fx = IngameEffectManager::instance.get()) {
    if (!fx->OB_EF.empty() && !fx->OB_EF[0].empty()) {
      if (engine::GameObject* ef = engine::Instantiate(fx->OB_EF[0])) ef->transform().SetPosition(transform().position());
    }
    fx->PlayAudioEffect(6);
  }
  engine::Destroy(gameObject());
}

const engine::MessageTable& Item_Box_Material::Messages() const {
  // Built on the first call and shared by all instances; it ties the message name to the method.
  static const engine::MessageTable t{{InGame_ItemManager::kMsgSetMaterial, &Item_Box_Material::SetMaterial}};
  return t;
}
