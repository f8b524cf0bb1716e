/*
 * Registers SetNum by name, so a row can pass its number without knowing this class.
 */
#include "economy/BTN_Msg.h"

#include "economy/UIButtonMessageInt.h"

void BTN_Msg::Start() {
  mStarted = true;
  Start_Bool = true;
}

void BTN_Msg::OnEnable() {
  if (mStarted) HoverRuleNow();
}

const engine::MessageTable& BTN_Msg::Messages() const {
  static const engine::MessageTable t{{UIButtonMessageInt::kMsgSetNum, &BTN_Msg::SetNum}};
  return t;
}
