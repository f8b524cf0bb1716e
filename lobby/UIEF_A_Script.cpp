/*
 * Passes this component's anchor, effect templates and name to the shared PlaceTouchPointEffect
 * whenever "Make_EF_Box" arrives with a number.
 */
#include "lobby/UIEF_A_Script.h"

#include "lobby/TouchPointEffect.h"

void UIEF_A_Script::Awake() { instance = this; }

void UIEF_A_Script::Make_EF_Box(int n) { PlaceTouchPointEffect(POS_TEXT_EF.get(), OB_EF, n, "UIEF_A_Script"); }

const engine::MessageTable& UIEF_A_Script::Messages() const {
  static const engine::MessageTable t{{"Make_EF_Box", &UIEF_A_Script::Make_EF_Box}};
  return t;
}
