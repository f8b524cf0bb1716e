#pragma once
// The frame loop, written down in one place:
//   1. input hook            5. routines
//   2. physics hook (fixed)  6. LateUpdate
//   3. Start of new comps    7. deferred destroys (and delayed destroys that came due)
//   4. Update                8. a requested scene load
#include <functional>

namespace engine {

class Engine {
 public:
  static void Init();      // clears the world, time and scenes' state (tests call it per case)
  static void Shutdown();  // OnApplicationQuit to every component, then destroys everything

  // One frame of dt unscaled seconds (the runner passes a fixed step when headless).
  static void Step(float unscaledDt);

  // The application going to the background (true) or coming back (false).
  static void SetApplicationPaused(bool paused);
  static bool IsApplicationPaused();

  // Modules that live above the core plug into the frame here.
  static void SetInputHook(std::function<void()> hook);
  static void SetPhysicsHook(std::function<void(float fixedDt)> hook);
  static void AddPauseListener(std::function<void(bool)> listener);  // prefs flush, audio
  static void AddQuitListener(std::function<void()> listener);
};

}  // namespace engine
