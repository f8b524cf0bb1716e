#pragma once
// The game's sounds made on the fly: each clip plays the synthesised cue its row of the sprite
// and sound list names in its source column, mixed on an SDL audio device.
#include <SDL.h>

#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"

namespace frontend {

// One segment of a cue: a tone sliding from f0 to f1 Hz.
struct Note {
  enum Wave : unsigned char { Sine, Square, Triangle, Noise };
  float f0 = 440.0f, f1 = 440.0f;
  float seconds = 0.1f;
  Wave wave = Sine;
};

struct Cue {
  Note notes[4];
  int count = 0;
  float gain = 1.0f;
  float length() const;
};

// The cue a source names ("click", "gain", "refused", "done", "advance", "mine", "great",
// "slash", "music_lobby", "music_battle"), or null.
const Cue* NamedCue(std::string_view source);
std::vector<std::string_view> CueNames();

// The cue a clip plays: the one its sound row's source names. A clip without a sound row, or
// whose source names no cue (logged once), gets a tone of its own name.
Cue CueFor(std::string_view clipName);

class SynthAudio final : public engine::AudioBackend {
 public:
  SynthAudio() = default;
  ~SynthAudio() override;
  SynthAudio(const SynthAudio&) = delete;
  SynthAudio& operator=(const SynthAudio&) = delete;

  // False (and silent) when there is no audio device.
  bool Open();
  void Close();

  void Start(int voice, const engine::AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(bool paused) override;

  int voiceCount() const;

 private:
  struct Voice {
    int id = 0;
    Cue cue;
    float volume = 1.0f;
    bool loop = false;
    double time = 0.0;  // seconds into the cue
    double phase = 0.0;
    unsigned noise = 1;
  };
  static void Callback(void* self, Uint8* stream, int len);
  void Mix(float* out, int frames);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 48000;
  std::vector<Voice> voices_;  // guarded by the device lock
};

}  // namespace frontend
