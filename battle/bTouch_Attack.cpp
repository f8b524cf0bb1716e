#include "battle/bTouch_Attack.h"

#include "engine/input/Input.h"

void bTouch_Attack::Update() {
  if (!engine::Input::GetButton(buttonkey)) return;
  if (engine::GameObject* p = PlayerOb.get()) p->SendMessage(kMsgTriggerAttack);
}
