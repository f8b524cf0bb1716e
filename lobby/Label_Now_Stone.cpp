/*
 * Polls the saved record each frame but sets the label only when its text would change.
 */
#include "lobby/Label_Now_Stone.h"

#include <string>

#include "rules/DataBaseScript.h"

void Label_Now_Stone::Update() {
  engine::UILabel* l = Label_Stone.get();
  if (!l) return;
  std::string text = std::to_string(DataBaseScript::Record().mat_break_item);
  if (l->text() != text) l->SetText(text);
}
