#pragma once
// SFX_InGame_Slash: a slash template's sound, played through the effect manager when placed.
#include "engine/core/Component.h"

class SFX_InGame_Slash : public engine::Component {
 public:
  int SFXNUM = 0;
  void Awake() override;
};
