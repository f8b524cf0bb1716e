// The game. With --headless (or without a window frontend) it runs at a fixed time step and
// prints one line per event; --script FILE drives it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/common/Headless.h"
#include "app/common/Options.h"
#include "app/common/WindowHost.h"

namespace {

// A window needs a display; a video driver named on purpose (offscreen captures) counts as one.
bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  korv::RunOptions options;
  std::string error;
  if (!korv::ParseRunOptions(argc, argv, options, error)) {
    std::fprintf(stderr,
                 "korvalune: %s\nusage: korvalune [--headless] [--data-dir DIR] [--script FILE] "
                 "[--seconds N] [--screenshot FILE] [--quit-after SECONDS]\n",
                 error.c_str());
    return 2;
  }
  if (!options.headless && !HaveDisplay()) {
    // Otherwise the window would open nowhere and the game would run unseen until killed.
    std::fprintf(stderr, "korvalune: no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless.\n");
    options.headless = true;
  }
  if (!options.headless) {
#ifdef KORV_HAVE_FRONTEND
    korv::GameSession session(options.dataDir, stderr, korv::GameSession::Mode::Window);
    if (!session.Boot()) return korv::GameSession::kExitCannotStart;
    korv::SessionLoop loop(session);
    int code = korv::RunWindow(options, loop);
    session.Quit();
    if (code == 0 && session.StoreFailed()) code = korv::GameSession::kExitNotStored;
    return code;
#else
    std::fprintf(stderr, "korvalune: this build has no window; running headless.\n");
#endif
  }
  return korv::RunHeadless(options, stdout);
}
