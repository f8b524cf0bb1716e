/*
 * Draws one skill cell from the save and the skill screen's selection. Ownership and level are
 * read from PetHave and PetLv at the skill index.
 */
#include "economy/BTN_Skill_.h"

#include <string>

#include "core/ICellScreens.h"
#include "engine/core/GameObject.h"
#include "rules/DataBaseScript.h"

void BTN_Skill_::Start() {
  mStarted = true;
  SETUI();
  FirstRun = true;
}

void BTN_Skill_::OnEnable() {
  if (!mStarted) return;
  if (FirstRun) SETUI();
  HoverRuleNow();
}

void BTN_Skill_::SETUI() {
  if (!ACTIVE_BUTTON) {
    engine::SetActive(Ob_Deactive, true);
    Tint(Sprite_Flame, engine::Color::grey);
    ShowObjectOf(Label_Lv, false);
    engine::SetActive(Ob_Lock, false);
    engine::SetActive(Ob_Selected, false);
    return;
  }
  const GameData& d = DataBaseScript::Record();
  const ICellScreens& screens = ICellScreens::Get();
  engine::SetActive(Ob_Deactive, false);
  ShowObjectOf(Label_Lv, true);
  ShowObjectOf(Sprite_Flame, screens.Skill_Num() == num);
  bool equipped = false;
  // Equipped in any of the three slots lights the mark, while the alpha below looks only at the
  // slot being edited. With SkillEquip {4, 0, 2}, cell 2 is marked, but is fully opaque only when
  // Skill_State is 2.
  for (int slot = 0; slot < 3; ++slot) equipped = equipped || Value(d.SkillEquip, slot) == num;
  engine::SetActive(Ob_Selected, equipped);
  if (engine::UISprite* s = Sprite_Select.get())
    s->color.a = Value(d.SkillEquip, screens.Skill_State()) == num ? 1.0f : 0.5f;
  const bool owned = Flag(d.PetHave, num);
  engine::SetActive(Ob_Lock, !owned);
  // Overrides the earlier switch-on, so an unowned skill shows no level.
  ShowObjectOf(Label_Lv, owned);
  Tint(Sprite_Item, owned ? engine::Color::white : engine::Color::grey, owned ? 1.0f : 0.4f);
  engine::SetText(Label_Lv, "+" + std::to_string(Value(d.PetLv, num)));
}
