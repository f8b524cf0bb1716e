#pragma once
// UI_WaitActive_active: adds four objects one by one, every time its object is shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class UI_WaitActive_active : public engine::Component {
 public:
  engine::Ref<engine::GameObject> UI_1, UI_2, UI_3, UI_4;
  float WaitTime_Start = 0.2f;
  float WaitTime_1 = 2.0f;
  float WaitTime_2 = 2.0f;
  float WaitTime_3 = 2.0f;
  float WaitTime_4 = 2.0f;

  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine WaitActive();
  void FirstOn(int n);  // UI_1 .. UI_n on, the rest off
};
