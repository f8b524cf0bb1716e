/*
 * Declares a popup component driven by messages, which keeps the last index and count beside the
 * widgets that show them.
 */
#pragma once
// UI_Ingame_GetMaterial: the popup for materials gained; receives "SetUI_Get_Material".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class UI_Ingame_GetMaterial : public engine::Component {
 public:
  engine::Ref<engine::UISprite> Sprite_Material;
  engine::Ref<engine::UILabel> Label_Material;
  engine::Ref<engine::UISprite> Sprite_Color;  // optional frame
  // Both stay at 1 until a pair with at least two elements arrives.
  int getmat_index = 1;
  int getmat_numb = 1;

  // {index, count}.
  void SetUI_Get_Material(const std::vector<int>& pair);
  void Desthisob();

  const engine::MessageTable& Messages() const override;
};
