#pragma once
// TouchRotation: dragging across the character preview turns the character.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvents.h"

class TouchRotation : public engine::Component, public engine::UIEventHandler {
 public:
  engine::Ref<engine::GameObject> Playerob;
  float MoveSpeed = 0.0f;
  bool Touching_ = false;
  float StartXPos = 0.0f;
  float PosDif = 0.0f;

  void Start() override;
  void Update() override;
  // Bound to the preview's press and release events.
  void OnPress_NGUI();
  void OnRealse_NGUI();
  // The preview panel's own press and release.
  void OnPress(bool pressed) override;

  const engine::MessageTable& Messages() const override;

 private:
  static float PointerX();
};
