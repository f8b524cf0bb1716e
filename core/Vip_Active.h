#pragma once
// When it starts, shows every listed object in the edition without interstitials and hides them otherwise.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Vip_Active : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Deactive_Ob;  // scene setting

  void Start() override;
};
