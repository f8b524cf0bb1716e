#pragma once
// Label_MapName: a map's name, filled whenever the label is shown.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Label_MapName : public engine::Component {
 public:
  int NumMap = 0;
  engine::Ref<engine::UILabel> Label_Mapname;

  void OnEnable() override;
};
