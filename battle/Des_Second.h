#pragma once
// Des_Second: removes its object a set time after it starts.
#include "engine/core/Component.h"

class Des_Second : public engine::Component {
 public:
  float DesTime = 1.5f;
  void Start() override;
};
