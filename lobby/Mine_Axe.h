#pragma once
// Mine_Axe: the miner's axe: each time it strikes the rock, a hit effect where it struck and
// its own hit sound (unless effects are off).
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

class Mine_Axe : public engine::Component {
 public:
  std::string FX_HIT;  // template of the hit effect
  engine::AudioClip SFX_HIT;

  void OnTriggerEnter(engine::Collider& other) override;
};
