#pragma once
// Sound: clips, sources on objects, the listener's mute, and the backend that makes noise.
// The frontend installs a real backend; headless runs keep the silent one, and every run
// records what was played so tests and the runner can see it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A sound asset by name; an empty name is "no clip".
struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds
  explicit operator bool() const { return !name.empty(); }
};

// What the frontend implements. A voice is one playing sound; ids are never reused.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Start(int voice, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;  // 0 while muted
  virtual void SetPaused(bool paused) = 0;               // the application in the background
};

// One line of the played log.
struct PlayedSound {
  std::string clip;
  std::string source;  // the object's name
  bool oneShot = false;
  bool loop = false;
  bool audible = true;  // false when started muted (source or listener)
  float volume = 1.0f;
  double time = 0.0;    // Time::unscaledTime when it started
};

class AudioSource;

class Audio {
 public:
  static void SetBackend(AudioBackend* backend);  // not owned; null: the silent backend
  static AudioBackend& backend();

  static void SetListenerMute(bool muted);
  static bool listenerMuted();

  static const std::vector<PlayedSound>& PlayedLog();
  static void ClearPlayedLog();
  // How many times a clip of that name started audibly.
  static int PlayedCount(std::string_view clipName);

  // Pauses the backend while the application is in the background.
  static void Install();
  static void Reset();  // listener unmuted, log cleared, silent backend

  // Bookkeeping for AudioSource.
  static int NewVoice();
  static void Record(const AudioSource& source, const AudioClip& clip, bool oneShot, bool loop,
                     float volume, bool audible);
  static void Register(AudioSource* s);
  static void Unregister(AudioSource* s);
};

// Plays clips on its object: one main clip (Play/Stop, loop) and any number of one-shots.
// Runs on real time: a paused game (time scale 0) keeps its sounds.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  AudioClip clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  void SetVolume(float v);
  bool mute() const { return mute_; }
  void SetMute(bool m);

  // Starts the main clip from the beginning (restarts it when it plays).
  void Play();
  void Stop();  // the main clip and every one-shot
  void PlayOneShot(const AudioClip& c, float volumeScale = 1.0f);
  // True while the main clip or a one-shot plays.
  bool isPlaying() const;
  float time() const { return mainTime_; }  // seconds into the main clip

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // Applies mute and volume changes of this source or of the listener to its voices.
  void RefreshVolumes();

 private:
  struct Voice {
    int id = 0;
    float remaining = 0.0f;
    float scale = 1.0f;
  };
  float Effective(float scale) const;

  float volume_ = 1.0f;
  bool mute_ = false;
  int mainVoice_ = 0;
  float mainTime_ = 0.0f;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
