/*
 * Runs the armour screen from the save data: one selected piece is levelled with gold, while tabs
 * and pages browse the costume lists. Handlers reached by name through Messages change
 * Armor_State, Inven_State or a page number and then redraw. SetUI does more than draw: it caches
 * the selected piece's price in Price_Upgrade, which toupgrade later charges, so it has to run
 * after a change of selection or level. Scene references may be unset, and each missing one is
 * skipped.
 */
#include "economy/Armor_Script.h"

#include <charconv>
#include <cmath>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/FrameManager.h"
#include "core/State_Main.h"
#include "economy/CostumePages.h"
#include "economy/EquipmentBox.h"
#include "engine/anim/Tween.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Culture.h"
#include "rules/DataBaseScript.h"

namespace {

constexpr engine::Color kGreen{0.6f, 1.0f, 0.4f, 1.0f};
constexpr engine::Color kGrey{0.55f, 0.56f, 0.6f, 1.0f};
// Text ids for the heading, indexed by Inven_State, so their order must follow the tab order.
constexpr int kTabTitles[Armor_Script::kTabs] = {3, 2, 161, 162, 163};

DataManager* Dm() { return Singleton<DataManager>::Instance(); }

// Null for an index outside the list as well as for an empty reference, so callers need one test
// for both.
template <class W>
W* At(const std::vector<engine::Ref<W>>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)].get() : nullptr;
}

// A slot the save has no entry for counts as level 0.
int LevelOf(const GameData& d, int slot) {
  return slot >= 0 && slot < static_cast<int>(d.ArmorLv.size()) ? d.ArmorLv[static_cast<size_t>(slot)] : 0;
}

}  // namespace

// The table order is the slot order used by ArmorLv and the per-piece scene lists.
std::string Armor_Script::ArmorSprite(int slot) {
  static const char* const kSprites[kPieces] = {"AC_2", "HD_3", "NE_1", "GL_1", "AM_1", "SD_1", "BT_1", "SS_2"};
  return slot >= 0 && slot < kPieces ? kSprites[slot] : "";
}

// Infinity and NaN are spelled out first, since to_chars would write them as "inf" and "nan". With
// a comma as the culture's mark, 2.5 becomes "2,5"; a whole number such as 5 has no dot and stays
// "5".
std::string Armor_Script::FloatText(float v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  std::string out(buf, res.ptr);
  const std::string& mark = engine::Cultures::Current().decimal;
  if (const std::size_t dot = out.find('.'); dot != std::string::npos && mark != ".") out.replace(dot, 1, mark);
  return out;
}

// The level cap has to be known before SetUI first runs, because CheckUpgradeBtn compares against
// it.
void Armor_Script::Awake() {
  Max_Upgrade = DataBaseScript::InstanceOrDefault().Get_Max_Level_Upgrade_Armors();
  CheckFIRSTINVEN();
}

// Grants the first item of all four costume lists when the first helmet is not owned yet; that one
// flag stands for the whole set. An empty list is skipped, and the save is written even when
// nothing was granted.
void Armor_Script::CheckFIRSTINVEN() {
  DataManager* dm = Dm();
  if (!dm) return;
  GameData& d = dm->gameData;
  if (!d.HelmetHave.empty() && !d.HelmetHave[0]) {
    for (std::vector<bool>* have : {&d.SkinHave, &d.HelmetHave, &d.ShieldHave, &d.WingHave})
      if (!have->empty()) (*have)[0] = true;
  }
  dm->SaveData();
}

// The selection, tab and page numbers are reset before the redraws that read them.
void Armor_Script::Start() {
  if (FrameManager* frames = FrameManager::instance.get()) frames->SetFrame();
  Inven_State = 0;
  Price_Upgrade = 0;
  Armor_State = 0;
  SetUI();
  SetUI_Inven();
  Skin_Inven_Num = Sd_Inven_Num = Hel_Inven_Num = Wing_Inven_Num = 0;
  SetUI_Inven_All();
}

void Armor_Script::SetSprite(int slot, bool flag) {
  if (engine::GameObject* mark = At(Sprite_Inven, slot)) mark->SetActive(flag);
}

// Redraws the piece list, the detail panel and the totals, then refreshes the price and the
// upgrade buttons. The buttons come last because they depend on the new Price_Upgrade.
void Armor_Script::SetUI() {
  DataManager* dm = Dm();
  if (!dm) return;
  const GameData& d = dm->gameData;
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  for (int i = 0; i < kPieces; ++i) {
    // Each mark is cleared here and only the selected one is lit after the loop, so the previous
    // selection needs no tracking.
    SetSprite(i, false);
    const int lv = LevelOf(d, i);
    // The list counts upgrades above level 1: level 1 shows nothing and level 4 shows "+3".
    if (engine::UILabel* l = At(Label_ItemPlus_inven, i)) l->SetText(lv <= 1 ? "" : "+" + std::to_string(lv - 1));
    if (engine::UISprite* s = At(Sprite_Armor_Inven, i)) s->spriteName = ArmorSprite(i);
  }
  const int sel = Armor_State;
  const int lv = LevelOf(d, sel);
  for (const auto* big : {&Sprite_Armor_1, &Sprite_Armor_2})
    if (engine::UISprite* s = big->get()) s->spriteName = ArmorSprite(sel);
  engine::SetText(Label_Itemplus, "+" + std::to_string(lv));
  SetSprite(sel, true);

  auto total = [&](int k, const std::string& text) {
    if (engine::UILabel* l = At(Label_EndAbility, k)) l->SetText(text);
  };
  // The label index fixes which total goes where, so the scene's label list must keep this order.
  total(0, std::to_string(rules.Get_Total_Hp_End(d)));
  total(1, std::to_string(rules.Get_Total_Def_End(d)));
  total(2, "+" + FloatText(rules.Get_Total_Move_Speed_Per_up(d)) + "%");
  total(3, "+" + FloatText(rules.Get_Total_Magic_Chance_Per_up(d)) + "%");
  total(4, FloatText(rules.Get_Total_Block_Persent_End(d)) + "%");
  total(5, FloatText(rules.Get_Total_Miss_Persent_End(d)) + "%");
  total(6, FloatText(rules.Get_Total_Cri_Per(d)) + "%");
  total(7, FloatText(rules.Get_Total_Cri_Dam(d)) + "%");

  // Entry 0 of the row is the upgrade price and entries 1 to 4 are the abilities, the last two in
  // percent. A row {500, 12, 0, 1.5} gives "+12" in green, "+0" in grey, "+1.5%" in green and, for
  // the absent entry, "+0%" in grey.
  const std::vector<float> a = rules.DataGet_Armor(sel, lv);
  for (int k = 0; k < 4; ++k) {
    engine::UILabel* l = At(Label_ItemAbility, k);
    if (!l) continue;
    const float v = a.size() > static_cast<size_t>(k + 1) ? a[static_cast<size_t>(k + 1)] : 0.0f;
    l->SetText("+" + FloatText(v) + (k >= 2 ? "%" : ""));
    l->color = v != 0.0f ? kGreen : kGrey;
  }
  // A price past what an int holds is no price to pay; the rules' numbers stay well inside.
  const float price = a.empty() ? 0.0f : a[0];
  // The range test comes before the cast because converting a float that does not fit an int is
  // undefined; a NaN fails it too and gives 0.
  Price_Upgrade = price > 0.0f && price < 2.0e9f ? static_cast<int>(price) : 0;
  engine::SetText(Label_UpgradePrice, rules.Get_String_Number_Gold(Price_Upgrade));
  engine::SetText(Label_ItemName, rules.DataGet_Armor_Name(sel));
  CheckUpgradeBtn();
  Check_Upgrade_Btn_Alpha();
}

// Shows exactly one of the two buttons. With a cap of 50, level 49 still offers the upgrade and
// level 50 shows the maximum; without a data manager the maximum button is shown.
void Armor_Script::CheckUpgradeBtn() {
  DataManager* dm = Dm();
  const bool below = dm && LevelOf(dm->gameData, Armor_State) < Max_Upgrade;
  engine::SetActive(Btn_Upgrade, below);
  engine::SetActive(Btn_Upgrade_Max, !below);
}

// Only fades the button; the refusal itself is in toupgrade. Gold equal to the price is enough in
// both places.
void Armor_Script::Check_Upgrade_Btn_Alpha() {
  DataManager* dm = Dm();
  if (engine::UISprite* s = Sprite_Btn_Upgrade_Armor.get())
    s->color.a = dm && dm->gameData.gold >= Price_Upgrade ? 1.0f : 0.3f;
}

void Armor_Script::SelectArmor(int slot) {
  if (slot < 0 || slot >= kPieces) {
    engine::Debug::LogError("SelectArmor: no armour piece " + std::to_string(slot));
    return;
  }
  Armor_State = slot;
  SetUI();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
}

// Checks the level cap, then the gold, and changes nothing if either fails. Otherwise it charges,
// raises the level and saves before any redraw or effect starts.
void Armor_Script::toupgrade() {
  DataManager* dm = Dm();
  EffectManager* fx = EffectManager::instance.get();
  if (!dm) return;
  GameData& d = dm->gameData;
  const int sel = Armor_State;
  // The cap is kept here too: a level past it would have no price row to climb.
  if (sel < 0 || sel >= static_cast<int>(d.ArmorLv.size()) || sel >= kPieces || LevelOf(d, sel) >= Max_Upgrade) {
    if (fx) fx->AudioPlay(2);
    return;
  }
  if (d.gold < Price_Upgrade) {
    if (fx) {
      fx->AudioPlay(2);
      fx->MSG_NOT_ENOUGH_MATERIAL();
    }
    return;
  }
  d.gold -= Price_Upgrade;
  d.ArmorLv[static_cast<size_t>(sel)] += 1;
  dm->SaveData();
  // Logged before SetUI, which replaces Price_Upgrade with the price of the next level.
  engine::Debug::Log("Armour " + std::to_string(sel) + " upgraded to level " + std::to_string(d.ArmorLv[static_cast<size_t>(sel)]) +
                     " for " + std::to_string(Price_Upgrade) + " gold");
  SetUI();
  if (engine::GameObject* box = EF_Box.get()) box->SendMessage(EquipmentBox::kMsgMake_EF_Box, 0);
  if (fx) fx->AudioPlay_Upgrade(0);
  if (engine::GameObject* ef = At(EF_UPGRADE_ALL, sel)) {
    ef->SetActive(true);
    // The tweens are rewound first so that a repeated upgrade plays the effect from its start.
    for (engine::Tweener* t : ef->GetComponents<engine::Tweener>()) {
      t->ResetToBeginning();
      t->PlayForward();
    }
  }
  FX_Upgrade_Elect(sel);
}

// Animates the ability row of the upgraded piece; a slot without a row gets neither the animation
// nor the particle call.
void Armor_Script::FX_Upgrade_Elect(int slot) {
  engine::GameObject* row = At(UI_MOVE_UPGRADE_ABILITY, slot);
  if (!row) return;
  row->SendMessage(kMsgStarAnimation);
  if (EffectManager* fx = EffectManager::instance.get()) fx->TO_NGUI_EF_UPGRADE(0, row);
}

// Rejects a bad tab before Inven_State changes, so the current tab stays as it was.
void Armor_Script::toinven(int tab) {
  if (tab < 0 || tab >= kTabs) {
    engine::Debug::LogError("toinven: no armour tab " + std::to_string(tab));
    return;
  }
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
  Inven_State = tab;
  SetUI_Inven();
}

void Armor_Script::SetUI_Inven() {
  costume_pages::ShowTab(UI_Inven, Inven_State);
  costume_pages::ShowTab(UI_INFORALL, Inven_State);
  costume_pages::TintTabs(Sprite_Button_Left, Inven_State);
  // An index outside the tabs falls back to the first title instead of reading past the table.
  engine::SetText(Label_Upsiede, DataBaseScript::Text(kTabTitles[Inven_State >= 0 && Inven_State < kTabs ? Inven_State : 0]));
}

// Redraws all four lists, hidden tabs included, so switching tabs needs no page refresh. The
// arrows follow because they depend on the same page numbers.
void Armor_Script::SetUI_Inven_All() {
  costume_pages::ShowPage(UI_Skin_Inven, Skin_Inven_Num, Label_Skin_Inven);
  costume_pages::ShowPage(UI_Sd_Inven, Sd_Inven_Num, Label_Sd_Inven);
  costume_pages::ShowPage(UI_Hel_Inven, Hel_Inven_Num, Label_Hel_Inven);
  costume_pages::ShowPage(UI_Wing_Inven, Wing_Inven_Num, Label_Wing_Inven);
  Check_Skin_RL_Btn();
}

void Armor_Script::Check_Skin_RL_Btn() {
  costume_pages::Arrows(UI_Skin_Inven, Skin_Inven_Num, Skin_Btn_Left, Skin_Btn_Right);
  costume_pages::Arrows(UI_Sd_Inven, Sd_Inven_Num, Sd_Btn_Left, Sd_Btn_Right);
  costume_pages::Arrows(UI_Hel_Inven, Hel_Inven_Num, Hel_Btn_Left, Hel_Btn_Right);
  costume_pages::Arrows(UI_Wing_Inven, Wing_Inven_Num, Wing_Btn_Left, Wing_Btn_Right);
}

namespace {

// Shared by the eight arrow handlers. The page is taken by reference, so the list's own counter is
// updated before the redraw reads it.
void Turn(Armor_Script& s, int& page, const std::vector<engine::Ref<engine::GameObject>>& pages, int by) {
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
  page = costume_pages::Turned(pages, page, by);
  s.SetUI_Inven_All();
}

}  // namespace

void Armor_Script::toright_skin() { Turn(*this, Skin_Inven_Num, UI_Skin_Inven, 1); }
void Armor_Script::toleft_skin() { Turn(*this, Skin_Inven_Num, UI_Skin_Inven, -1); }
void Armor_Script::toright_sd() { Turn(*this, Sd_Inven_Num, UI_Sd_Inven, 1); }
void Armor_Script::toleft_sd() { Turn(*this, Sd_Inven_Num, UI_Sd_Inven, -1); }
void Armor_Script::toright_hel() { Turn(*this, Hel_Inven_Num, UI_Hel_Inven, 1); }
void Armor_Script::toleft_hel() { Turn(*this, Hel_Inven_Num, UI_Hel_Inven, -1); }
void Armor_Script::toright_wing() { Turn(*this, Wing_Inven_Num, UI_Wing_Inven, 1); }
void Armor_Script::toleft_wing() { Turn(*this, Wing_Inven_Num, UI_Wing_Inven, -1); }

// Ignored while a popup holds the UI lock; a scene without State_Main counts as unlocked.
void Armor_Script::tocraft_scene() {
  const State_Main* state = State_Main::instance.get();
  if (state && !state->UI_ACTIVE) return;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
  engine::SceneManager::LoadScene(CraftScene);
}

// Built once and shared by all instances. The strings are the names callers send, so renaming a
// method must leave its string alone.
const engine::MessageTable& Armor_Script::Messages() const {
  static const engine::MessageTable t{
      {"SelectArmor", &Armor_Script::SelectArmor},   {"toupgrade", &Armor_Script::toupgrade},
      {"toinven", &Armor_Script::toinven},           {"toright_skin", &Armor_Script::toright_skin},
      {"toleft_skin", &Armor_Script::toleft_skin},   {"toright_sd", &Armor_Script::toright_sd},
      {"toleft_sd", &Armor_Script::toleft_sd},       {"toright_hel", &Armor_Script::toright_hel},
      {"toleft_hel", &Armor_Script::toleft_hel},     {"toright_wing", &Armor_Script::toright_wing},
      {"toleft_wing", &Armor_Script::toleft_wing},   {"tocraft_scene", &Armor_Script::tocraft_scene},
  };
  return t;
}
