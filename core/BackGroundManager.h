#pragma once
// Notes in the log when the game goes to the background and comes back.
#include "engine/core/Component.h"

class BackGroundManager : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override;
};
