#pragma once
// Weapon_Draw_Item: the older drawn-weapon card (number, picture, glow, five stars); no draw
// makes it any more, the scene may still place it. Alone it is modal; inside the older
// ten-card popup (is10x) it is not.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class Weapon_Draw_Item : public engine::Component {
 public:
  engine::Ref<engine::UILabel> Label_No;
  engine::Ref<engine::UISprite> Sprite_Weapon;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Glow;  // 3
  std::vector<engine::Ref<engine::UISprite>> Sprite_Star;  // 5
  engine::Ref<engine::GameObject> EF_ELECT;
  bool is10x = false;

  void SetUI_Weapon(int id);
  void SetStar(int n);
  void Desthis_1x();

  const engine::MessageTable& Messages() const override;
};
