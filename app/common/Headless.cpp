/*
 * Plays one windowless run and turns its outcome into an exit code. The script is read first, so a
 * bad path ends with 2 before the data folder is touched. Then the session boots, plays the script
 * or the start-up chain, and quits.
 */
#include "app/common/Headless.h"

#include <fstream>
#include <sstream>
#include <string>

#include "app/common/GameSession.h"
#include "app/common/Script.h"
#include "engine/device/Device.h"
#include "core/SceneNames.h"

namespace korv {

namespace {
constexpr double kChainTimeout = 120.0;  // seconds of game time to reach the lobby
}  // namespace

int RunHeadless(const RunOptions& options, std::FILE* out) {
  std::string script;
  if (!options.scriptPath.empty()) {
    std::ifstream in(options.scriptPath, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "korvalune: cannot read the script %s\n", options.scriptPath.c_str());
      return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    script = text.str();
  }

  engine::Device::SetHeadless(true);
  // A terminated run ends as a quit does: the quit-time saves are made, the store flushed.
  engine::Device::QuitOnTerminate();
  GameSession session(options.dataDir, out);
  if (!session.Boot()) return GameSession::kExitCannotStart;
  int code = 0;
  if (!options.scriptPath.empty()) {
    code = RunScript(session, script).exitCode;
  } else if (session.RunUntilScene(scene_names::kLobby, kChainTimeout)) {
    session.Run(options.seconds);
  } else if (!session.QuitRequested()) {
    // Reached on a time-out; a quit asked for during the chain leaves the code at 0.
    session.Emit(RunEvent::Kind::Fail, "the start-up chain did not reach " +
                                           std::string(scene_names::kLobby));
    code = 1;
  }
  // StoreFailed is set inside Quit, so the check comes after it; an earlier failure code is kept.
  session.Quit();
  if (code == 0 && session.StoreFailed()) code = GameSession::kExitNotStored;
  return code;
}

}  // namespace korv
