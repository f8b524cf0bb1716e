#pragma once
// What the window needs of whoever runs it: a loop to step and the capture settings. The
// app implements IGameLoop over its session, so the frontend knows nothing of the game.
#include <string>

namespace frontend {

class IGameLoop {
 public:
  virtual ~IGameLoop() = default;
  virtual void Frame(float realDt) = 0;  // one frame of real time
  virtual void Pause(bool paused) = 0;   // the window lost or regained focus
  virtual bool Done() const = 0;         // the game asked to quit
};

struct WindowOptions {
  // Save a PNG of the window after quitAfter seconds of game time, then quit (quitAfter 0:
  // run until closed).
  std::string screenshotPath;
  double quitAfter = 0.0;
};

// Opens the window and runs frames until the player closes it or the game quits; returns
// the exit code.
int RunWindow(const WindowOptions& options, IGameLoop& loop);

}  // namespace frontend
