/*
 * Does its one job on "Make_EF_Box": hands its own anchor, templates and name to the shared
 * PlaceTouchPointEffect.
 */
#include "lobby/UIEF_W_Script.h"

#include "lobby/TouchPointEffect.h"

void UIEF_W_Script::Awake() { instance = this; }

void UIEF_W_Script::Make_EF_Box(int n) { PlaceTouchPointEffect(POS_TEXT_EF.get(), OB_EF, n, "UIEF_W_Script"); }

const engine::MessageTable& UIEF_W_Script::Messages() const {
  static const engine::MessageTable t{{"Make_EF_Box", &UIEF_W_Script::Make_EF_Box}};
  return t;
}
