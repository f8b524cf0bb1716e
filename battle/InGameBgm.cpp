/*
 * Starts the battle music and silences it by muting its source, so a muted track keeps running.
 */
#include "battle/InGameBgm.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

void InGameBgm::Awake() {
  instance = this;
  if (!thisaudio) thisaudio = gameObject()->GetComponent<engine::AudioSource>();
}

void InGameBgm::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void InGameBgm::Start() { SetBgm(); }

void InGameBgm::SetBgm() {
  engine::AudioSource* src = thisaudio.get();
  if (!src) return;
  src->Play();
  // A missing key reads 0 and leaves the music audible; nonzero values mute it.
  src->SetMute(engine::PlayerPrefs::GetInt(kPrefBgmOff, 0) != 0);
}

void InGameBgm::OFFBGM() {
  if (engine::AudioSource* src = thisaudio.get()) src->SetMute(true);
}
