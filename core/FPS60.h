#pragma once
// Sets a scene's own frame rate when it starts.
#include "engine/core/Component.h"

class FPS60 : public engine::Component {
 public:
  int FrameRate = 60;  // scene setting

  void Start() override;
};
