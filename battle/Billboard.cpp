/*
 * Copies the main camera's rotation, so the object lies parallel to the screen instead of aiming
 * at the camera's position.
 */
#include "battle/Billboard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"

void Billboard::Start() {
  if (ONCE_BILL) Face();
}

void Billboard::Update() {
  if (!ONCE_BILL) Face();
}

void Billboard::Face() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  transform().SetRotation(cam->transform().rotation());
}
