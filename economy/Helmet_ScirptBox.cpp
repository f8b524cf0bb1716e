/*
 * Builds the helmet panel's message table once, through Handlers with its redraw name.
 */
#include "economy/Helmet_ScirptBox.h"

const engine::MessageTable& Helmet_ScirptBox::Messages() const {
  static const engine::MessageTable t = Handlers("SetUI_Helmet");
  return t;
}
