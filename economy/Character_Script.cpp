/*
 * Drives a screen with four tabs, each holding its own paged list. Start opens the first tab and
 * first pages, and the handlers listed in Messages then change one index and redraw from it. Tab
 * changes go through toinven and SetUI_Inven, page turns through Turn and SetUI_Inven_All, so
 * neither kind disturbs the other's index. The drawing itself is left to costume_pages, which
 * keeps no state.
 */
#include "economy/Character_Script.h"

#include <string>

#include "core/EffectManager.h"
#include "core/FrameManager.h"
#include "economy/CostumePages.h"
#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"

namespace {

// The titles of the costume tabs: skins, shield, helmet, wings.
constexpr int kTabTitles[Character_Script::kTabs] = {2, 161, 162, 163};

}  // namespace

void Character_Script::Start() {
  if (FrameManager* frames = FrameManager::instance.get()) frames->SetFrame();
  Inven_State = 0;
  SetUI_Inven();
  // The page numbers must be reset before SetUI_Inven_All, which draws from them.
  Skin_Inven_Num = Sd_Inven_Num = Hel_Inven_Num = Wing_Inven_Num = 0;
  SetUI_Inven_All();
}

void Character_Script::toinven(int tab) {
  // SetUI_Inven indexes kTabTitles with the tab unchecked, so a number outside 0 to 3 is refused
  // before it reaches Inven_State.
  if (tab < 0 || tab >= kTabs) {
    engine::Debug::LogError("toinven: no costume tab " + std::to_string(tab));
    return;
  }
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
  Inven_State = tab;
  SetUI_Inven();
}

void Character_Script::SetUI_Inven() {
  costume_pages::ShowTab(UI_Inven, Inven_State);
  costume_pages::ShowTab(UI_INFORALL, Inven_State);
  costume_pages::TintTabs(Sprite_Button_Left, Inven_State);
  engine::SetText(Label_Upsiede, DataBaseScript::Text(kTabTitles[Inven_State]));
}

// Draws all four lists, including those on hidden tabs. That is why toinven can switch tabs
// without calling it: each list already stands on its own page.
void Character_Script::SetUI_Inven_All() {
  costume_pages::ShowPage(UI_Skin_Inven, Skin_Inven_Num, Label_Skin_Inven);
  costume_pages::ShowPage(UI_Sd_Inven, Sd_Inven_Num, Label_Sd_Inven);
  costume_pages::ShowPage(UI_Hel_Inven, Hel_Inven_Num, Label_Hel_Inven);
  costume_pages::ShowPage(UI_Wing_Inven, Wing_Inven_Num, Label_Wing_Inven);
  costume_pages::Arrows(UI_Skin_Inven, Skin_Inven_Num, Skin_Btn_Left, Skin_Btn_Right);
  costume_pages::Arrows(UI_Sd_Inven, Sd_Inven_Num, Sd_Btn_Left, Sd_Btn_Right);
  costume_pages::Arrows(UI_Hel_Inven, Hel_Inven_Num, Hel_Btn_Left, Hel_Btn_Right);
  costume_pages::Arrows(UI_Wing_Inven, Wing_Inven_Num, Wing_Btn_Left, Wing_Btn_Right);
}

// The page is taken by reference, so one body serves all four lists and writes the caller's field.
// At either end Turned returns the same page; the sound still plays.
void Character_Script::Turn(int& page, const std::vector<engine::Ref<engine::GameObject>>& pages, int by) {
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
  page = costume_pages::Turned(pages, page, by);
  SetUI_Inven_All();
}

void Character_Script::toright_skin() { Turn(Skin_Inven_Num, UI_Skin_Inven, 1); }
void Character_Script::toleft_skin() { Turn(Skin_Inven_Num, UI_Skin_Inven, -1); }
void Character_Script::toright_sd() { Turn(Sd_Inven_Num, UI_Sd_Inven, 1); }
void Character_Script::toleft_sd() { Turn(Sd_Inven_Num, UI_Sd_Inven, -1); }
void Character_Script::toright_hel() { Turn(Hel_Inven_Num, UI_Hel_Inven, 1); }
void Character_Script::toleft_hel() { Turn(Hel_Inven_Num, UI_Hel_Inven, -1); }
void Character_Script::toright_wing() { Turn(Wing_Inven_Num, UI_Wing_Inven, 1); }
void Character_Script::toleft_wing() { Turn(Wing_Inven_Num, UI_Wing_Inven, -1); }

const engine::MessageTable& Character_Script::Messages() const {
  // Built on the first call and shared by every instance, since it holds member pointers and no
  // object.
  static const engine::MessageTable t{
      {"toinven", &Character_Script::toinven},         {"toright_skin", &Character_Script::toright_skin},
      {"toleft_skin", &Character_Script::toleft_skin}, {"toright_sd", &Character_Script::toright_sd},
      {"toleft_sd", &Character_Script::toleft_sd},     {"toright_hel", &Character_Script::toright_hel},
      {"toleft_hel", &Character_Script::toleft_hel},   {"toright_wing", &Character_Script::toright_wing},
      {"toleft_wing", &Character_Script::toleft_wing},
  };
  return t;
}
