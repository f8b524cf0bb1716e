#pragma once
// AbnormalStatAttack: the condition (or buff) a hit box carries to what it touches.
#include <string>

#include "battle/Status.h"
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

class AbnormalStatAttack : public engine::Component {
 public:
  bool Bool_Buff = false;
  AbStat inflictStatus = Poison;
  int chance = 100;
  float statusDuration = 5.5f;
  std::string shooterTag = "Player";
  int Sp_Index = 0;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
