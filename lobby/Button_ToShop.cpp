/*
 * Opens the shop scene on a chosen tab by leaving the choice in the player preferences. OnClick
 * writes them before it requests the scene, so the choice is already stored when the load begins.
 */
#include "lobby/Button_ToShop.h"

#include <iterator>
#include <string>

#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"

void Button_ToShop::WriteShopPrefs(State_Toshop state) {
  using engine::PlayerPrefs;
  struct Row {
    int shopAll, shop, upgrade;  // -1 leaves the preference as it is
  };
  // Rows are indexed by the enum's value, so both must keep the same order. POTION is 7: it sets
  // SHOP_ALL to 1 and UPGRADE to 2, and leaves SHOP alone.
  static constexpr Row kRows[] = {
      {0, 0, -1},   // GOLD
      {0, 1, -1},   // GEM
      {0, 2, -1},   // FREE
      {0, 3, -1},   // SPEACIAL
      {0, 6, -1},   // EVENTPACK
      {1, -1, 0},   // WP_DRAW_GEM
      {1, -1, 6},   // WP_DRAW_RARE
      {1, -1, 2},   // POTION
      {2, -1, -1},  // COUPON
  };
  const int i = static_cast<int>(state);
  // A value outside the table is logged and changes no preference; OnClick still goes on to load
  // the shop.
  if (i < 0 || i >= static_cast<int>(std::size(kRows))) {
    engine::Debug::LogError("Button_ToShop: unknown shop tab " + std::to_string(i));
    return;
  }
  const Row& r = kRows[i];
  PlayerPrefs::SetInt("SHOP_ALL", r.shopAll);
  if (r.shop >= 0) PlayerPrefs::SetInt("SHOP", r.shop);
  if (r.upgrade >= 0) PlayerPrefs::SetInt("UPGRADE", r.upgrade);
}

void Button_ToShop::OnClick() {
  if (State_Main* s = State_Main::instance.get(); s && !s->UI_ACTIVE) return;
  WriteShopPrefs(STATE_IGAWDA);
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
  engine::SceneManager::LoadScene(kShopScene);
}

const engine::MessageTable& Button_ToShop::Messages() const {
  static const engine::MessageTable t{{"OnClick", &Button_ToShop::OnClick}};
  return t;
}
