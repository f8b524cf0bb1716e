#pragma once
// Developer buttons that write a few table values to the log.
#include "engine/core/Component.h"

class Test : public engine::Component {
 public:
  void Update() override;
};
