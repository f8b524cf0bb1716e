#pragma once
// One run of the game: opens the data folder, registers the scenes, loads the first scene
// and steps frames. The headless runner, the window frontend and the scenario tests all
// drive the game through this.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SceneNames.h"

namespace korv {

// Something worth a line of output: a scene load, a log line, a game event (a wave, a pickup,
// the clear), a script step.
struct RunEvent {
  enum class Kind { Scene, Log, Error, Step, Output, Fail, Game };
  double time = 0.0;  // seconds of frames stepped since boot
  Kind kind = Kind::Log;
  std::string text;
};

// "[    4.000] scene GDPR_KORVALUNE"
std::string FormatEvent(const RunEvent& e);

// Everything a frame needs besides the engine's own step (input and sound hooks, network
// completions, the fixed clock, saving on pause and quit) happens here, so the window and
// the headless runs step the game identically.
class GameSession {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;
  static constexpr std::string_view kFirstScene = scene_names::kMain;
  // In the data folder: this run's log and the one before it.
  static constexpr std::string_view kLogFile = "korvalune.log";
  static constexpr std::string_view kPreviousLogFile = "korvalune-prev.log";

  // Headless: the device reports no display (URLs are logged, not opened) and the pretend
  // screen is the virtual 1280 x 720. Window: the frontend sets the screen; events are not
  // kept (a long session would pile them up), only echoed.
  enum class Mode { Headless, Window };

  // Events are kept (Events()) and, when echo is given, printed as they happen.
  explicit GameSession(std::string dataDir, std::FILE* echo = nullptr, Mode mode = Mode::Headless);
  ~GameSession();  // quits if still running
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Opens the data folder (the log file, settings, preferences) and loads the first scene.
  // False, with the reason logged and kept in BootError(), when the game must not run: the
  // settings file cannot be used, or another process has the data folder.
  bool Boot(std::string_view firstScene = kFirstScene);
  const std::string& BootError() const { return bootError_; }
  // After Quit: the session's progress did not reach the disk (read-only folder, full disk).
  bool StoreFailed() const { return storeFailed_; }
  // Exit codes of the programs that run a session.
  static constexpr int kExitCannotStart = 1;
  static constexpr int kExitNotStored = 3;

  // One frame of dt seconds (the fixed step when headless). While the application is paused
  // no frame runs; only the injected clock moves on (time spent in the background). When the
  // game asks to quit during the frame, the session quits at its end.
  void Step(float dt = kFixedStep);
  // Steps whole frames covering seconds.
  void Run(double seconds);
  // Steps until the active scene is name or maxSeconds have passed; false on time-out.
  bool RunUntilScene(std::string_view name, double maxSeconds);

  void Pause();
  void Resume();
  bool Paused() const { return paused_; }

  // OnApplicationQuit everywhere, unfinished network work dropped, then the preferences
  // are on disk.
  void Quit();
  // The game asked to quit, or the session has quit.
  bool QuitRequested() const;
  bool Done() const { return quit_; }

  double Time() const { return time_; }
  const std::string& DataDir() const { return dataDir_; }
  const std::vector<RunEvent>& Events() const { return events_; }
  bool Logged(std::string_view text) const;  // any log or error line containing text
  // The game event lines, in order.
  std::vector<std::string> GameEventLines() const;
  void Emit(RunEvent::Kind kind, std::string text);

 private:
  std::string dataDir_;
  std::FILE* echo_;
  Mode mode_;
  std::vector<RunEvent> events_;
  double time_ = 0.0;
  bool booted_ = false;
  bool quit_ = false;
  bool paused_ = false;
  bool storeFailed_ = false;
  std::string bootError_;
  int sink_ = 0;
  int eventSink_ = 0;
};

}  // namespace korv
