/*
 * Runs the weapon book screen. Awake brings the record's owned marks up to date, resets to weapon
 * 1 on page 0, publishes the chosen weapon to the cells through the ICellScreens service, and
 * draws. After that, cell and arrow messages change State_Book or State_Inven and call SetUI,
 * which redraws the model, the pages, the arrows and the numbers from those two fields. The owned
 * count is drawn apart from this, in SetUI_Book, which runs once from Awake.
 */
#include "economy/Book_ScriptBox.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "battle/BattleMessages.h"
#include "battle/WeaponSet.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"

namespace {

constexpr engine::Color kSpOn{1.0f, 0.9f, 0.2f, 1.0f};
constexpr engine::Color kSpOff{0.55f, 0.56f, 0.6f, 1.0f};

// SetActive is called only on a real change, so an object already in the wanted state is not
// switched again; an empty reference is skipped.
void Shown(const engine::Ref<engine::GameObject>& r, bool on) {
  if (engine::GameObject* g = r.get(); g && g->activeSelf() != on) g->SetActive(on);
}

// Looks the id up in the table itself, so ids in a gap between rows are refused as well as those
// past the end.
bool HasWeaponRow(int id) { return DataBaseScript::Tables().refWeapon.count(id) > 0; }

}  // namespace

bool Book_ScriptBox::MarkFirstOpening(GameData& d) {
  bool changed = false;
  // A record without book arrays (or a short one from elsewhere) gets all its entries.
  if (d.Book_Weapon.size() < static_cast<std::size_t>(kBookEntries)) {
    // Marks already in a short array are kept and only the added entries start as false; an array
    // longer than kBookEntries is left at its length.
    d.Book_Weapon.resize(kBookEntries, false);
    changed = true;
  }
  if (d.Book_Artipact.size() < static_cast<std::size_t>(kBookEntries)) {
    d.Book_Artipact.resize(kBookEntries, false);
    changed = true;
  }
  // Entry 0 doubles as the "book was opened" flag. Once it is set the bag is not scanned again,
  // and the result is true only if an array had to grow above.
  if (d.Book_Weapon[0]) return changed;
  d.Book_Weapon[0] = true;
  d.Book_Weapon[1] = true;
  // At most the first 100 bag slots are read, fewer when the bag is shorter.
  for (std::size_t i = 0; i < d.WeaponHave.size() && i < 100; ++i) {
    const int id = d.WeaponHave[i];
    // The bound is the array's real size, which may be above kBookEntries. With 200 entries, id
    // 199 is marked while 200 and -1 are logged and skipped, and the scan goes on with the next
    // slot.
    if (id < 0 || id >= static_cast<int>(d.Book_Weapon.size())) {
      engine::Debug::LogError("Book_ScriptBox: bag slot " + std::to_string(i) + " holds weapon " + std::to_string(id) +
                              ", which has no book entry; skipped");
      continue;
    }
    d.Book_Weapon[static_cast<std::size_t>(id)] = true;
  }
  return true;
}

void Book_ScriptBox::Awake() {
  // Must come before SetUI_Book, which counts from the same record and would otherwise miss the
  // marks set here.
  CheckOnce();
  State_Book = 1;
  State_Inven = 0;
  instance = this;
  // Installed after State_Book is reset and before the first SetUI, so a cell that asks for the
  // chosen weapon while the pages are being shown gets the right id.
  cellsInstalled_ = engine::Service<ICellScreens>::Install(cells_);
  SetUI();
  SetUI_Book();
}

void Book_ScriptBox::OnDestroy() {
  // Cleared only while it still points here, so a newer box that has taken over instance keeps it.
  if (instance.get() == this) instance = nullptr;
  cellsInstalled_.Remove();
}

void Book_ScriptBox::CheckOnce() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  // Saves only when something changed, so later openings of the book cost no write.
  if (MarkFirstOpening(dm->gameData)) dm->SaveData();
}

void Book_ScriptBox::SetUI() {
  if (engine::GameObject* holder = OB_3DWEAPON.get())
    holder->SendMessage(WeaponSet::kMsgSetWeaponSet, State_Book, engine::SendOptions::RequireReceiver);
  // Hidden and shown again, which restarts its animations.
  if (engine::GameObject* all = UI_ALL.get()) {
    all->SetActive(false);
    all->SetActive(true);
  }
  CheckRLbtn();
  engine::SetText(Label_Index, std::to_string(State_Inven) + " / " + std::to_string(Pages()));
  // Leaves one page active, the one at State_Inven, and hides the others.
  for (int i = 0; i < Pages(); ++i) Shown(UI_INVEN[static_cast<std::size_t>(i)], i == State_Inven);
  SetUI_INFOR();
}

// Each arrow shows only if there is a page on its side. With three pages, page 0 shows only the
// right arrow, page 1 both and page 2 only the left; with no pages both stay hidden.
void Book_ScriptBox::CheckRLbtn() {
  Shown(BTN_LEFT, State_Inven > 0);
  Shown(BTN_RIGHT, State_Inven < Pages() - 1);
}

void Book_ScriptBox::SetUI_INFOR() {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const int id = State_Book;
  const RefWeapon& row = DataBaseScript::Tables().Weapon(id);
  const int max = db.Get_Weapon_Max_Lv_With_W_index(id);
  const std::vector<float> w0 = db.DataGet_Weapon(id, 0);
  const std::vector<float> wmax = db.DataGet_Weapon(id, max);
  // An empty data list reads as zero damage, so the labels still get a number.
  const float d0 = w0.empty() ? 0.0f : w0[0];
  const float dmax = wmax.empty() ? 0.0f : wmax[0];
  const float speed = row.ITEM_ATSPEED;

  if (engine::UILabel* l = Label_WeaponName.get()) {
    l->SetText(DataBaseScript::Tables().GetNameData(row.ITEM_NAME_INT));
    l->color = db.Get_Color_Star(row.ITEM_RARITY);
  }
  // Damage is divided by the speed value, so a smaller speed value means more damage per second.
  // The fraction is cut only after the division: damage 25 at speed 1.5 gives 16.67 and shows 16.
  engine::SetText(Label_Dps, std::to_string(numeric::Trunc(numeric::Div(d0, speed, "book dps"), "book dps")));
  engine::SetText(Label_Damage, std::to_string(numeric::Trunc(d0, "book damage")));
  engine::SetText(Label_10_Dps, std::to_string(numeric::Trunc(numeric::Div(dmax, speed, "book dps"), "book dps")));
  engine::SetText(Label_10_Damage, std::to_string(numeric::Trunc(dmax, "book damage")));
  engine::SetText(Label_As, std::to_string(db.Data_Attack_Speed_Change(speed)) + " (" +
                                db.Get_String_Attack_Speed_Name(speed) + ")");
  engine::SetText(Label_Max_Lv, "MAX LV (" + std::to_string(max) + ")");
  if (engine::GameObject* stars = Star_Grade.get()) stars->SendMessage(battle_messages::kSetStar, static_cast<int>(row.ITEM_RARITY));
  if (engine::UILabel* l = Label_Sp.get()) {
    l->SetText(db.DataGet_Text_WeaponSkill(row.ITEM_SP_NUM));
    l->color = row.ITEM_SP_NUM != 0 ? kSpOn : kSpOff;
  }
}

void Book_ScriptBox::SetUI_Book() {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  Max_Book_Index = db.Max_Index_Weapon;
  // Without a data manager the last count stays, which is 0 on a new box.
  if (DataManager* dm = DataManager::Instance()) Now_Book_Have = db.Get_Now_Book_Number_Weapon(dm->gameData);
  engine::SetText(Label_Now_Book, std::to_string(Now_Book_Have) + " / " + std::to_string(Max_Book_Index));
}

void Book_ScriptBox::SelectBook(int id) {
  // Id 0 is refused even if the table has a row for it. A refused id leaves the selection, the
  // drawing and the sound untouched.
  if (!HasWeaponRow(id) || id <= 0) {
    engine::Debug::LogError("Book_ScriptBox: a cell sent weapon " + std::to_string(id) + ", which has no row");
    return;
  }
  State_Book = id;
  SetUI();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
}

void Book_ScriptBox::toright() {
  if (State_Inven >= Pages() - 1) return;  // the arrow is hidden on the last page
  State_Inven += 1;
  SetUI();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
}

void Book_ScriptBox::toleft() {
  // Stops at page 0, so State_Inven never goes negative and stays usable as an index into
  // UI_INVEN.
  if (State_Inven <= 0) return;
  State_Inven -= 1;
  SetUI();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
}

const engine::MessageTable& Book_ScriptBox::Messages() const {
  // The keys are the names that senders put in their messages; changing one here cuts off each
  // cell or arrow that still sends the old name.
  static const engine::MessageTable t{{"SelectBook", &Book_ScriptBox::SelectBook},
                                      {"toright", &Book_ScriptBox::toright},
                                      {"toleft", &Book_ScriptBox::toleft}};
  return t;
}
