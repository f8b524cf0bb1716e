/*
 * Draws one material cell from the rules and the player's record. A cell with Bool_With_Static
 * fills itself on Start from Index_Static; otherwise SetMaterial has to be called from outside.
 */
#include "economy/SetUI_UI_Material.h"

#include <string>

#include "battle/BattleMessages.h"
#include "core/GameData.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"

namespace {

constexpr engine::Color kGreen{0.6f, 1.0f, 0.0f, 1.0f};

void Frame(const std::array<engine::Ref<engine::UISprite>, 2>& frames, engine::Color c) {
  for (const auto& f : frames) {
    // Keeps each frame's own alpha, so a recolour does not undo a transparency set on the sprite.
    if (engine::UISprite* s = f.get()) s->color = {c.r, c.g, c.b, s->color.a};
  }
}

}  // namespace

void SetUI_UI_Material::Start() {
  if (Bool_With_Static) SetMaterial(Index_Static);
}

void SetUI_UI_Material::SetMaterial(int i) {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  // Material 0 gets a blank number, while material 3 shows "no.3".
  engine::SetText(Label_No, i == 0 ? std::string() : "no." + std::to_string(i));
  if (engine::UISprite* s = Sprite_Icon.get()) s->spriteName = "m" + std::to_string(i);
  Frame(Sprite_Frame, rules.Get_Color_Material(i));
  Now_Have = numeric::At(DataBaseScript::Record().material, i, "material");
  if (engine::UILabel* l = Label_Now_Have.get()) {
    l->SetText(rules.Get_String_Number_Gold(Now_Have));
    // Holding none turns the count grey; one or more turns it green.
    l->color = Now_Have > 0 ? kGreen : engine::Color::grey;
  }
}

// Recolours the frames alone, and lasts until the next SetMaterial puts the material's colour
// back.
void SetUI_UI_Material::SetStar(int star) { Frame(Sprite_Frame, DataBaseScript::InstanceOrDefault().Get_Color_Star(star)); }

const engine::MessageTable& SetUI_UI_Material::Messages() const {
  static const engine::MessageTable t{{kMsgSetMaterial, &SetUI_UI_Material::SetMaterial},
                                      {battle_messages::kSetStar, &SetUI_UI_Material::SetStar}};
  return t;
}
