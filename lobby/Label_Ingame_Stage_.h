#pragma once
// Label_Ingame_Stage_: the battle's stage and difficulty, from the hand-off preferences.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Label_Ingame_Stage_ : public engine::Component {
 public:
  engine::Ref<engine::UILabel> Label_Stage, Label_Diffi;

  void OnEnable() override;
  void Start() override;
  void SetLabels();

};
