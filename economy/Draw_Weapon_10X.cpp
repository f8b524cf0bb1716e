/*
 * Passes weapon ids to ten cards by message and lowers State_Main::UI_ACTIVE; Desthis raises the
 * flag and sets Weapon_Draw's State_WeaponDraw back to 0.
 */
#include "economy/Draw_Weapon_10X.h"

#include <algorithm>

#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "economy/Weapon_Draw.h"
#include "engine/core/Debug.h"

void Draw_Weapon_10X::SetWeapon_10x(const std::vector<int>& ids) {
  // The shortest of the three limits wins, so neither list is read past its end: 12 ids and 8
  // cards give 8.
  const std::size_t n = std::min<std::size_t>({ids.size(), WEAPONOB.size(), 10});
  for (std::size_t i = 0; i < n; ++i) {
    engine::GameObject* card = WEAPONOB[i].get();
    if (!card) continue;
    // A card that does not take the message is logged, and the others are still filled.
    if (!card->SendMessage(EffectManager::kSetUI_Weapon, ids[i]))
      engine::Debug::LogError("Draw_Weapon_10X: card " + std::to_string(i) + " does not hear SetUI_Weapon");
  }
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = false;
}

void Draw_Weapon_10X::Desthis() {
  if (Weapon_Draw* w = Weapon_Draw::instance.get()) w->State_WeaponDraw = 0;
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = true;
  engine::Destroy(gameObject());
}

const engine::MessageTable& Draw_Weapon_10X::Messages() const {
  static const engine::MessageTable t{{"SetWeapon_10x", &Draw_Weapon_10X::SetWeapon_10x},
                                      {"Desthis", &Draw_Weapon_10X::Desthis}};
  return t;
}
