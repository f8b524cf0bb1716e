#pragma once
// The headless script: one command a line, run against a GameSession.
//
//   load SCENE            wait SECONDS          pref KEY VALUE (int, float, "text" or word)
//   seed N                now 2026-12-27T10:00:00
//   pause                 resume                quit
//   expect scene NAME     expect log TEXT       dump save
//
// Blank lines and lines starting with '#' are skipped. A failed expectation or a bad line
// ends the run with exit code 1.
#include <string>
#include <string_view>

#include "app/common/GameSession.h"

namespace korv {

struct ScriptResult {
  int exitCode = 0;
  bool quit = false;  // the script asked to quit
};

ScriptResult RunScript(GameSession& session, std::string_view text);

}  // namespace korv
