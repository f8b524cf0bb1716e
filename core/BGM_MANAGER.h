#pragma once
// The lobby music: plays it, or mutes it in battle and when the player switched it off.
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BGM_MANAGER : public engine::Component {
 public:
  static inline engine::Ref<BGM_MANAGER> instance;

  engine::Ref<engine::AudioSource> thisaudio;  // scene setting

  void Start() override;
  // Applies "bgm" (0 lobby, 1 battle) and "bgmoff" to the music.
  void SetBgm();

  const engine::MessageTable& Messages() const override;
};
