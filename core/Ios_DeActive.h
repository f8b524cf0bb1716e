#pragma once
// Platform toggle: Active_All hides every listed object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Ios_DeActive : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Deactive_Ob;  // scene setting

  void Start() override;
  void Active_All();

  const engine::MessageTable& Messages() const override;
};
