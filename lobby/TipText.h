#pragma once
// TipText: one of the loading tips, drawn at random.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class TipText : public engine::Component {
 public:
  static constexpr int kFirstTip = 110;
  static constexpr int kLastTip = 114;

  engine::Ref<engine::UILabel> Label_TipText;
  void Start() override;
};
