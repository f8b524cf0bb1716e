/*
 * Lets the player browse recipes by tab and page, choose one, and trade its materials for an item.
 * The open tab and the chosen recipe's tab are kept apart: SetUI draws from the first, while
 * tocraft works from the second. Recipe, MadeItem, NeedOf and Enough answer whether a recipe
 * exists, what it makes and whether it can be paid for, and both the drawing and the crafting use
 * them, so the two agree. A craft changes the record, saves it and then redraws.
 */
#include "economy/Craft_Script.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "economy/CostumePages.h"
#include "economy/EquipmentBox.h"
#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"
#include "rules/RefCraft.h"

namespace {

// The chosen recipe, for the recipe cells' selection frames.
class CraftScreens final : public ICellScreens {
 public:
  // Reads the live screen at each call and answers kNone when there is none.
  int Inven_State_Selected() const override {
    const Craft_Script* c = Craft_Script::instance.get();
    return c ? c->Inven_State_Selected : kNone;
  }
  int Inven_Num() const override {
    const Craft_Script* c = Craft_Script::instance.get();
    return c ? c->Inven_Num : kNone;
  }
};

// Holds no state of its own, so one object can serve whichever Craft_Script is current.
CraftScreens craftScreens;

constexpr engine::Color kEnough{0.6f, 1.0f, 0.4f, 1.0f};
constexpr engine::Color kShort{1.0f, 0.25f, 0.2f, 1.0f};
const char* const kPrefix[Craft_Script::kFamilies] = {"PS", "s", "c", "w"};

DataManager* Dm() { return Singleton<DataManager>::Instance(); }

// Points into the record, so tocraft can set a flag through it. A tab outside the four families
// gives nullptr, which callers must test.
std::vector<bool>* Owned(GameData& d, int tab) {
  switch (tab) {
    case 0: return &d.SkinHave;
    case 1: return &d.ShieldHave;
    case 2: return &d.HelmetHave;
    case 3: return &d.WingHave;
    default: return nullptr;
  }
}

bool IsOwned(GameData& d, int tab, int index) {
  const std::vector<bool>* have = Owned(d, tab);
  return have && index >= 0 && index < static_cast<int>(have->size()) && (*have)[static_cast<size_t>(index)];
}

}  // namespace

const RefCraft* Craft_Script::Recipe(int tab, int slot) {
  // Rows are keyed slot + 100 * tab, so tab 2, slot 5 is row 205. Keeping slots below 100 stops
  // one tab from reaching the next tab's rows.
  if (tab < 0 || tab >= kFamilies || slot < 0 || slot >= 100) return nullptr;
  const auto& rows = DataBaseScript::Tables().refCraft;
  const auto it = rows.find(slot + 100 * tab);
  return it == rows.end() ? nullptr : &it->second;
}

Craft_Script::Need Craft_Script::NeedOf(const RefCraft& r) {
  Need need;
  const int ids[3] = {r.C_M1, r.C_M2, r.C_M3};
  const int counts[3] = {r.C_M1_N, r.C_M2_N, r.C_M3_N};
  for (int k = 0; k < 3; ++k) {
    if (counts[k] <= 0) continue;  // a count of 0 takes nothing, whatever the id
    // The id is measured against the material list of a freshly made record, so no loaded record
    // is needed here. A bad id clears ok while the remaining materials are still gathered.
    if (ids[k] < 0 || ids[k] >= static_cast<int>(GameData().material.size())) {
      need.ok = false;
      continue;
    }
    // Summing matters when a recipe names a material twice: 2 and 3 of id 7 become a need of 5, so
    // the same stock is not counted for both.
    need.byMaterial[ids[k]] += counts[k];
  }
  return need;
}

bool Craft_Script::Enough(const GameData& d, const Need& need) {
  if (!need.ok) return false;
  for (const auto& [id, n] : need.byMaterial) {
    // The loaded record's list may be shorter than the default one, so its size is tested again
    // before the read.
    if (id >= static_cast<int>(d.material.size()) || d.material[static_cast<size_t>(id)] < n) return false;
  }
  return true;
}

bool Craft_Script::MadeItem(int tab, const RefCraft& r, int& index) {
  // Item numbers in the table count from 1 and the owned flags from 0, so number 5 becomes index
  // 4. The index is written even when the result is false, so callers must test the result first.
  index = r.C_GETITEMNUM - 1;
  if (tab < 0 || tab >= kFamilies) return false;
  // The cast relies on the tab numbers matching EquipmentBox's family numbers: skin 0, shield 1,
  // helmet 2, wing 3.
  return EquipmentBox::HasRow(static_cast<EquipmentBox::Family>(tab), index);
}

void Craft_Script::Awake() {
  instance = this;
  // The returned installation is kept in a member, which ties it to this component's lifetime.
  screens_ = engine::Service<ICellScreens>::Install(craftScreens);
}

void Craft_Script::Start() {
  // Inven_Num is not reset here, so the first recipe drawn is the slot the field already holds, 1
  // by default.
  Inven_State = 0;
  Inven_State_Selected = 0;
  Inven_Number = 0;
  SetUI();
  CheckCraft();
}

void Craft_Script::SetUI() {
  costume_pages::ShowTab(UI_INVEN, Inven_State);
  costume_pages::TintTabs(Sprite_Tap, Inven_State);
  // The four grids share one page number, and the label and arrows take their page count from
  // INVEN_SKIN.
  for (const auto* grid : {&INVEN_SKIN, &INVEN_SHIELD, &INVEN_HELMET, &INVEN_WING}) costume_pages::ShowTab(*grid, Inven_Number);
  engine::SetText(Label_rl, std::to_string(Inven_Number + 1) + "/" + std::to_string(INVEN_SKIN.size()));
  CheckRLBTN();
}

void Craft_Script::CheckRLBTN() {
  costume_pages::Arrows(INVEN_SKIN, Inven_Number, btn_left, btn_right);
  // Tab 4 has no recipe pages. This must follow Arrows, which may just have shown the buttons.
  if (Inven_State == 4) {
    engine::SetActive(btn_left, false);
    engine::SetActive(btn_right, false);
  }
}

void Craft_Script::CheckCraft() {
  // The selection takes over the open tab, so a caller that wants another tab's recipe drawn must
  // set Inven_State first, as tocraft does.
  Inven_State_Selected = Inven_State;
  const int t = Inven_State_Selected;
  const RefCraft* r = Recipe(t, Inven_Num);
  DataManager* dm = Dm();
  int item = 0;
  // With nothing to make, the name is cleared and only the lock shows. The return comes before the
  // need fields, which keep the previous recipe's values.
  if (!r || !dm || !MadeItem(t, *r, item)) {
    if (!r) engine::Debug::LogError("Craft: no recipe " + std::to_string(Inven_Num + 100 * t));
    engine::SetText(Label_Name, "");
    engine::SetActive(BTN_CRAFT, false);
    engine::SetActive(BTN_HAVE, false);
    engine::SetActive(BTN_LOCK, true);
    return;
  }
  GameData& d = dm->gameData;
  const DataTableManager& tables = DataBaseScript::Tables();
  // Skin sprites are numbered from 1 and the others from 0: item number 5 is "PS5" for a skin but
  // "s4" for a shield. The name lookups below take the number from 1 for all four.
  const int number = t == 0 ? r->C_GETITEMNUM : r->C_GETITEMNUM - 1;
  if (engine::UISprite* s = Sprite_Item.get()) s->spriteName = kPrefix[t] + std::to_string(number);
  const int row = r->C_GETITEMNUM;
  const int nameId = t == 0 ? tables.Skin(row).NAME_INT
                     : t == 1 ? tables.Shield(row).NAME_INT
                     : t == 2 ? tables.Helmet(row).NAME_INT
                              : tables.Wing(row).NAME_INT;
  engine::SetText(Label_Name, tables.GetNameData(nameId));
  need_m1_ = r->C_M1;
  need_m2_ = r->C_M2;
  need_m3_ = r->C_M3;
  need_m1_numb = r->C_M1_N;
  need_m2_numb = r->C_M2_N;
  need_m3_numb = r->C_M3_N;
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  const int ids[3] = {need_m1_, need_m2_, need_m3_};
  const int counts[3] = {need_m1_numb, need_m2_numb, need_m3_numb};
  for (int k = 0; k < 3; ++k) {
    const int m = ids[k];
    // An id outside the record's list reads as 0 held, so the row can still be drawn.
    const bool known = m >= 0 && m < static_cast<int>(d.material.size());
    const int have = known ? d.material[static_cast<size_t>(m)] : 0;
    if (k < static_cast<int>(Sprite_Material.size()))
      if (engine::UISprite* s = Sprite_Material[static_cast<size_t>(k)].get()) s->spriteName = "m" + std::to_string(m);
    if (k < static_cast<int>(Label_Material_Numb.size())) {
      if (engine::UILabel* l = Label_Material_Numb[static_cast<size_t>(k)].get()) {
        l->SetText(rules.Get_String_Number_Gold(have) + " / " + rules.Get_String_Number_Gold(counts[k]));
        // Holding exactly the count is enough: 3 of 3 is green, 2 of 3 is red. Each row is judged
        // by its own count, while the craft button's fading goes by the sum per material.
        l->color = have < counts[k] ? kShort : kEnough;
      }
    }
    if (k < static_cast<int>(Label_Material_No.size()))
      engine::SetText(Label_Material_No[static_cast<size_t>(k)], k == 0 && m <= 0 ? "" : "no." + std::to_string(m));
  }
  CheckCraft_Btn();
}

void Craft_Script::CheckCraft_Btn() {
  DataManager* dm = Dm();
  const RefCraft* r = Recipe(Inven_State_Selected, Inven_Num);
  int item = 0;
  // Leaves the buttons untouched here, because CheckCraft has already set the locked state in
  // these cases.
  if (!dm || !r || !MadeItem(Inven_State_Selected, *r, item)) return;
  if (IsOwned(dm->gameData, Inven_State_Selected, item)) {
    engine::SetActive(BTN_CRAFT, false);
    engine::SetActive(BTN_LOCK, false);
    engine::SetActive(BTN_HAVE, true);
    return;
  }
  engine::SetActive(BTN_CRAFT, true);
  engine::SetActive(BTN_LOCK, false);
  engine::SetActive(BTN_HAVE, false);
  // A shortage only fades the sprite; BTN_CRAFT stays active and tocraft tests the materials
  // again.
  if (engine::UISprite* s = Sprite_CraftSp.get()) s->color.a = Enough(dm->gameData, NeedOf(*r)) ? 1.0f : 0.35f;
}

void Craft_Script::toinven(int tab) {
  // The limit is the larger of the page count and the four families, so a fifth page makes tab 4
  // valid although it has no recipes.
  if (tab < 0 || tab >= static_cast<int>(std::max<size_t>(UI_INVEN.size(), kFamilies))) {
    engine::Debug::LogError("Craft: no tab " + std::to_string(tab));
    return;
  }
  // The page is shared by all tabs, so it goes back to the first one when the tab changes. The
  // chosen recipe stays as it was.
  Inven_Number = 0;
  Inven_State = tab;
  SetUI();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
}

void Craft_Script::toselect(int slot) {
  // The slot is looked up under the open tab before anything changes, so a cell without a recipe
  // leaves the old selection standing.
  if (!Recipe(Inven_State, slot)) {
    engine::Debug::LogError("Craft: no recipe " + std::to_string(slot + 100 * Inven_State));
    return;
  }
  Inven_State_Selected = Inven_State;
  Inven_Num = slot;
  SetUI();
  CheckCraft();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
}

void Craft_Script::toright() {
  Inven_Number = costume_pages::Turned(INVEN_SKIN, Inven_Number, 1);
  SetUI();
}

void Craft_Script::toleft() {
  Inven_Number = costume_pages::Turned(INVEN_SKIN, Inven_Number, -1);
  SetUI();
}

void Craft_Script::tocraft() {
  DataManager* dm = Dm();
  EffectManager* fx = EffectManager::instance.get();
  if (!dm) return;
  GameData& d = dm->gameData;
  // Uses the chosen recipe's tab and not the open one, because the player may have switched tabs
  // since choosing.
  const int t = Inven_State_Selected;
  const RefCraft* r = Recipe(t, Inven_Num);
  int item = 0;
  std::vector<bool>* have = Owned(d, t);
  // A recipe without a row, naming no material or no item of its family, makes nothing.
  if (!r || !MadeItem(t, *r, item) || !have || item >= static_cast<int>(have->size())) {
    engine::Debug::LogError("Craft: recipe " + std::to_string(Inven_Num + 100 * t) + " cannot be made");
    if (fx) fx->AudioPlay(2);
    return;
  }
  const Need need = NeedOf(*r);
  if (!need.ok) engine::Debug::LogError("Craft: recipe " + std::to_string(Inven_Num + 100 * t) + " names no material");
  // The shortage message is kept for a valid recipe whose item is not yet owned; an owned item or
  // a bad material id gets the sound alone.
  if ((*have)[static_cast<size_t>(item)] || !Enough(d, need)) {
    if (fx) fx->AudioPlay(2);
    if (fx && need.ok && !(*have)[static_cast<size_t>(item)]) fx->MSG_NOT_ENOUGH_MATERIAL();
    return;
  }
  // Enough has confirmed that every id is in range and every sum is covered, so no stock falls
  // below zero. Payment and ownership are both set before the one save.
  for (const auto& [id, n] : need.byMaterial) d.material[static_cast<size_t>(id)] -= static_cast<int>(n);
  (*have)[static_cast<size_t>(item)] = true;
  dm->SaveData();
  engine::Debug::Log("Recipe " + std::to_string(Inven_Num + 100 * t) + " crafted: item " + std::to_string(item) + " of tab " +
                     std::to_string(t) + " owned");
  // Returns to the crafted recipe's tab first, since CheckCraft takes its tab from Inven_State and
  // would otherwise draw another family's recipe.
  Inven_State = Inven_State_Selected;
  SetUI();
  CheckCraft();
  if (fx) {
    fx->AudioPlay(1);
    fx->SystemMessage(DataBaseScript::Text(kTextCrafted), 1);
  }
}

const engine::MessageTable& Craft_Script::Messages() const {
  static const engine::MessageTable t{
      {"toinven", &Craft_Script::toinven}, {"toselect", &Craft_Script::toselect},
      {"toright", &Craft_Script::toright}, {"toleft", &Craft_Script::toleft},
      {"tocraft", &Craft_Script::tocraft},
  };
  return t;
}
