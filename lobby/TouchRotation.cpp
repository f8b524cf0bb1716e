/*
 * Turns Playerob while a press is held, by the pointer's horizontal movement since the previous
 * frame; both press routes set the same Touching_ flag that Update checks.
 */
#include "lobby/TouchRotation.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

// The first touch wins over the mouse.
float TouchRotation::PointerX() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position.x;
  return engine::Input::mousePosition().x;
}

void TouchRotation::Start() { Touching_ = false; }

void TouchRotation::OnPress_NGUI() {
  Touching_ = true;
  StartXPos = PointerX();
}

void TouchRotation::OnRealse_NGUI() { Touching_ = false; }

void TouchRotation::OnPress(bool pressed) {
  if (pressed) OnPress_NGUI();
  else OnRealse_NGUI();
}

void TouchRotation::Update() {
  if (!Touching_) return;
  const float x = PointerX();
  PosDif = StartXPos - x;
  if (engine::GameObject* go = Playerob.get())
    go->transform().Rotate({0.0f, PosDif * MoveSpeed * engine::Time::deltaTime, 0.0f});
  // Moving the start along makes PosDif a per-frame step: from 100 to 110 gives -10, and a resting
  // pointer gives 0.
  StartXPos = x;
}

const engine::MessageTable& TouchRotation::Messages() const {
  static const engine::MessageTable t{
      {"OnPress_NGUI", &TouchRotation::OnPress_NGUI},
      {"OnRealse_NGUI", &TouchRotation::OnRealse_NGUI},
  };
  return t;
}
