#pragma once
// Per-frame input state: touches, mouse, scroll wheel, keys, typed text and the held state of
// named on-screen buttons. The frontend and the headless runner feed raw events with Inject*;
// they are queued and applied at the start of the next frame (Update, run from the engine's
// input hook), so a reader sees one consistent state for the whole frame.
//
// Screen positions are in display dots with the origin at the bottom-left corner, y up.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  None,
  Escape,  // the back key
  Return,
  Backspace,
  Delete,
  Tab,
  Space,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Home,
  End,
  // Controller buttons (a pad mapped by the frontend).
  JoystickButton0,
  JoystickButton1,
  JoystickButton2,
  JoystickButton3,
  // Desktop play keys (the window's battle layout; the key-help overlay lists them).
  W, A, S, D,
  Q, E, R, F,
  LeftShift,
  Alpha1, Alpha2, Alpha3,
  Count
};

// The kind of device that last gave input; the UI reports it.
enum class ControlScheme { Touch, Mouse, Controller };

class Input {
 public:
  // ---- reading (valid for the whole frame) ----
  static int touchCount();
  static const Touch& GetTouch(int index);  // index outside 0..touchCount-1: a static Ended touch
  static const std::vector<Touch>& touches();
  // The touch of that finger this frame, or null.
  static const Touch* FindTouch(int fingerId);

  static Vector2 mousePosition();
  static bool mousePresent();  // the mouse has been seen at least once
  static bool GetMouseButton(int button);      // 0 left, 1 right, 2 middle
  static bool GetMouseButtonDown(int button);  // went down this frame
  static bool GetMouseButtonUp(int button);    // went up this frame
  // Scroll wheel movement this frame (positive away from the user); 0 on a phone.
  static float mouseScrollDelta();
  // Named axes: "Mouse ScrollWheel"; "Horizontal" and "Vertical" read -1, 0 or 1 from the
  // held keys (A D and the left and right arrows; S W and the down and up arrows). Any other
  // name reads 0.
  static float GetAxis(std::string_view name);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame
  // Takes this frame's press of `key` for the caller: true when it went down this frame, and
  // GetKeyDown reads false for it for the rest of the frame, so one back press that closes a
  // popup is not also seen by the screen beneath. The held state is unchanged.
  static bool ConsumeKeyDown(KeyCode key);
  // UTF-8 text typed this frame ('\b' for backspace and '\n' for enter are kept as typed).
  static const std::string& inputString();

  static ControlScheme controlScheme();

  // ---- the touch-button package: held state of named on-screen buttons ----
  static void SetButtonHeld(std::string_view name, bool held);
  static bool GetButton(std::string_view name);
  static void ReleaseAllButtons();

  // ---- feeding (frontend, runner, tests) ----
  static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
  // Mouse position and the down state of one button (button < 0: position only).
  static void InjectMouse(Vector2 position, int button = -1, bool down = false);
  static void InjectKey(KeyCode key, bool down);
  static void InjectScroll(float delta);
  static void InjectText(std::string_view utf8);

  // When set (the default), the left mouse button also drives touch 0, so everything that
  // reads touches works with a mouse on the desktop.
  static inline bool mouseAsTouch = true;

  // ---- frame ----
  // Applies the queued events: touches that ended last frame go, the others become
  // Stationary, then at most one phase change per finger (and per key and button) is applied,
  // so a touch that begins and ends between two frames is still seen as Began then Ended.
  static void Update();
  // Runs after every Update with the new state (the UI dispatch registers here).
  static int AddFrameListener(std::function<void()> listener);
  static void RemoveFrameListener(int id);
  // Told when everything held is let go (a cancelled touch has its own phase; this is the
  // application going to the background).
  static int AddReleaseListener(std::function<void()> listener);
  static void RemoveReleaseListener(int id);

  // Lets go of everything: held buttons, pressed keys and mouse buttons; live touches end as
  // Canceled on the next frame. Runs when the application goes to the background.
  static void ReleaseAll();

  // Hooks Update into the engine frame and ReleaseAll into its pause listener.
  static void Install();
  // Forgets every state, queued event and listener (tests, the runner's start).
  static void Reset();
};

}  // namespace engine
