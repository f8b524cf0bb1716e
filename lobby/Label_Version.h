#pragma once
// Label_Version: the build and device texts; each label is optional.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Label_Version : public engine::Component {
 public:
  engine::Ref<engine::UILabel> Label_This_Version, Label_Bundle_Version, Label_Ornix_Version,
      Label_Platform_Name, Label_Package_Name;
  void Start() override;
};
