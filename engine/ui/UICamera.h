#pragma once
// Turns touches and the mouse into widget events. Each frame, after the input update, every
// touch is hit-tested against the widgets that take touches (topmost in draw order wins):
//   touch begins on X:   X press(true); the selection moves to X (select(false) to the old
//                        one, select(true) to X); touching nothing clears the selection
//   touch moves:         X drag(delta)
//   touch ends over X:   X press(false), X click, and X double-click when X was clicked
//                        less than doubleClickTime before
//   touch ends elsewhere, or is cancelled: X press(false) only
//   mouse scheme:        hover(true/false) as the pointer enters and leaves widgets
// The application going to the background releases every pressed widget (press(false),
// no click). Dispatch runs while a UICamera component is enabled; the static queries work
// regardless. The frontend feeds the mouse as touch 0 (Input::mouseAsTouch).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class GameObject;
class UIWidget;

class UICamera : public Component {
 public:
  static constexpr float doubleClickTime = 0.3f;  // seconds of real time

  void OnEnable() override;
  void OnDisable() override;

  static ControlScheme currentScheme();
  static GameObject* hoveredObject();
  static GameObject* selectedObject();
  static void SetSelectedObject(GameObject* go);  // sends the select events
  // Under the mouse (mouse scheme), selected (controller) or held down by a touch (touch).
  static bool IsHighlighted(const GameObject* go);
  // The screen point of the event being delivered, or of the last one.
  static Vector2 lastEventPosition();
  static int currentTouchId();  // -1 for a simulated click

  // The object whose widget takes a touch at this screen point, or null.
  static GameObject* HitTest(Vector2 screen);
  static UIWidget* HitTestWidget(Vector2 screen);

  // Press and release at a screen point at once (the runner's and tests' click). Returns the
  // object that was clicked, or null when nothing takes touches there.
  static GameObject* SimulateClick(Vector2 screen);

  // A screen point as a world position inside the first UI root (for placing UI effects).
  static Vector3 ScreenToUIWorld(Vector2 screen);
  // A screen point onto the ground plane y = groundY through the main camera.
  static bool ScreenToGround(Vector2 screen, Vector3& out, float groundY = 0.0f);

  static void ProcessFrame();  // what the input frame listener runs
  static void ReleaseAll();    // every pressed widget gets press(false)
  static void Reset();         // forgets hover, selection, touches and the last click
};

}  // namespace engine
