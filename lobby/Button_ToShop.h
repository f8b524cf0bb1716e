#pragma once
// Button_ToShop: on click, opens the shop on a chosen tab.
#include <string_view>

#include "core/SceneNames.h"
#include "engine/core/Component.h"
#include "engine/ui/UIEvents.h"

class Button_ToShop : public engine::Component, public engine::UIEventHandler {
 public:
  enum class State_Toshop {
    GOLD = 0,
    GEM = 1,
    FREE = 2,
    SPEACIAL = 3,
    EVENTPACK = 4,
    WP_DRAW_GEM = 5,
    WP_DRAW_RARE = 6,
    POTION = 7,
    COUPON = 8,
  };
  static constexpr std::string_view kShopScene = scene_names::kShop;

  State_Toshop STATE_IGAWDA = State_Toshop::GOLD;

  // The shop preferences a tab choice writes ("SHOP_ALL", "SHOP", "UPGRADE").
  static void WriteShopPrefs(State_Toshop state);

  void OnClick() override;
  const engine::MessageTable& Messages() const override;
};
