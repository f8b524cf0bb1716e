#pragma once
// UI_WaitActive3: shows three objects one after another, every time its object is shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class UI_WaitActive3 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> UI_FIRST, UI_SEC, UI_THIRD;
  float WaitTime_Start = 0.1f;
  float WaitTime = 2.0f;
  float WaitTime_End = 2.0f;
  float WaitTime_Last = 2.0f;
  bool End_Noting = false;  // the third object comes back on at the end

  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine WaitActive();
  void Only(const engine::Ref<engine::GameObject>* on);
};
