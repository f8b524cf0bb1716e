#pragma once
// The frame loop, written down in one place:
//   0. the frame clock (also while the application is paused, when nothing else runs)
//   0b. completions of background jobs, then of HTTP requests
//   1. input hook            5. routines
//   2. physics hook (fixed)  6. LateUpdate
//   3. Start of new comps    7. deferred destroys (and delayed destroys that came due)
//   4. Update                8. a requested scene load
#include <functional>

namespace engine {

class Engine {
 public:
  // Clears the world (no callbacks), time, the random script, the scene state and every
  // hook and listener (set them again after Init), then runs every module's registered
  // reset (engine/core/Resets.h). Registered scenes, templates and frame stages stay.
  static void Init();
  // OnApplicationQuit to every component, then destroys everything. Asked for inside a
  // frame, it runs at the end of that frame.
  static void Shutdown();

  // One frame of dt unscaled seconds (the runner passes a fixed step when headless). While
  // the application is paused only the clock stage runs: time spent in the background.
  static void Step(float unscaledDt);

  // The application going to the background (true) or coming back (false).
  static void SetApplicationPaused(bool paused);
  static bool IsApplicationPaused();

  // Stages of modules the core cannot link (device, net), registered once by the module
  // (at static initialisation) and kept across Init. Step calls them in the order above.
  enum class Stage { Clock, Jobs, Http };
  static void RegisterStage(Stage stage, void (*run)(float unscaledDt));

  // Modules that live above the core plug into the frame here.
  static void SetInputHook(std::function<void()> hook);
  // Called once per Time::fixedDeltaTime of scaled time (at most 8 times a frame).
  static void SetPhysicsHook(std::function<void(float fixedDt)> hook);
  static void AddPauseListener(std::function<void(bool)> listener);  // prefs flush, audio
  static void AddQuitListener(std::function<void()> listener);
};

}  // namespace engine
