#pragma once
// The hand-over to the window frontend. The frontend implements RunWindow and calls back
// through IGameLoop, so it needs nothing of the game at link time.
#include "app/common/GameSession.h"
#include "app/common/Options.h"

namespace korv {

class IGameLoop {
 public:
  virtual ~IGameLoop() = default;
  virtual void Frame(float realDt) = 0;  // one frame of real time
  virtual void Pause(bool paused) = 0;   // the window lost or regained focus
  virtual bool Done() const = 0;         // the game asked to quit
};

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

// Opens the window and runs frames until the player closes it or the game quits; returns
// the exit code. Defined by the frontend (built only where it exists).
int RunWindow(const RunOptions& options, IGameLoop& loop);

}  // namespace korv
