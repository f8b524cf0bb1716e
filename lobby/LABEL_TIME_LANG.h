#pragma once
// LABEL_TIME_LANG: shows the local date and time and the device's language.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class LABEL_TIME_LANG : public engine::Component {
 public:
  engine::Ref<engine::UILabel> LABEL_DATA;
  void Start() override;
};
