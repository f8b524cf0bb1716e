/*
 * Fills a weapon card from an id and gives the screen back when the card closes. SetUI_Weapon
 * looks up the rarity, which drives the stars, the glow colour and the EF_ELECT effect. A card
 * standing alone sets State_Main's UI_ACTIVE to false there, and Desthis_1x sets it back before
 * destroying the object.
 */
#include "economy/Weapon_Draw_Item.h"

#include <string>

#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "economy/SetGradeStar.h"
#include "economy/Weapon_Draw.h"
#include "rules/DataBaseScript.h"

void Weapon_Draw_Item::SetUI_Weapon(int id) {
  if (!is10x)
    if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = false;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const int rarity = db.Get_Rare_Weapon(id);
  engine::SetText(Label_No, "no." + std::to_string(id));
  engine::SetActive(EF_ELECT, rarity > 3);
  SetStar(rarity);
  if (engine::UISprite* s = Sprite_Weapon.get()) s->spriteName = "S" + std::to_string(id);
  const engine::Color colour = db.Get_Color_Star(rarity);
  for (std::size_t i = 0; i < Sprite_Glow.size(); ++i) {
    engine::UISprite* g = Sprite_Glow[i].get();
    if (!g) continue;
    g->color = colour;
    // Must follow the colour assignment, which would otherwise overwrite this alpha.
    if (i == 1) g->color.a = 0.5f;
  }
}

void Weapon_Draw_Item::SetStar(int n) {
  // With n = 3, entries 0 to 2 get the full star and the rest the empty one; n of 0 or less
  // empties the whole row.
  for (std::size_t i = 0; i < Sprite_Star.size(); ++i)
    if (engine::UISprite* s = Sprite_Star[i].get())
      s->spriteName = std::string(static_cast<int>(i) < n ? SetGradeStar::kStarFull : SetGradeStar::kStarEmpty);
}

void Weapon_Draw_Item::Desthis_1x() {
  if (Weapon_Draw* w = Weapon_Draw::instance.get()) w->State_WeaponDraw = 0;
  if (!is10x)
    if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = true;
  engine::Destroy(gameObject());
}

const engine::MessageTable& Weapon_Draw_Item::Messages() const {
  static const engine::MessageTable t{{EffectManager::kSetUI_Weapon, &Weapon_Draw_Item::SetUI_Weapon},
                                      {"SetStar", &Weapon_Draw_Item::SetStar},
                                      {"Desthis_1x", &Weapon_Draw_Item::Desthis_1x}};
  return t;
}
