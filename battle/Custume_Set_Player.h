#pragma once
// Custume_Set_Player: hands the equipped shield, helmet and wing to the rig's three costume
// holders.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Custume_Set_Player : public engine::Component {
 public:
  std::array<engine::Ref<engine::GameObject>, 3> Ob_SkinOb{};  // 0 shield, 1 helmet, 2 wing

  void Start() override;
  void Set_Custume_Object(int slot, int index);
};
