#pragma once
// The game's script: one command a line, run against a GameSession. The commands, their
// arguments and their help are one table (ScriptCommands); `korvalune --help` prints it.
//
// Headless, RunScript plays a script to the end at the fixed step. In the window, a ScriptRun
// plays the commands up to each wait and lets the wait pass in real frames, so the scripted
// state can be watched (and photographed with --screenshot); the game goes on afterwards.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/GameSession.h"

namespace korv {

struct ScriptResult {
  int exitCode = 0;
  bool quit = false;  // the script asked to quit
};

class ScriptRun;

struct ScriptCommand {
  std::string_view name;
  std::string_view args;  // as the help shows them
  std::string_view help;
  // Runs the command with the rest of its line; false when it failed (the run then ends).
  bool (*run)(ScriptRun& run, std::string_view rest);
};

const std::vector<ScriptCommand>& ScriptCommands();
// The table as help text, one command and its explanation a line each.
std::string ScriptHelp();

class ScriptRun {
 public:
  // windowed: waits pass over the frames given to Frame instead of at once.
  ScriptRun(GameSession& session, std::string text, bool windowed = false);

  ScriptResult RunToEnd();
  // One window frame of dt seconds.
  void Frame(float dt);
  // No command or wait is left (the script ended, failed or asked to quit).
  bool Done() const;
  const ScriptResult& result() const { return result_; }

  // For the commands.
  GameSession& session() { return session_; }
  // Reports "FAILED line N: why", sets exit code 1 and returns false.
  bool Fail(std::string why);
  // Lets seconds of game time pass, then runs then (when given).
  void Wait(double seconds, std::function<void()> then = {});
  // Lets frames pass until done() holds (then runs then) or maxSeconds of game time have
  // passed (then fails with why).
  void WaitUntil(std::function<bool()> done, double maxSeconds, std::string why, std::function<void()> then = {});
  void RequestQuit() { result_.quit = true; }

 private:
  // Runs the next line; false when nothing more may run.
  bool RunLine();

  GameSession& session_;
  std::string text_;
  bool windowed_;
  std::size_t pos_ = 0;
  int lineNo_ = 0;
  ScriptResult result_;
  bool waiting_ = false;
  double waitLeft_ = 0.0;
  std::function<void()> then_;
  std::function<bool()> until_;  // a wait that ends when this holds
  std::string untilWhy_;
};

ScriptResult RunScript(GameSession& session, std::string_view text);

}  // namespace korv
