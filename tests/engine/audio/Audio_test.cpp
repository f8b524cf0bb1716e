/*
 * Plays sounds through AudioSource and checks the played log, the playing state and, with a
 * recording backend, what the sound device is told. Engine steps move playback along, so a sound's
 * end follows from its clip length even when no backend is set. The Audio state is static and
 * shared, so each case starts and ends with a reset, and a case that sets its own backend takes it
 * off again before returning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float kStep = 0.1f;

// Records what the engine asks of the sound device.
class RecordingBackend : public AudioBackend {
 public:
  std::vector<std::string> calls;
  // Volume is followed only for the voice started last, so a test that reads it should keep to one
  // voice at a time.
  int lastVoice = 0;
  // The -1 lies outside the range of real volumes, so a test can tell that no voice was started.
  float volume = -1.0f;  // of lastVoice
  void Start(int voice, const AudioClip& clip, float v, bool loop) override {
    calls.push_back("start " + clip.name + (loop ? " loop" : ""));
    lastVoice = voice;
    volume = v;
  }
  void Stop(int voice) override { calls.push_back("stop"); }
  // Volume changes are not added to calls, so checks on its first and last entries see only
  // starts, stops and pauses.
  void SetVolume(int voice, float v) override {
    if (voice == lastVoice) volume = v;
  }
  void SetPaused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEchoToStderr(false);
    Engine::Init();
    // Empties what the previous case left, such as the played log, so counts start from zero.
    Audio::Reset();
    Audio::Install();
  }
  void TearDown() override {
    Engine::Init();
    Audio::Reset();
  }
  AudioSource* MakeSource(const char* name = "Speaker") {
    return GameObject::Create(name)->AddComponent<AudioSource>();
  }
};

TEST_F(AudioTest, OneShotsAreLoggedAndEndAfterTheirLength) {
  AudioSource* s = MakeSource("EffectManager");
  s->PlayOneShot({"click", 0.25f});
  s->PlayOneShot({"gain", 0.5f}, 0.5f);
  s->PlayOneShot({}, 1.0f);  // no clip: nothing
  ASSERT_EQ(Audio::PlayedLog().size(), 2u);
  EXPECT_EQ(Audio::PlayedLog()[0].clip, "click");
  EXPECT_EQ(Audio::PlayedLog()[0].source, "EffectManager");
  EXPECT_TRUE(Audio::PlayedLog()[0].oneShot);
  EXPECT_FLOAT_EQ(Audio::PlayedLog()[1].volume, 0.5f);
  EXPECT_EQ(Audio::PlayedCount("click"), 1);

  EXPECT_TRUE(s->isPlaying());
  // After 0.3 s the 0.25 s click is over but the 0.5 s gain is not; after 0.6 s both are. The
  // source counts as playing while any one-shot still sounds.
  for (int i = 0; i < 3; ++i) Engine::Step(kStep);
  EXPECT_TRUE(s->isPlaying());  // the 0.5 s one still sounds
  for (int i = 0; i < 3; ++i) Engine::Step(kStep);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, MainClipLoopsOrStopsAndRunsWhileTheGameIsPaused) {
  AudioSource* music = MakeSource("BGM");
  music->clip = {"lobby", 0.35f};
  music->loop = true;
  music->Play();
  Time::timeScale = 0.0f;  // a paused battle keeps its music
  for (int i = 0; i < 5; ++i) Engine::Step(kStep);
  EXPECT_TRUE(music->isPlaying());
  // Playback follows unscaled time: 5 x 0.1 s = 0.5 s, less one round of 0.35 s, leaves 0.15 s.
  EXPECT_NEAR(music->time(), 0.15f, 1e-4f);

  AudioSource* voice = MakeSource("Voice");
  voice->clip = {"hurt", 0.2f};
  voice->Play();
  // Still at time scale 0: the 0.2 s clip does not loop, so it ends within these 0.3 s.
  for (int i = 0; i < 3; ++i) Engine::Step(kStep);
  EXPECT_FALSE(voice->isPlaying());

  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  Time::timeScale = 1.0f;
}

TEST_F(AudioTest, MutedSoundsAreSilentAndMarkedInTheLog) {
  RecordingBackend backend;
  // The backend lives on this function's stack, so it must be taken off before the test returns.
  Audio::SetBackend(&backend);
  AudioSource* s = MakeSource();
  s->SetMute(true);
  s->PlayOneShot({"click", 1.0f});
  s->SetMute(false);
  // The listener's mute covers every source and is separate from the source's own, which is off by
  // now.
  Audio::SetListenerMute(true);
  s->PlayOneShot({"refused", 1.0f});
  Audio::SetListenerMute(false);
  s->PlayOneShot({"gain", 1.0f});

  ASSERT_EQ(Audio::PlayedLog().size(), 3u);
  EXPECT_FALSE(Audio::PlayedLog()[0].audible);
  EXPECT_FALSE(Audio::PlayedLog()[1].audible);
  EXPECT_TRUE(Audio::PlayedLog()[2].audible);
  // Muted sounds stay in the log, but PlayedCount counts only audible ones.
  EXPECT_EQ(Audio::PlayedCount("click"), 0);
  EXPECT_EQ(Audio::PlayedCount("gain"), 1);
  Audio::SetBackend(nullptr);
}

TEST_F(AudioTest, MuteChangesReachPlayingVoices) {
  RecordingBackend backend;
  Audio::SetBackend(&backend);
  AudioSource* music = MakeSource("BGM");
  music->clip = {"lobby", 60.0f};
  music->loop = true;
  music->SetVolume(0.8f);
  music->SetMute(true);
  music->Play();  // plays muted, as the battle's lobby music does
  ASSERT_EQ(backend.calls.front(), "start lobby loop");
  EXPECT_FLOAT_EQ(backend.volume, 0.0f);
  // The source keeps its volume of 0.8 while muted, and unmuting sends it to the running voice
  // without a new start.
  music->SetMute(false);
  EXPECT_FLOAT_EQ(backend.volume, 0.8f);
  Audio::SetListenerMute(true);
  EXPECT_FLOAT_EQ(backend.volume, 0.0f);
  Audio::SetListenerMute(false);
  music->SetVolume(2.0f);  // clamped
  EXPECT_FLOAT_EQ(backend.volume, 1.0f);

  Engine::SetApplicationPaused(true);
  Engine::SetApplicationPaused(false);
  EXPECT_EQ(backend.calls.back(), "resume");
  EXPECT_EQ(backend.calls[backend.calls.size() - 2], "pause");
  Audio::SetBackend(nullptr);
}

TEST_F(AudioTest, PlayRestartsAndDisablingStops) {
  AudioSource* s = MakeSource();
  s->clip = {"theme", 10.0f};
  s->playOnAwake = true;  // set after Awake: nothing yet
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  Engine::Step(kStep);
  // Playing again starts from 0 and adds a second entry to the log.
  s->Play();
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  EXPECT_EQ(Audio::PlayedCount("theme"), 2);
  // Deactivating the object stops its sound at once, with no engine step needed.
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
}

}  // namespace
