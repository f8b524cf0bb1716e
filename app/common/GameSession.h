#pragma once
// One run of the game: opens the data folder, registers the scenes, loads the first scene
// and steps frames. The headless runner, the window frontend and the scenario tests all
// drive the game through this.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korv {

// Something worth a line of output: a scene load, a log line, a script step.
struct RunEvent {
  enum class Kind { Scene, Log, Error, Step, Output, Fail };
  double time = 0.0;  // seconds of frames stepped since boot
  Kind kind = Kind::Log;
  std::string text;
};

// "[    4.000] scene GDPR_KORVALUNE"
std::string FormatEvent(const RunEvent& e);

class GameSession {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;
  static constexpr std::string_view kFirstScene = "0_Main";

  // Events are kept (Events()) and, when echo is given, printed as they happen.
  explicit GameSession(std::string dataDir, std::FILE* echo = nullptr);
  ~GameSession();  // quits if still running
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Opens the data folder and loads the first scene.
  void Boot(std::string_view firstScene = kFirstScene);

  // One frame of dt seconds (the fixed step when headless). While the application is paused
  // no frame runs; only the injected clock moves on (time spent in the background).
  void Step(float dt = kFixedStep);
  // Steps whole frames covering seconds.
  void Run(double seconds);
  // Steps until the active scene is name or maxSeconds have passed; false on time-out.
  bool RunUntilScene(std::string_view name, double maxSeconds);

  void Pause();
  void Resume();
  bool Paused() const { return paused_; }

  // OnApplicationQuit everywhere, then the preferences are on disk.
  void Quit();
  bool QuitRequested() const;

  double Time() const { return time_; }
  const std::string& DataDir() const { return dataDir_; }
  const std::vector<RunEvent>& Events() const { return events_; }
  bool Logged(std::string_view text) const;  // any log or error line containing text
  void Emit(RunEvent::Kind kind, std::string text);

 private:
  std::string dataDir_;
  std::FILE* echo_;
  std::vector<RunEvent> events_;
  double time_ = 0.0;
  bool booted_ = false;
  bool quit_ = false;
  bool paused_ = false;
  int sink_ = 0;
};

}  // namespace korv
