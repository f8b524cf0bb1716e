#pragma once
// mag: a follower that flies to the player like a pickup but is never collected.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class mag : public engine::Component {
 public:
  float timer = 0.1f;
  bool EVERY_MAG = false;
  engine::Ref<engine::GameObject> playerob;
  bool magnet = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
