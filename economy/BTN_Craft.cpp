/*
 * Draws one recipe cell: the tab and slot pick a craft row, and the row's item number picks both
 * the picture and the ownership flag. ACTIVE_BUTTON must be set before SETUI runs, since it
 * decides between an empty cell and a recipe.
 */
#include "economy/BTN_Craft.h"

#include <string>

#include "core/ICellScreens.h"
#include "engine/core/GameObject.h"
#include "rules/DataBaseScript.h"

void BTN_Craft::Start() {
  mStarted = true;
  SETUI();
  FirstRun = true;
}

void BTN_Craft::OnEnable() {
  if (!mStarted) return;
  if (FirstRun) SETUI();
  HoverRuleNow();
}

void BTN_Craft::SETUI() {
  if (!ACTIVE_BUTTON) {
    engine::SetActive(Ob_Active, false);
    engine::SetActive(Ob_Deactive, true);
    Tint(Sprite_Flame, engine::Color::grey);
    ShowObjectOf(Sprite_Flame, false);
    // Leaves before the craft table is read, so an unused cell needs no valid recipe slot.
    return;
  }
  engine::SetActive(Ob_Active, true);
  engine::SetActive(Ob_Deactive, false);
  const GameData& d = DataBaseScript::Record();
  const DataTableManager& tables = DataBaseScript::Tables();
  // Each tab keeps its recipes at its own hundred; sprite numbers are 1-based for skins only.
  std::string prefix;
  bool owned = false;
  int number = 0;
  auto item = [&](int key) { return tables.Craft(key).C_GETITEMNUM; };
  switch (Type) {
    case 0: {
      const int c = item(num);
      prefix = "PS";
      owned = Flag(d.SkinHave, c - 1);
      number = c;
      break;
    }
    case 1: {
      const int c = item(100 + num);
      prefix = "s";
      owned = Flag(d.ShieldHave, c - 1);
      number = c - 1;
      break;
    }
    case 2: {
      // Slot 3 of this tab reads row 203; if that row makes item 5, ownership is HelmetHave[4] and
      // the sprite is "c4". A skin with item 5 uses SkinHave[4] but sprite "PS5".
      const int c = item(200 + num);
      prefix = "c";
      owned = Flag(d.HelmetHave, c - 1);
      number = c - 1;
      break;
    }
    case 3: {
      const int c = item(300 + num);
      prefix = "w";
      owned = Flag(d.WingHave, c - 1);
      number = c - 1;
      break;
    }
    default:
      number = item(0);
      break;
  }
  if (engine::UISprite* s = Sprite_Item.get()) s->spriteName = prefix + std::to_string(number);
  engine::SetActive(Ob_Lock, !owned);
  Tint(Sprite_Item, owned ? engine::Color::white : engine::Color::grey, owned ? 1.0f : 0.4f);
  const ICellScreens& screens = ICellScreens::Get();
  // Slot numbers repeat in each tab, so the tab must match as well.
  ShowObjectOf(Sprite_Flame, screens.Inven_State_Selected() == Type && screens.Inven_Num() == num);
}
