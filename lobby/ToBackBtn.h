#pragma once
// ToBackBtn: the back key leaves for another scene while no popup holds the lock.
#include <string>

#include "engine/core/Component.h"

class ToBackBtn : public engine::Component {
 public:
  std::string BackScene;
  void Update() override;
};
