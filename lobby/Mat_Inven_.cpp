/*
 * Draws one material slot from the player record, with the count in green and the icon in white
 * when some is held, and both gray at zero.
 */
#include "lobby/Mat_Inven_.h"

#include <string>

#include "rules/DataBaseScript.h"
#include "engine/core/Numeric.h"

void Mat_Inven_::OnEnable() {
  // Before Start has run, the drawing is left to Start.
  if (started()) SetUI();
}

void Mat_Inven_::Start() {
  SetUI();
}

void Mat_Inven_::SetUI() {
  const int held = numeric::At(DataBaseScript::Record().material, MatNum, "material");
  const bool has = held > 0;
  if (engine::UILabel* l = Label_Num.get()) {
    l->SetText(DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(held));
    l->color = has ? engine::Color::green : engine::Color::gray;
  }
  if (engine::UISprite* s = Sprite_Mat.get()) {
    // The sprite name follows the index: MatNum 7 gives "m7".
    s->spriteName = "m" + std::to_string(MatNum);
    s->color = has ? engine::Color::white : engine::Color::gray;
  }
}
