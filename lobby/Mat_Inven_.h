#pragma once
// Mat_Inven_: one material's icon and count, filled when shown.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class Mat_Inven_ : public engine::Component {
 public:
  int MatNum = 0;
  engine::Ref<engine::UILabel> Label_Num;
  engine::Ref<engine::UISprite> Sprite_Mat;

  void OnEnable() override;
  void Start() override;
  void SetUI();

};
