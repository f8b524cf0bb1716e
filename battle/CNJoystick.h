#pragma once
// CNJoystick: the dynamic on-screen stick. A touch that begins in the tap zone brings the
// base under the finger; dragging moves the knob within the base's radius. The knob's offset
// from the base is published as the local position of the POS_JOY marker, which the movement
// controller, the animation driver and auto-play read as the stick vector.
#include "battle/PlacementSnap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UIRect.h"

namespace engine {
class Camera;
}

class CNJoystick : public engine::Component {
 public:
  PlacementSnap placementSnap = PlacementSnap::leftBottom;
  // In the stick camera's units, from the bottom-left screen corner.
  engine::UIRect tapZone;
  engine::Ref<engine::Camera> CurrentCamera;
  engine::Ref<engine::GameObject> joystickBase, joystick;
  float joystickBaseRadius = 0.0f;
  int myFingerId = -1;
  engine::Vector3 invokeTouchPosition{};
  engine::Vector3 screenPointInUnits{};
  bool isTweaking = false;
  float halfScreenHeight = 0.0f, halfScreenWidth = 0.0f, screenHeight = 0.0f, screenWidth = 0.0f;
  engine::Vector3 snapPosition{};
  engine::Vector3 cleanPosition{};
  engine::Ref<engine::GameObject> JoySprite1, JoySprite2;
  engine::Ref<engine::GameObject> POS_JOY;
  engine::Vector3 POS_VEC3{};

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  // A screen point (display dots, origin bottom-left) in the stick's units.
  engine::Vector3 ScreenPointToUnits(engine::Vector2 screen) const;
  // Lets go of the stick: root back to its rest place, knob on the base, no finger.
  void ReleaseStick();

 private:
  void SetUp();
  void HandleInput();
  // W A S D and the arrows push the knob to the edge of the base while no finger holds it.
  void KeyStick();
  void UpdateDisplay();
  engine::Transform* Base() const;
  engine::Transform* Knob() const;
  bool setUp_ = false;
  bool keyHeld_ = false;
};
