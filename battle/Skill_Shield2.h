#pragma once
// Skill_Shield2: a shield shape that follows the player for a while; touches do nothing.
#include <string>

#include "engine/core/Component.h"

class Skill_Shield2 : public engine::Component {
 public:
  float DesTime = 0.0f;
  std::string FX_HIT;  // template name

  void Start() override;
};
