#pragma once
// When it starts, hides every listed object in the edition without interstitials and shows them otherwise.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Vip_DeActive : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Deactive_Ob;  // scene setting

  void Start() override;
};
