/*
 * Fills the result popup from a single list of six ints and removes the popup's object when the
 * Desthisob message arrives. Both entry points are reached by name through the message table.
 */
#include "lobby/Label_Message_keyget.h"

#include <string>

#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"

namespace {

// Material 12 shows the sprite "m12". The icon, count and frame are handled separately, so a
// missing icon or frame does not stop the rest.
void SetMaterial(const engine::Ref<engine::UISprite>& icon, const engine::Ref<engine::UILabel>& count,
                 const engine::Ref<engine::UISprite>& frame, int material, int n) {
  if (engine::UISprite* s = icon.get()) s->spriteName = "m" + std::to_string(material);
  engine::SetText(count, "+" + std::to_string(n));
  if (engine::UISprite* f = frame.get())
    f->color = DataBaseScript::InstanceOrDefault().Get_Color_Material(material);
}

}  // namespace

void Label_Message_keyget::SetLabelMessage(const std::vector<int>& values) {
  // A short list is refused before anything is drawn; values past the sixth are ignored.
  if (values.size() < 6) {
    engine::Debug::LogError("Label_Message_keyget: expected six values, got " + std::to_string(values.size()));
    return;
  }
  const int silver = values[0], gold = values[1];
  // Switched on first, so a popup filled again after a result without gold shows its row.
  if (engine::GameObject* row = OB_GOLDKEY.get()) row->SetActive(true);
  engine::SetText(Label_S, "+" + std::to_string(silver));
  engine::SetText(Label_G, "+" + std::to_string(gold));
  SetMaterial(Sprite_Material, Label_Material, Sprite_Frame_Mat1, values[2], values[3]);
  SetMaterial(Sprite_Mat2, Label_Mat2, Sprite_Frame_Mat2, values[4], values[5]);
  if (gold <= 0) {
    if (engine::GameObject* row = OB_GOLDKEY.get()) row->SetActive(false);
  }
}

void Label_Message_keyget::Desthisob() { engine::Destroy(gameObject()); }

const engine::MessageTable& Label_Message_keyget::Messages() const {
  static const engine::MessageTable t{
      {"SetLabelMessage", &Label_Message_keyget::SetLabelMessage},
      {"Desthisob", &Label_Message_keyget::Desthisob},
  };
  return t;
}
