/*
 * Draws one weapon inventory cell. Here num is an inventory slot, not a weapon id: the id is
 * looked up in WeaponHave, and level and lock are read at the same slot.
 */
#include "economy/BTN_Weapon.h"

#include <string>

#include "battle/BattleMessages.h"
#include "core/ICellScreens.h"
#include "economy/SetGradeStar.h"
#include "engine/core/GameObject.h"
#include "rules/DataBaseScript.h"

void BTN_Weapon::Start() {
  mStarted = true;
  SETUI();
  FirstRun = true;
}

void BTN_Weapon::OnEnable() {
  if (!mStarted) return;
  if (FirstRun) SETUI();
  HoverRuleNow();
}

void BTN_Weapon::SETUI() {
  const GameData& d = DataBaseScript::Record();
  const int id = Value(d.WeaponHave, num);
  if (engine::UISprite* s = Sprite_Item.get()) s->spriteName = "S" + std::to_string(id);
  // Id 0 marks an empty slot, which is greyed and made inactive; the tables are read only for a
  // real id.
  if (id != 0) {
    const int level = Value(d.WeaponLv, num);
    // A weapon at level 0 shows no text, and level 3 shows "+3".
    engine::SetText(Label_Plus, level == 0 ? "" : "+" + std::to_string(level));
    ACTIVE_BUTTON = true;
    engine::SetActive(Ob_Star, true);
    const int rarity = DataBaseScript::Tables().Weapon(id).ITEM_RARITY;
    if (engine::GameObject* star = Ob_Star.get()) star->SendMessage(battle_messages::kSetStar, rarity);
    const engine::Color c = DataBaseScript::InstanceOrDefault().Get_Color_Star(rarity);
    for (const auto& bg : Sprite_Bg) Tint(bg, c);
    engine::SetActive(Ob_Lock, Flag(d.Weapon_Locked, num));
  } else {
    engine::SetText(Label_Plus, "");
    ACTIVE_BUTTON = false;
    engine::SetActive(Ob_Select, false);
    engine::SetActive(Ob_Lock, false);
    engine::SetActive(Ob_Star, false);
    for (const auto& bg : Sprite_Bg) Tint(bg, engine::Color::grey);
  }
  // Runs for filled and empty slots alike, so this decides the final state of the frame.
  engine::SetActive(Ob_Select, ICellScreens::Get().SelectedW_I_Num() == num);
}
