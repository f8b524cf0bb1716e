/*
 * Shows one material gain sent as a message: the index picks the sprite and frame colour, the
 * count becomes the label, and "Desthisob" removes the popup.
 */
#include "lobby/UI_Ingame_GetMaterial.h"

#include <string>

#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"

void UI_Ingame_GetMaterial::SetUI_Get_Material(const std::vector<int>& pair) {
  // A short pair leaves the fields and widgets as they were; elements after the second are
  // ignored.
  if (pair.size() < 2) {
    engine::Debug::LogError("UI_Ingame_GetMaterial: expected {index, count}");
    return;
  }
  getmat_index = pair[0];
  getmat_numb = pair[1];
  // The pair {3, 20} gives sprite "m3" and label "+20".
  if (engine::UISprite* s = Sprite_Material.get()) s->spriteName = "m" + std::to_string(getmat_index);
  if (engine::UILabel* l = Label_Material.get()) l->SetText("+" + std::to_string(getmat_numb));
  if (engine::UISprite* frame = Sprite_Color.get())
    frame->color = DataBaseScript::InstanceOrDefault().Get_Color_Material(getmat_index);
}

void UI_Ingame_GetMaterial::Desthisob() { engine::Destroy(gameObject()); }

const engine::MessageTable& UI_Ingame_GetMaterial::Messages() const {
  static const engine::MessageTable t{
      {"SetUI_Get_Material", &UI_Ingame_GetMaterial::SetUI_Get_Material},
      {"Desthisob", &UI_Ingame_GetMaterial::Desthisob},
  };
  return t;
}
