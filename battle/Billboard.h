#pragma once
// Billboard: turns an effect to face along the main camera's view, once or every frame.
#include "engine/core/Component.h"

class Billboard : public engine::Component {
 public:
  bool ONCE_BILL = false;
  void Start() override;
  void Update() override;
  void Face();
};
