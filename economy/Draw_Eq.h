#pragma once
// Draw_Eq: one drawn-weapon card (number, name, picture, grade stars, a glow from a rarity
// up). The single-draw popup is one, modal while open; a card inside another popup (the
// sweep reward) is not.
#include <string>
#include <string_view>

#include "economy/SetGradeStar.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class Draw_Eq : public engine::Component {
 public:

  bool UI_DEACTIVE = false;
  engine::Ref<engine::UILabel> Label_No;
  engine::Ref<engine::UILabel> Label_Name;  // optional
  engine::Ref<engine::UISprite> Sprite_Eq;
  engine::Ref<SetGradeStar> Star_Script;
  engine::Ref<engine::GameObject> OB_ELECT;
  engine::Ref<engine::UISprite> Sprite_FX_GLOW;
  int GLOW_RARE = 3;
  int Rare_This = 1;
  std::string String_Name;

  void Awake() override;
  void Update() override;

  void SetUI_Eq(int id);
  void toSFX_Click();
  void Desthis();

  const engine::MessageTable& Messages() const override;

 private:
  bool closed_ = false;
};
