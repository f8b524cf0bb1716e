#pragma once
// SetUI_UI_Material: one material cell: the material's picture and number, its colour frames
// and how many the player holds.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class SetUI_UI_Material : public engine::Component {
 public:
  static constexpr std::string_view kMsgSetMaterial = "SetMaterial";

  engine::Ref<engine::UISprite> Sprite_Icon;
  std::array<engine::Ref<engine::UISprite>, 2> Sprite_Frame;
  engine::Ref<engine::UILabel> Label_No, Label_Now_Have;
  bool Bool_With_Static = false;
  int Index_Static = 1;
  int Now_Have = 0;

  void Start() override;
  void SetMaterial(int i);
  void SetStar(int star);

  const engine::MessageTable& Messages() const override;
};
