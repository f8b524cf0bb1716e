#pragma once
// Label_Now_Stone: the break stones held, every frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Label_Now_Stone : public engine::Component {
 public:
  engine::Ref<engine::UILabel> Label_Stone;
  void Update() override;
};
