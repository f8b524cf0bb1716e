#pragma once
// InGameBgm: the battle music, muted by the preference "bgmoff" and at the run's end.
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class InGameBgm : public engine::Component {
 public:
  static inline engine::Ref<InGameBgm> instance;
  static constexpr std::string_view kPrefBgmOff = "bgmoff";

  engine::Ref<engine::AudioSource> thisaudio;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetBgm();
  void OFFBGM();
};
