#pragma once
// EFFECT_GAME: mutes an effect template's own sound while effect sounds are off.
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EFFECT_GAME : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> thisaudio;  // its own source when not set
  void Awake() override;
};
