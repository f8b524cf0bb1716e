#pragma once
// UI_WaitActive: shows a first object, then a second, every time its object is shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class UI_WaitActive : public engine::Component {
 public:
  engine::Ref<engine::GameObject> UI_FIRST, UI_SEC;
  float WaitTime_Start = 0.1f;
  float WaitTime = 2.0f;
  float WaitTime_End = 2.0f;
  bool End_Noting = false;  // the second object stays on at the end

  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine WaitActive();
};
