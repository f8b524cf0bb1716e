#pragma once
// UI_WaitActive_One: shows one object a while after its own object is shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class UI_WaitActive_One : public engine::Component {
 public:
  engine::Ref<engine::GameObject> UI_Active;
  float WaitTime = 2.0f;

  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine WaitActive();
};
