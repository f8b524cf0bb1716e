#pragma once
// Puts the frame rate back to 60 when its scene starts.
#include "engine/core/Component.h"

class fps60 : public engine::Component {
 public:
  void Start() override;
};
