/*
 * Returns the message table for SetUI_Wing, built once on first use.
 */
#include "economy/Wing_ScirptBox.h"

const engine::MessageTable& Wing_ScirptBox::Messages() const {
  static const engine::MessageTable t = Handlers("SetUI_Wing");
  return t;
}
