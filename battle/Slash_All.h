#pragma once
// Slash_All: stands in for the slash of the run's weapon effect kind and removes itself.
#include "engine/core/Component.h"

class Slash_All : public engine::Component {
 public:
  void Awake() override;
};
