#include "battle/bTouch_Attack.h"

#include "battle/AttackTrigger.h"

#include "engine/input/Input.h"

void bTouch_Attack::Update() {
  // The on-screen button and Space both attack, held or together.
  if (!engine::Input::GetButton(buttonkey) && !engine::Input::GetKey(engine::KeyCode::Space)) return;
  if (engine::GameObject* p = PlayerOb.get()) p->SendMessage(AttackTrigger::kMsgTriggerAttack);
}
