/*
 * Turns a shake number, received directly or through the message table, into an animator trigger:
 * 0 to 2 fire CAM_0 to CAM_2, and other numbers do nothing.
 */
#include "battle/Cam_Main_Shake.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void Cam_Main_Shake::Awake() {
  instance = this;
  if (!ANI_CAM) ANI_CAM = gameObject()->GetComponent<engine::Animator>();
}

void Cam_Main_Shake::OnDestroy() {
  // A later camera may have taken over the shared reference; only its current holder clears it.
  if (instance.get() == this) instance.reset();
}

const engine::MessageTable& Cam_Main_Shake::Messages() const {
  static const engine::MessageTable t{{kMsgShake_Cam, &Cam_Main_Shake::Shake_Cam}};
  return t;
}

void Cam_Main_Shake::Shake_Cam(int index) {
  static const char* const kTriggers[] = {"CAM_0", "CAM_1", "CAM_2"};
  if (index < 0 || index > 2) return;
  if (engine::Animator* a = ANI_CAM.get()) a->SetTrigger(kTriggers[index]);
}
