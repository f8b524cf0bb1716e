#pragma once
// Ef_Play_ingame: an effect template's sound, played through the effect manager when placed.
#include "engine/core/Component.h"

class Ef_Play_ingame : public engine::Component {
 public:
  int SFXNUM = 0;
  void Awake() override;
};
