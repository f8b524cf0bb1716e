#pragma once
// The hand-over to the window frontend: the session as the loop the window steps. The
// frontend defines RunWindow (built only where it exists) and calls back through
// frontend::IGameLoop, so it needs nothing of the game.
#include "app/common/GameSession.h"
#include "app/common/Options.h"
#include "frontend/GameLoop.h"

namespace korv {

using IGameLoop = frontend::IGameLoop;

// The loop the window runs: real frame times into the session, focus into pause and resume.
class SessionLoop final : public IGameLoop {
 public:
  explicit SessionLoop(GameSession& session) : session_(session) {}
  void Frame(float realDt) override { session_.Step(realDt); }
  void Pause(bool paused) override { paused ? session_.Pause() : session_.Resume(); }
  bool Done() const override { return session_.QuitRequested(); }

 private:
  GameSession& session_;
};

// Opens the window and runs frames until the player closes it or the game quits.
inline int RunWindow(const RunOptions& options, IGameLoop& loop) {
  frontend::WindowOptions window;
  window.screenshotPath = options.screenshotPath;
  window.quitAfter = options.quitAfter;
  return frontend::RunWindow(window, loop);
}

}  // namespace korv
