#pragma once
// AtkSound: the player's attack voices (one per combo step), cast voice and hurt voice.
#include <array>

#include "engine/audio/Audio.h"

struct AtkSound {
  std::array<engine::AudioClip, 3> attackComboVoice{};
  engine::AudioClip magicCastVoice;
  engine::AudioClip hurtVoice;
};
