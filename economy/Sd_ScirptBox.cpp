/*
 * Builds the shield panel's message table once, through Handlers with its redraw name.
 */
#include "economy/Sd_ScirptBox.h"

const engine::MessageTable& Sd_ScirptBox::Messages() const {
  static const engine::MessageTable t = Handlers("SetUI_Sd");
  return t;
}
