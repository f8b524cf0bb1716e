#pragma once
// Enemy_Death_Ef: a corpse that waits a moment and then sinks into the ground.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Enemy_Death_Ef : public engine::Component {
 public:
  static constexpr float kWait = 3.5f;
  float SpeedDown = -10.0f;
  bool sinking = false;
  void Start() override;
  void Update() override;

 private:
  engine::Routine WaitSink();
};
