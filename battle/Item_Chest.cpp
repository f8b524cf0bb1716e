/*
 * Opens a weapon chest on a timer, with no touch needed. Awake starts the wait, and Des_This then
 * reports the weapon, shows the effect and popup and destroys the object. Set_Weapon must arrive
 * before the wait ends, or INDEX_ still holds its default of 1.
 */
#include "battle/Item_Chest.h"

#include <string>

#include "battle/InGame_ItemManager.h"
#include "battle/IngameEffectManager.h"
#include "battle/Item_Box_Material.h"
#include "core/EffectManager.h"
#include "engine/core/GameEvents.h"
#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

void Item_Chest::Awake() { StartCoroutine(pickup::kColliderOn, ColliderOn()); }

engine::Routine Item_Chest::ColliderOn() {
  co_await engine::WaitForSeconds(kOpenDelay);
  ACTIVE_THIS = true;
  Des_This();
}

void Item_Chest::Set_Weapon(int id) {
  INDEX_ = id;
  RARE_ = DataBaseScript::Tables().Weapon(id).ITEM_RARITY;
  for (auto& s : OB_STAR) {
    if (engine::GameObject* g = s.get()) g->SetActive(false);
  }
  // Rarity is used directly as an index, so five marks accept 0 to 4. The marks are already off
  // here, so any other value leaves the chest bare but still able to open.
  if (RARE_ < 0 || RARE_ >= static_cast<int>(OB_STAR.size())) {
    engine::Debug::Log("Item_Chest: no star mark for rarity " + std::to_string(RARE_) + ", none shown");
    return;
  }
  if (engine::GameObject* g = OB_STAR[static_cast<size_t>(RARE_)].get()) g->SetActive(true);
}

void Item_Chest::Des_This() {
  if (engine::GameEvents::Listened()) engine::GameEvents::Emit("pickup weapon chest " + std::to_string(INDEX_));
  if (IngameEffectManager* fx = IngameEffectManager::instance.get()) {
    if (!fx->FX_GET.empty() && !fx->FX_GET[0].empty()) {
      if (engine::GameObject* ef = engine::Instantiate(fx->FX_GET[0])) ef->transform().SetPosition(transform().position());
    }
    fx->PlayAudioEffect(6);
  }
  if (EffectManager* popups = EffectManager::instance.get()) popups->Make_Popup_Ingame_Get_Wp(INDEX_);
  engine::Destroy(gameObject());
}

const engine::MessageTable& Item_Chest::Messages() const {
  static const engine::MessageTable t{{InGame_ItemManager::kMsgSet_Weapon, &Item_Chest::Set_Weapon}};
  return t;
}
