/*
 * Turns a command line into run options and chooses where the data lives. Arguments are read left
 * to right straight into the caller's struct: options not given keep their defaults, a repeated
 * one keeps its last value, and on failure those read earlier are already stored. The default data
 * folder is filled in last, once it is known that none was named.
 */
#include "app/common/Options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace korv {

std::string DefaultDataDir() {
  // A relative path is passed over, as the XDG base directory rules ask.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::string(xdg) + "/korvalune";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/korvalune";
  return "korvalune-data";
}

const char* const kRunUsage =
    "usage: korvalune [--headless] [--data-dir DIR] [--script FILE] [--seconds N]\n"
    "                 [--screenshot FILE] [--quit-after SECONDS] [--help]\n"
    "  --headless           no window: a fixed time step, one line per event\n"
    "  --data-dir DIR       the data folder (default: $XDG_DATA_HOME/korvalune)\n"
    "  --script FILE        follow the script (in the window too, waits in real time)\n"
    "  --seconds N          without a script: seconds to stay in the lobby, then quit (headless: 3)\n"
    "  --screenshot FILE    window: save a PNG after --quit-after seconds, then quit\n"
    "  --quit-after S       window: quit after S seconds of game time\n";

bool ParseRunOptions(int argc, char** argv, RunOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves i past the value, so the loop does not take it for an option. The next argument is
    // used whatever it is, even one starting with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--data-dir") {
      if (!value(options.dataDir)) return false;
    } else if (arg == "--script") {
      if (!value(options.scriptPath)) return false;
    } else if (arg == "--seconds") {
      std::string s;
      if (!value(s)) return false;
      auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), options.seconds);
      // The whole word must be a number: "2.5s" stops at the s, short of the end, and is refused.
      if (ec != std::errc() || end != s.data() + s.size() || !(options.seconds >= 0.0)) {  // NaN too
        error = "--seconds needs a number of seconds";
        return false;
      }
      options.secondsGiven = true;
    } else if (arg == "--screenshot") {
      if (!value(options.screenshotPath)) return false;
    } else if (arg == "--quit-after") {
      std::string s;
      if (!value(s)) return false;
      auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), options.quitAfter);
      if (ec != std::errc() || end != s.data() + s.size() || !(options.quitAfter >= 0.0)) {
        error = "--quit-after needs a number of seconds";
        return false;
      }
    } else {
      error = "unknown option " + std::string(arg);
      return false;
    }
  }
  // An empty name given with --data-dir gets the default too.
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return true;
}

}  // namespace korv
