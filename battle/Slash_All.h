#pragma once
// Slash_All: stands in for the slash of the run's weapon effect kind and removes itself
// (on its first frame, once the placer has set where it stands).
#include "engine/core/Component.h"

class Slash_All : public engine::Component {
 public:
  void Start() override;
};
