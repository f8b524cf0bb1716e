#pragma once
// An empty script left on the player in the scene data.
#include "engine/core/Component.h"

class Player_Script_CS : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
