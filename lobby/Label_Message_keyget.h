#pragma once
// Label_Message_keyget: the weapon-break result: the keys and the two materials gained.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class Label_Message_keyget : public engine::Component {
 public:
  engine::Ref<engine::UILabel> Label_S, Label_G, Label_Material, Label_Mat2;
  engine::Ref<engine::UISprite> Sprite_Material, Sprite_Mat2, Sprite_Frame_Mat1, Sprite_Frame_Mat2;
  engine::Ref<engine::GameObject> OB_GOLDKEY;

  // {silver keys, gold keys, material 1, count 1, material 2, count 2}.
  void SetLabelMessage(const std::vector<int>& values);
  void Desthisob();

  const engine::MessageTable& Messages() const override;
};
