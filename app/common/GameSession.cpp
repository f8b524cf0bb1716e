#include "app/common/GameSession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameEvents.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/net/Http.h"
#include "engine/net/Worker.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Settings.h"
#include "engine/ui/UI.h"
#include "engine/ui/UICamera.h"
#include "scenes/Scenes.h"

namespace korv {

std::string FormatEvent(const RunEvent& e) {
  static constexpr const char* kKinds[] = {"scene", "log", "error", ">", "", "FAILED", "game"};
  if (e.kind == RunEvent::Kind::Output) return e.text;  // printed bare, so it can be piped on
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%9.3f] ", e.time);
  std::string line = stamp;
  const char* kind = kKinds[static_cast<int>(e.kind)];
  if (*kind) {
    line += kind;
    line += ' ';
  }
  line += e.text;
  return line;
}

GameSession::GameSession(std::string dataDir, std::FILE* echo, Mode mode)
    : dataDir_(std::move(dataDir)), echo_(echo), mode_(mode) {}

GameSession::~GameSession() { Quit(); }

void GameSession::Emit(RunEvent::Kind kind, std::string text) {
  RunEvent e{time_, kind, std::move(text)};
  if (echo_) {
    const std::string line = FormatEvent(e);
    std::fwrite(line.data(), 1, line.size(), echo_);
    std::fputc('\n', echo_);
    std::fflush(echo_);
  }
  if (mode_ == Mode::Headless) events_.push_back(std::move(e));
}

bool GameSession::Logged(std::string_view text) const {
  for (const RunEvent& e : events_)
    if ((e.kind == RunEvent::Kind::Log || e.kind == RunEvent::Kind::Error) &&
        e.text.find(text) != std::string::npos)
      return true;
  return false;
}

std::vector<std::string> GameSession::GameEventLines() const {
  std::vector<std::string> out;
  for (const RunEvent& e : events_)
    if (e.kind == RunEvent::Kind::Game) out.push_back(e.text);
  return out;
}

bool GameSession::Boot(std::string_view firstScene) {
  // The one reset of every engine module. It drops every hook, so the modules that plug
  // into the frame go back in after it.
  engine::Engine::Init();
  engine::Input::Install();
  engine::Physics::Install();
  engine::Audio::Install();
  engine::Device::SetHeadless(mode_ == Mode::Headless);
  if (mode_ == Mode::Headless) {
    engine::Screen::Reset();
    // A headless run owns its clock from the start: the system time once, then only the
    // frames move it, so time away depends on the script alone (or a `now` line).
    // A whole second, as the stored stamps keep.
    if (!engine::Clock::IsFixed()) {
      const int64_t now = engine::Clock::Now().ticks;
      engine::Clock::SetFixed({now - now % engine::kTicksPerSecond});
    }
  }
  engine::Clock::SetFollowsFrames(true);
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);

  // The session prints log lines itself, stamped with its own clock, from before the data
  // folder is read, so what opening the store reports is part of the run.
  engine::Debug::SetEchoToStderr(false);
  engine::Debug::SetTimeSource([this] { return time_; });
  engine::Debug::KeepEarlyLines();
  sink_ = engine::Debug::AddSink([this](engine::LogLevel level, const std::string& line) {
    Emit(level == engine::LogLevel::Error ? RunEvent::Kind::Error : RunEvent::Kind::Log, line);
  });
  // A data folder path that runs through a file is the folder's problem, not the settings'.
  if (!std::filesystem::is_directory(dataDir_, ec))
    bootError_ = "The game stops: the data folder " + dataDir_ +
                 " cannot be made or is not a folder (a file stands on its path). Choose another with --data-dir.";
  // Settings first: a settings file that cannot be read would put the built-in passphrase in
  // force, and the record would be set aside as unreadable and replaced. Nothing is stored.
  else if (!engine::Settings::Open(dataDir_, DataManager::kTextSettings)) {
    bootError_ = "The game stops: " + engine::Settings::LoadError() +
                 ". Mend or remove the file; nothing has been stored.";
  } else if (!engine::PlayerPrefs::Open(dataDir_)) {
    if (engine::PlayerPrefs::LastOpenStatus() == engine::PlayerPrefs::OpenStatus::InUse)
      bootError_ = "The game stops: another running game uses the data folder " + dataDir_ +
                   "; quit it first.";
    else
      bootError_ = "The game stops: " + engine::PlayerPrefs::LastOpenError() + ".";
  }
  if (!bootError_.empty()) {
    // The log file is left alone: it may be a running game's.
    engine::Debug::LogError(bootError_);
    engine::Debug::DropEarlyLines();
    engine::Settings::Close();
    engine::Debug::RemoveSink(sink_);
    engine::Debug::SetTimeSource(nullptr);
    engine::Debug::SetEchoToStderr(true);
    return false;
  }
  // One run per file; the run before stays beside it. Only now, with the folder's lock
  // held: what was logged so far goes into the new file first.
  const std::filesystem::path log = std::filesystem::path(dataDir_) / kLogFile;
  std::filesystem::rename(log, std::filesystem::path(dataDir_) / kPreviousLogFile, ec);
  engine::Debug::OpenLogFile(log.string());
  engine::SceneManager::SetLoadListener(
      [this](const std::string& name) { Emit(RunEvent::Kind::Scene, name); });
  eventSink_ = engine::GameEvents::AddSink([this](const std::string& line) { Emit(RunEvent::Kind::Game, line); });

  RegisterAllScenes();
  booted_ = true;
  engine::SceneManager::LoadSceneNow(firstScene);
  return true;
}

void GameSession::Step(float dt) {
  if (!booted_ || quit_) return;
  // Headless frames outpace the network: the clock holds while a request or a background
  // job is out, so its answer (or its own time limit) lands at the same frame every run.
  if (mode_ == Mode::Headless) {
    constexpr long kHoldGuardMs = 10 * 60 * 1000;  // far past any request's own limit
    engine::Http::WaitSettled(kHoldGuardMs);
    engine::Worker::WaitSettled(kHoldGuardMs);
  }
  // While paused the engine moves only the clock on.
  if (!paused_) time_ += dt;
  engine::Engine::Step(dt);
  if (engine::Device::QuitRequested()) Quit();
}

void GameSession::Run(double seconds) {
  if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
  // Whole frames; the small tolerance keeps 2.5 s at exactly 150 frames. Capped so the count
  // always fits (a year of frames is more than any run asks for).
  const double wanted = std::ceil(seconds / kFixedStep - 1e-6);
  const long frames = static_cast<long>(std::min(wanted, 365.0 * 86400.0 / kFixedStep));
  for (long i = 0; i < frames && !quit_; ++i) {
    Step(kFixedStep);
    if (QuitRequested()) break;
  }
}

bool GameSession::RunUntilScene(std::string_view name, double maxSeconds) {
  const double end = time_ + maxSeconds;
  while (engine::SceneManager::ActiveSceneName() != name) {
    if (time_ >= end || quit_ || paused_ || QuitRequested()) return false;
    Step(kFixedStep);
  }
  return true;
}

void GameSession::Pause() {
  if (paused_ || !booted_) return;
  engine::Engine::SetApplicationPaused(true);
  paused_ = true;
  engine::PlayerPrefs::Save();
  engine::PlayerPrefs::Flush();
}

void GameSession::Resume() {
  if (!paused_) return;
  paused_ = false;
  engine::Engine::SetApplicationPaused(false);
}

bool GameSession::QuitRequested() const { return quit_ || engine::Device::QuitRequested(); }

void GameSession::Quit() {
  if (!booted_ || quit_) return;
  quit_ = true;
  engine::Engine::Shutdown();
  // Late replies have nobody left to take them.
  engine::Http::Shutdown();
  engine::Worker::Shutdown();
  engine::PlayerPrefs::Save();
  storeFailed_ = !engine::PlayerPrefs::Flush() ||
                 engine::PlayerPrefs::LastOpenStatus() != engine::PlayerPrefs::OpenStatus::Ok;
  if (storeFailed_)
    engine::Debug::LogError("This session's progress could not be stored in " + dataDir_ + ".");
  engine::PlayerPrefs::Close();
  engine::Settings::Close();
  engine::SceneManager::SetLoadListener(nullptr);
  engine::GameEvents::RemoveSink(eventSink_);
  engine::Debug::CloseLogFile();
  engine::Debug::RemoveSink(sink_);
  engine::Debug::SetTimeSource(nullptr);
  engine::Debug::SetEchoToStderr(true);
  engine::Device::ClearQuitRequest();
}

}  // namespace korv
