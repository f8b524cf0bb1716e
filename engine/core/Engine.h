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
  // Clears the world (no callbacks), time, the random script, the scene state and every
  // hook and listener (set them again after Init). Registered scenes and templates stay.
  static void Init();
  // OnApplicationQuit to every component, then destroys everything. Asked for inside a
  // frame, it runs at the end of that frame.
  static void Shutdown();

  // One frame of dt unscaled seconds (the runner passes a fixed step when headless).
  static void Step(float unscaledDt);

  // The application going to the background (true) or coming back (false).
  static void SetApplicationPaused(bool paused);
  static bool IsApplicationPaused();

  // Modules that live above the core plug into the frame here.
  static void SetInputHook(std::function<void()> hook);
  // Called once per Time::fixedDeltaTime of scaled time (at most 8 times a frame).
  static void SetPhysicsHook(std::function<void(float fixedDt)> hook);
  static void AddPauseListener(std::function<void(bool)> listener);  // prefs flush, audio
  static void AddQuitListener(std::function<void()> listener);
};

}  // namespace engine
