/*
 * Turns play requests into numbered voices on the current backend and logs each start. An
 * AudioSource takes an id from Audio::NewVoice, starts the voice, records it, and then counts its
 * playing time itself in Update, since the backend interface reports nothing back. Sources
 * register on construction so that a listener mute can reach their voices. Backend, mute flag, log
 * and source list live in one shared state.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/AssetNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Resets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

class SilentBackend final : public AudioBackend {
 public:
  void Start(int, const AudioClip&, float, bool) override {}
  void Stop(int) override {}
  void SetVolume(int, float) override {}
  void SetPaused(bool) override {}
};

struct AudioState {
  SilentBackend silent;
  AudioBackend* backend = &silent;
  bool listenerMuted = false;
  // Starts at 1 because a mainVoice_ of 0 means no main clip is playing. Reset leaves the counter
  // alone, so ids stay unique across resets.
  int nextVoice = 1;
  int installGeneration = 0;
  std::vector<PlayedSound> log;
  std::vector<AudioSource*> sources;
};

AudioState& A() {
  static AudioState s;
  return s;
}

// Clamps to 0..1, so 1.5 becomes 1; NaN and infinity become full volume.
float SaneVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

}  // namespace

void Audio::SetBackend(AudioBackend* b) { A().backend = b ? b : &A().silent; }
AudioBackend& Audio::backend() { return *A().backend; }

void Audio::SetListenerMute(bool muted) {
  if (A().listenerMuted == muted) return;
  // Set before the refresh, because each source's Effective reads this flag.
  A().listenerMuted = muted;
  auto sources = A().sources;
  for (AudioSource* s : sources) s->RefreshVolumes();
}
bool Audio::listenerMuted() { return A().listenerMuted; }

const std::vector<PlayedSound>& Audio::PlayedLog() { return A().log; }
void Audio::ClearPlayedLog() { A().log.clear(); }
int Audio::PlayedCount(std::string_view name) {
  return static_cast<int>(std::count_if(A().log.begin(), A().log.end(), [&](const PlayedSound& p) {
    return p.audible && p.clip == name;
  }));
}

void Audio::Install() {
  // Each call adds another pause listener. The captured number makes earlier ones do nothing, so a
  // repeated Install pauses the backend once per change.
  const int generation = ++A().installGeneration;
  Engine::AddPauseListener([generation](bool paused) {
    if (generation == A().installGeneration) Audio::backend().SetPaused(paused);
  });
}

ENGINE_REGISTER_RESET("audio", [] { Audio::Reset(); });

void Audio::Reset() {
  AudioState& s = A();
  s.backend = &s.silent;
  s.listenerMuted = false;
  s.log.clear();
}

int Audio::NewVoice() { return A().nextVoice++; }

// The volume passed in ignores mute: a muted source at 0.5 is logged with volume 0.5 and audible
// false.
void Audio::Record(const AudioSource& source, const AudioClip& clip, bool oneShot, bool loop,
                   float volume, bool audible) {
  A().log.push_back({clip.name, source.gameObject() ? source.name() : std::string(), oneShot, loop,
                     audible, volume, Time::unscaledTime});
}

void Audio::Register(AudioSource* s) {
  auto& v = A().sources;
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}
void Audio::Unregister(AudioSource* s) { std::erase(A().sources, s); }

// ---- AudioSource ----

AudioSource::AudioSource() { Audio::Register(this); }

AudioSource::~AudioSource() {
  Stop();
  Audio::Unregister(this);
}

// Mute is applied here and not stored in volume_, so unmuting brings the old volume back. A volume
// of 0.5 with a one-shot scale of 0.4 gives 0.2.
float AudioSource::Effective(float scale) const {
  if (mute_ || Audio::listenerMuted()) return 0.0f;
  return volume_ * scale;
}

void AudioSource::SetVolume(float v) {
  volume_ = SaneVolume(v);
  RefreshVolumes();
}

void AudioSource::SetMute(bool m) {
  if (mute_ == m) return;
  mute_ = m;
  RefreshVolumes();
}

void AudioSource::RefreshVolumes() {
  AudioBackend& b = Audio::backend();
  if (mainVoice_) b.SetVolume(mainVoice_, Effective(1.0f));
  for (const Voice& v : oneShots_) b.SetVolume(v.id, Effective(v.scale));
}

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
  if (!clip) return;
  AssetNames::Check(AssetKind::Sound, clip.name);
  AudioBackend& b = Audio::backend();
  // The old voice is stopped first; once mainVoice_ is overwritten, its id is lost and nothing
  // here could stop it.
  if (mainVoice_) b.Stop(mainVoice_);
  mainVoice_ = Audio::NewVoice();
  mainTime_ = 0.0f;
  const bool audible = !mute_ && !Audio::listenerMuted();
  b.Start(mainVoice_, clip, Effective(1.0f), loop);
  Audio::Record(*this, clip, false, loop, volume_, audible);
}

void AudioSource::Stop() {
  AudioBackend& b = Audio::backend();
  if (mainVoice_) b.Stop(mainVoice_);
  mainVoice_ = 0;
  mainTime_ = 0.0f;
  for (const Voice& v : oneShots_) b.Stop(v.id);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip& c, float volumeScale) {
  // An empty clip is ignored: no voice, no log entry.
  if (!c) return;
  AssetNames::Check(AssetKind::Sound, c.name);
  Voice v{Audio::NewVoice(), c.length, SaneVolume(volumeScale)};
  const bool audible = !mute_ && !Audio::listenerMuted();
  Audio::backend().Start(v.id, c, Effective(v.scale), false);
  Audio::Record(*this, c, true, false, volume_ * v.scale, audible);
  oneShots_.push_back(v);
}

bool AudioSource::isPlaying() const { return mainVoice_ != 0 || !oneShots_.empty(); }

void AudioSource::Update() {
  const float dt = Time::unscaledDeltaTime;
  AudioBackend& b = Audio::backend();
  if (mainVoice_) {
    mainTime_ += dt;
    if (mainTime_ >= clip.length) {
      // The overshoot carries into the next round: 2.1 s into a 2 s clip becomes 0.1. A looping
      // clip of length 0 skips both branches and plays until stopped, which also keeps fmod from
      // dividing by zero.
      if (loop && clip.length > 0.0f) {
        mainTime_ = std::fmod(mainTime_, clip.length);
      } else if (!loop) {
        b.Stop(mainVoice_);
        mainVoice_ = 0;
        mainTime_ = 0.0f;
      }
    }
  }
  for (Voice& v : oneShots_) v.remaining -= dt;
  // Expired one-shots are stopped on the backend as they leave the list.
  std::erase_if(oneShots_, [&](const Voice& v) {
    if (v.remaining > 0.0f) return false;
    b.Stop(v.id);
    return true;
  });
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
