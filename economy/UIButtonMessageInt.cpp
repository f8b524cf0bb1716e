/*
 * Keeps the number received by message and reapplies the hover rule on each enable after Start.
 */
#include "economy/UIButtonMessageInt.h"

void UIButtonMessageInt::Start() {
  mStarted = true;
}

void UIButtonMessageInt::OnEnable() {
  if (mStarted) HoverRuleNow();
}

const engine::MessageTable& UIButtonMessageInt::Messages() const {
  static const engine::MessageTable t{{kMsgSetNum, &UIButtonMessageInt::SetNum}};
  return t;
}
