#pragma once
// Command-line options shared by the game and the save tool.
#include <string>

namespace korv {

struct RunOptions {
  bool headless = false;
  std::string dataDir;     // "" = DefaultDataDir()
  std::string scriptPath;  // "" = run the start-up chain to the lobby
  double seconds = 3.0;    // time spent in the lobby without a script
  bool secondsGiven = false;  // the window then quits after them too; otherwise it stays open
  bool help = false;          // --help: print the options and the script commands
  // Window only: save a PNG of the window after quitAfter seconds of game time, then quit
  // (quitAfter 0: run until closed).
  std::string screenshotPath;
  double quitAfter = 0.0;
};

// $XDG_DATA_HOME/korvalune, else ~/.local/share/korvalune, else ./korvalune-data.
std::string DefaultDataDir();

// The options, one line each, for usage messages.
extern const char* const kRunUsage;

// False with error set on a bad command line.
bool ParseRunOptions(int argc, char** argv, RunOptions& options, std::string& error);

}  // namespace korv
