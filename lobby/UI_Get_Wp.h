#pragma once
// UI_Get_Wp: the battle popup for a weapon found; receives "SetUI_Weapon".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class UI_Get_Wp : public engine::Component {
 public:
  engine::Ref<engine::UILabel> Label_No;
  engine::Ref<engine::UISprite> Sprite_Weapon;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Glow;  // [0] and [1] are used
  engine::Ref<engine::UISprite> Sprite_Glow_UI2D;
  engine::Ref<engine::GameObject> Star_Ob;  // a star row, receiver of "SetStar"

  void SetUI_Weapon(int weapon);
  void Desthis_1x();

  const engine::MessageTable& Messages() const override;
};
