/*
 * Turns short lists of notes into samples on SDL's audio thread. Start picks a cue by clip name
 * and appends a voice; SDL then calls Callback, which passes its buffer to Mix, and Mix sums the
 * voices and drops finished ones. The voice list is shared with that thread, so while the device
 * is open callers touch it under the device lock, which SDL also holds around the callback. Until
 * Open succeeds, the playback calls return without doing anything.
 */
#include "frontend/SynthAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/AssetNames.h"
#include "engine/core/Debug.h"

namespace frontend {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kLoopGap = 0.25f;  // seconds of silence between repeats of a looping cue
// Headroom: four voices at full gain and volume add up to 1 before Mix has to clamp.
constexpr float kMaster = 0.25f;

// The sound libraries under SDL print their own complaints to stderr when there is no device;
// while opening, those go nowhere, and the game says it once in its own words.
class QuietStderr {
 public:
  QuietStderr() {
    // Descriptor 2 belongs to the whole process, so every thread's stderr output is dropped while
    // this object lives. Keep its scope short.
    saved_ = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only when the copy exists, since without it the destructor could not restore
    // stderr.
    if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    ::dup2(saved_, 2);
    ::close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// Notes past the fourth are dropped, as Cue::notes holds no more.
Cue Make(std::initializer_list<Note> notes, float gain = 1.0f) {
  Cue c;
  for (const Note& n : notes)
    if (c.count < 4) c.notes[c.count++] = n;
  c.gain = gain;
  return c;
}

// A root of 220 plays 220, 264, 330 and 264 Hz, 2.4 seconds in all.
Cue Music(float root) {
  // A slow, quiet arpeggio, so a looping track hums along rather than beeping.
  return Make({{root, root, 0.6f, Note::Triangle},
               {root * 1.2f, root * 1.2f, 0.6f, Note::Triangle},
               {root * 1.5f, root * 1.5f, 0.6f, Note::Triangle},
               {root * 1.2f, root * 1.2f, 0.6f, Note::Triangle}},
              0.18f);
}

struct NamedCueRow {
  std::string_view name;
  Cue cue;
};

// Built on first use and not changed afterwards, so the pointers NamedCue returns stay valid while
// the program runs.
const std::vector<NamedCueRow>& Cues() {
  // Noise notes give 0 Hz because Mix takes their samples from a generator and not from the phase.
  static const std::vector<NamedCueRow> cues = {
      {"click", Make({{1400, 1100, 0.035f, Note::Square}}, 0.5f)},
      {"gain", Make({{660, 660, 0.07f}, {880, 880, 0.07f}, {1320, 1320, 0.12f}})},
      {"refused", Make({{240, 160, 0.2f, Note::Square}}, 0.6f)},
      {"done", Make({{880, 880, 0.08f}, {1175, 1175, 0.16f}})},
      {"advance", Make({{400, 1600, 0.32f, Note::Triangle}})},
      {"mine", Make({{0, 0, 0.05f, Note::Noise}, {160, 70, 0.1f}})},
      {"great", Make({{523, 523, 0.08f, Note::Triangle},
                      {659, 659, 0.08f, Note::Triangle},
                      {784, 784, 0.08f, Note::Triangle},
                      {1047, 1047, 0.2f, Note::Triangle}})},
      {"slash", Make({{0, 0, 0.04f, Note::Noise}, {900, 300, 0.07f, Note::Square}}, 0.45f)},
      {"music_lobby", Music(220.0f)},
      {"music_battle", Music(196.0f)},
  };
  return cues;
}

// A tone of the name's own: the same name always sounds the same (FNV-1a).
Cue ToneOf(std::string_view name) {
  unsigned h = 2166136261u;
  for (char ch : name) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
  // Pitch falls between 300 and 1199 Hz. Higher bits of the hash choose a rise to 1.5 times the
  // pitch, the wave, and a length from 0.12 to 0.23 seconds.
  const float f = 300.0f + static_cast<float>(h % 900u);
  const float slide = ((h >> 10) & 1u) ? 1.5f : 1.0f;
  const Note::Wave wave = ((h >> 11) & 1u) ? Note::Square : Note::Sine;
  return Make({{f, f * slide, 0.12f + static_cast<float>((h >> 12) % 12u) * 0.01f, wave}}, 0.6f);
}

}  // namespace

float Cue::length() const {
  float s = 0.0f;
  for (int i = 0; i < count; ++i) s += notes[i].seconds;
  return s;
}

const Cue* NamedCue(std::string_view source) {
  for (const NamedCueRow& row : Cues())
    if (row.name == source) return &row.cue;
  return nullptr;
}

std::vector<std::string_view> CueNames() {
  std::vector<std::string_view> names;
  for (const NamedCueRow& row : Cues()) names.push_back(row.name);
  return names;
}

Cue CueFor(std::string_view clipName) {
  const engine::AssetEntry* row = engine::AssetNames::Find(clipName);
  if (!row || row->kind != engine::AssetKind::Sound) return ToneOf(clipName);  // unlisted: reported by the list
  if (const Cue* cue = NamedCue(row->source)) return *cue;
  static std::mutex mutex;
  static std::set<std::string, std::less<>> reported;
  {
    std::lock_guard lock(mutex);
    // emplace reports true only for a name not yet in the set, so a clip played again logs nothing
    // more.
    if (reported.emplace(clipName).second)
      engine::Debug::LogError("sound '" + std::string(clipName) + "': no cue named '" + row->source + "'");
  }
  return ToneOf(clipName);
}

SynthAudio::~SynthAudio() { Close(); }

bool SynthAudio::Open() {
  if (device_) return true;
  std::string why;
  {
    // The inner scope ends before anything is logged, so stderr is back by then.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = std::string("no audio (") + SDL_GetError() + ")";
    } else {
      SDL_AudioSpec want{}, have{};
      want.freq = 48000;
      want.format = AUDIO_F32SYS;
      want.channels = 1;
      want.samples = 512;
      want.callback = &SynthAudio::Callback;
      want.userdata = this;
      // The final 0 allows no changes to the format: SDL converts for the hardware if needed, and
      // Mix can rely on mono floats.
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (!device_) {
        why = std::string("no audio device (") + SDL_GetError() + ")";
        // Balances the init above, since Close returns early when no device was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      } else {
        rate_ = have.freq;
      }
    }
  }
  if (!device_) {
    engine::Debug::Log("Sound is off: " + why);
    return false;
  }
  // SDL opens a device paused, so the callback first runs after this line, when rate_ is already
  // set.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SynthAudio::Close() {
  if (!device_) return;
  // Closing the device ends the callback, so the voices can then be cleared without the lock.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  voices_.clear();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SynthAudio::Start(int voice, const engine::AudioClip& clip, float volume, bool loop) {
  if (!device_) return;
  Voice v;
  v.id = voice;
  // Looked up before the lock is taken: the search may log, and the callback has to wait as long
  // as the lock is held.
  v.cue = CueFor(clip.name);
  v.volume = volume;
  v.loop = loop;
  SDL_LockAudioDevice(device_);
  voices_.push_back(v);
  SDL_UnlockAudioDevice(device_);
}

void SynthAudio::Stop(int voice) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  // Removes every voice with this id, and does nothing when it has already finished.
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
  SDL_UnlockAudioDevice(device_);
}

void SynthAudio::SetVolume(int voice, float volume) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  for (Voice& v : voices_)
    if (v.id == voice) v.volume = volume;
  SDL_UnlockAudioDevice(device_);
}

// While paused the callback does not run, so voice times stand still and cues resume where they
// stopped.
void SynthAudio::SetPaused(bool paused) {
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

int SynthAudio::voiceCount() const {
  if (!device_) return 0;
  SDL_LockAudioDevice(device_);
  const int n = static_cast<int>(voices_.size());
  SDL_UnlockAudioDevice(device_);
  return n;
}

void SynthAudio::Callback(void* self, Uint8* stream, int len) {
  // SDL gives the length in bytes; 2048 bytes are 512 mono samples.
  static_cast<SynthAudio*>(self)->Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

void SynthAudio::Mix(float* out, int frames) {
  // SDL2 does not clear the buffer, and voices are added to it, so it must start at silence.
  std::fill(out, out + frames, 0.0f);
  const double dt = 1.0 / rate_;
  for (Voice& v : voices_) {
    const float total = v.cue.length();
    for (int i = 0; i < frames; ++i) {
      double t = v.time;
      // A looping cue of 2.4 seconds is silent until 2.65 and then restarts at 0. A one-shot
      // leaves the loop here and is erased after mixing.
      if (t >= total) {
        if (!v.loop) break;
        if (t < total + kLoopGap) {
          v.time += dt;
          continue;
        }
        v.time = t = 0.0;
      }
      // Find the note playing at t.
      int k = 0;
      double start = 0.0;
      while (k + 1 < v.cue.count && t >= start + v.cue.notes[k].seconds) start += v.cue.notes[k++].seconds;
      const Note& n = v.cue.notes[k];
      const double local = t - start;
      // Progress through the note from 0 to 1; a note without length counts as finished, which
      // avoids a division by zero.
      const double u = n.seconds > 0.0f ? local / n.seconds : 1.0;
      const double freq = n.f0 + (n.f1 - n.f0) * u;
      // Phase is summed sample by sample because the pitch may slide; working it out from time and
      // the current pitch would make the wave jump. Keeping only the fraction preserves precision
      // on long loops.
      v.phase += freq * dt;
      v.phase -= std::floor(v.phase);
      float s = 0.0f;
      switch (n.wave) {
        case Note::Sine: s = std::sin(kTwoPi * static_cast<float>(v.phase)); break;
        case Note::Square: s = v.phase < 0.5 ? 0.6f : -0.6f; break;
        case Note::Triangle: s = static_cast<float>(4.0 * std::fabs(v.phase - 0.5) - 1.0); break;
        case Note::Noise:
          // Unsigned arithmetic wraps by design here. The upper 24 bits are scaled to the range
          // from -1 to just under 1.
          v.noise = v.noise * 1664525u + 1013904223u;
          s = static_cast<float>(v.noise >> 8) / 8388608.0f - 1.0f;
          break;
      }
      // A short attack and a linear fade keep the cue free of clicks.
      const float env = static_cast<float>(std::min(local / 0.004, 1.0) * (1.0 - u));
      // The envelope restarts with each note: 0.002 seconds into a note of 0.1 it is 0.5 * 0.98 =
      // 0.49.
      out[i] += s * env * v.cue.gain * v.volume * kMaster;
      v.time += dt;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.time >= v.cue.length(); });
  // Clamped after all voices are summed, since limiting each one would not bound their total.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace frontend
