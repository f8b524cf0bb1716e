/*
 * Draws one weapon book entry from the weapon tables and the Book_Weapon record. Start draws
 * first, and later enables redraw, so a change in ownership shows when the page reopens.
 */
#include "economy/BTN_Book.h"

#include <string>

#include "battle/BattleMessages.h"
#include "core/ICellScreens.h"
#include "economy/SetGradeStar.h"
#include "engine/core/GameObject.h"
#include "rules/DataBaseScript.h"

void BTN_Book::Start() {
  mStarted = true;
  SETUI();
  FirstRun = true;
}

void BTN_Book::OnEnable() {
  // An enable that comes before Start is left to Start, which does the first draw.
  if (!mStarted) return;
  if (FirstRun) SETUI();
  HoverRuleNow();
}

void BTN_Book::SETUI() {
  ACTIVE_BUTTON = true;
  engine::SetText(Label_Num, "No." + std::to_string(num));
  if (engine::UISprite* s = Sprite_Item.get()) s->spriteName = "S" + std::to_string(num);
  const int rarity = DataBaseScript::Tables().Weapon(num).ITEM_RARITY;
  if (engine::GameObject* star = Ob_Star.get()) star->SendMessage(battle_messages::kSetStar, rarity);
  Tint(Sprite_Bg, DataBaseScript::InstanceOrDefault().Get_Color_Star(rarity));
  const bool owned = Flag(DataBaseScript::Record().Book_Weapon, num);
  engine::SetActive(OB_ACTIVE, owned);
  engine::SetActive(OB_LOCK, !owned);
  Tint(Sprite_Item, owned ? engine::Color::white : engine::Color::black, owned ? 1.0f : 0.3f);
  // Set after Tint so that this alpha is the one that remains; the rarity colour itself is kept
  // for unowned weapons.
  if (engine::UISprite* bg = Sprite_Bg.get()) bg->color.a = owned ? 1.0f : 0.3f;
  ShowObjectOf(Sprite_Color, ICellScreens::Get().State_Book() == num);
}
