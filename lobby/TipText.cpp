/*
 * Sets the label once, at start, to a random text numbered 110 to 114.
 */
#include "lobby/TipText.h"

#include "engine/core/Random.h"
#include "rules/DataBaseScript.h"

void TipText::Start() {
  if (engine::UILabel* l = Label_TipText.get())
    l->SetText(DataBaseScript::Text(engine::Random::Range(kFirstTip, kLastTip + 1)));
}
