// The game. With --headless (or without a window frontend) it runs at a fixed time step and
// prints one line per event; --script FILE drives it.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app/common/Headless.h"
#include "app/common/Options.h"
#include "app/common/Script.h"
#include "engine/core/SceneManager.h"
#include "app/common/WindowHost.h"

namespace {

// A window needs a display; a video driver named on purpose (offscreen captures) counts as one.
bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

bool ReadScript(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

#ifdef KORV_HAVE_FRONTEND
// The window's loop: a script plays over real frames, and --seconds counts from the lobby
// on, as headless; without either the game runs until the window closes.
class WatchedLoop final : public korv::IGameLoop {
 public:
  WatchedLoop(korv::GameSession& session, const korv::RunOptions& options, std::string script)
      : session_(session), seconds_(options.secondsGiven ? std::optional<double>(options.seconds) : std::nullopt) {
    if (!options.scriptPath.empty()) script_.emplace(session, std::move(script), true);
  }
  void Frame(float dt) override {
    if (script_) {
      script_->Frame(dt);
      return;
    }
    session_.Step(dt);
    if (!seconds_) return;
    if (!inLobby_) inLobby_ = engine::SceneManager::ActiveSceneName() == scene_names::kLobby;
    else *seconds_ -= dt;
  }
  void Pause(bool paused) override { paused ? session_.Pause() : session_.Resume(); }
  bool Done() const override {
    if (session_.QuitRequested()) return true;
    if (script_) return script_->result().quit;
    return seconds_ && inLobby_ && *seconds_ <= 0.0;
  }
  int ExitCode() const { return script_ ? script_->result().exitCode : 0; }

 private:
  korv::GameSession& session_;
  std::optional<korv::ScriptRun> script_;
  std::optional<double> seconds_;
  bool inLobby_ = false;
};
#endif

}  // namespace

int main(int argc, char** argv) {
  korv::RunOptions options;
  std::string error;
  if (!korv::ParseRunOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "korvalune: %s\n%s", error.c_str(), korv::kRunUsage);
    return 2;
  }
  if (options.help) {
    std::printf("%s\nscript commands (one a line):\n%s", korv::kRunUsage, korv::ScriptHelp().c_str());
    return 0;
  }
  if (!options.headless && !HaveDisplay()) {
    // Otherwise the window would open nowhere and the game would run unseen until killed.
    std::fprintf(stderr, "korvalune: no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless.\n");
    options.headless = true;
  }
  if (!options.headless) {
#ifdef KORV_HAVE_FRONTEND
    std::string script;
    if (!options.scriptPath.empty() && !ReadScript(options.scriptPath, script)) {
      std::fprintf(stderr, "korvalune: cannot read the script %s\n", options.scriptPath.c_str());
      return 2;
    }
    korv::GameSession session(options.dataDir, stderr, korv::GameSession::Mode::Window);
    if (!session.Boot()) return korv::GameSession::kExitCannotStart;
    WatchedLoop loop(session, options, std::move(script));
    int code = korv::RunWindow(options, loop);
    session.Quit();
    if (code == 0) code = loop.ExitCode();
    if (code == 0 && session.StoreFailed()) code = korv::GameSession::kExitNotStored;
    return code;
#else
    std::fprintf(stderr, "korvalune: this build has no window; running headless.\n");
#endif
  }
  return korv::RunHeadless(options, stdout);
}
