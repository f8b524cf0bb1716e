#pragma once
// Clears the preferences that must not carry over from the previous launch.
#include "engine/core/Component.h"

class Main_DataReset : public engine::Component {
 public:
  void Start() override;
};
