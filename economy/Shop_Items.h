#pragma once
// Shop_Items: the potion counter of the shop: potions held against the cap, one potion for
// gold, or a video that fills them to the cap.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class Shop_Items : public engine::Component {
 public:
  static inline engine::Ref<Shop_Items> instance;

  engine::Ref<engine::UILabel> Label_LV_TEXT_POTION, Label_Price_POTION;
  std::vector<engine::Ref<engine::GameObject>> BTN_BUY_POTION;  // [0] buy, [1] full marker
  engine::Ref<engine::UISprite> SPRITE_BTN_BUY_POTION;
  int Price_Potion = 0;
  int Max_Potion = 10;
  int Now_Potion = 0;
  double Now_Gold = 0.0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetUI_ItemShop();
  void tobuy_potion();
  void toads_potion();
  // The reward of a video of type 90.
  void toend_full_potion();

  const engine::MessageTable& Messages() const override;
};
