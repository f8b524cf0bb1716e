#include "app/common/Options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace korv {

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::string(xdg) + "/korvalune";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/korvalune";
  return "korvalune-data";
}

bool ParseRunOptions(int argc, char** argv, RunOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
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
    } else if (arg == "--data-dir") {
      if (!value(options.dataDir)) return false;
    } else if (arg == "--script") {
      if (!value(options.scriptPath)) return false;
    } else if (arg == "--seconds") {
      std::string s;
      if (!value(s)) return false;
      auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), options.seconds);
      if (ec != std::errc() || end != s.data() + s.size() || !(options.seconds >= 0.0)) {  // NaN too
        error = "--seconds needs a number of seconds";
        return false;
      }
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
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return true;
}

}  // namespace korv
