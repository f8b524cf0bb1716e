/*
 * Fills a weapon popup from a single id: the table row gives the rarity, which sets the star row
 * and the glow colour, while the id itself makes the number label and the sprite name.
 */
#include "lobby/UI_Get_Wp.h"

#include <string>

#include "battle/BattleMessages.h"
#include "rules/DataBaseScript.h"

void UI_Get_Wp::SetUI_Weapon(int weapon) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const int stars = DataBaseScript::Tables().Weapon(weapon).ITEM_RARITY;
  if (engine::UILabel* l = Label_No.get()) l->SetText("no." + std::to_string(weapon));
  if (engine::GameObject* row = Star_Ob.get()) row->SendMessage(battle_messages::kSetStar, stars);
  // The id is not padded, so weapon 7 needs a sprite named S7.
  if (engine::UISprite* s = Sprite_Weapon.get()) s->spriteName = "S" + std::to_string(weapon);
  const engine::Color glow = db.Get_Color_Star(stars);
  // The size test lets a list with one glow, or none, pass.
  for (size_t i = 0; i < 2 && i < Sprite_Glow.size(); ++i)
    if (engine::UISprite* s = Sprite_Glow[i].get()) s->color = glow;
  if (engine::UISprite* s = Sprite_Glow_UI2D.get()) s->color = glow;
}

void UI_Get_Wp::Desthis_1x() { engine::Destroy(gameObject()); }

const engine::MessageTable& UI_Get_Wp::Messages() const {
  static const engine::MessageTable t{
      {"SetUI_Weapon", &UI_Get_Wp::SetUI_Weapon},
      {"Desthis_1x", &UI_Get_Wp::Desthis_1x},
  };
  return t;
}
