/*
 * Drives one audio source from two stored preferences: "bgm" picks the case, and "bgmoff" is read
 * only in case 0. Start resets "bgm" to 0 and applies it; a later caller writes "bgm" first and
 * then calls SetBgm, which takes no argument.
 */
#include "core/BGM_MANAGER.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

const engine::MessageTable& BGM_MANAGER::Messages() const {
  static const engine::MessageTable t{{"SetBgm", &BGM_MANAGER::SetBgm}};
  return t;
}

void BGM_MANAGER::Start() {
  instance = this;
  engine::PlayerPrefs::SetInt("bgm", 0);
  SetBgm();
}

void BGM_MANAGER::SetBgm() {
  engine::AudioSource* audio = thisaudio.get();
  if (!audio) {
    engine::Debug::LogError("BGM_MANAGER: no music source");
    return;
  }
  switch (engine::PlayerPrefs::GetInt("bgm", 0)) {
    case 1:
      // The battle brings its own music; the lobby's keeps its place, silent.
      audio->SetMute(true);
      if (!audio->isPlaying()) audio->Play();
      break;
    case 0:
      if (engine::PlayerPrefs::GetInt("bgmoff", 0) != 0) {
        audio->SetMute(true);
      } else {
        audio->SetMute(false);
        audio->Play();
      }
      break;
    // Another value leaves the source as it was.
    default:
      break;
  }
}
