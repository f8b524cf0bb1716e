#pragma once
// bTouch_Attack: while the named on-screen attack button is held, asks the player rig to
// attack every frame.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class bTouch_Attack : public engine::Component {
 public:
  std::string buttonkey = "BTN_ATTACK";
  engine::Ref<engine::GameObject> PlayerOb;

  void Update() override;
};
