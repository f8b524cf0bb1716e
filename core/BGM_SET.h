#pragma once
// Tells the lobby music which kind of scene this is when the scene starts.
#include "engine/core/Component.h"

enum class State_BGM { TOGAME = 0, TOLOBBY = 1 };

class BGM_SET : public engine::Component {
 public:
  State_BGM STATE_BGM_ = State_BGM::TOGAME;  // scene setting

  void Start() override;
};
