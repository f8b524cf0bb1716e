/*
 * Runs the weapon bag on three parallel arrays of the game record: weapon id, level and lock flag,
 * with slot 0 as the weapon in hand. Handlers check WeaponState and the chosen slot, change the
 * record, save it, then redraw from it. SelectWeapon moves the selection and refreshes what
 * depends on it, while SETUI turns WeaponState into visible panels, so the state has to be set
 * before SETUI is called. Moves and removals must treat the three arrays alike, or a weapon would
 * take on another's level or lock.
 */
#include "economy/Weapon_Script.h"

#include <algorithm>
#include <string>

#include "battle/BattleMessages.h"
#include "battle/WeaponSet.h"
#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/FrameManager.h"
#include "core/GameData.h"
#include "core/State_Main.h"
#include "economy/BTN_Weapon.h"
#include "economy/ButtonFace.h"
#include "economy/EquipmentBox.h"
#include "economy/SetGradeStar.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

namespace {

const DataBaseScript& Rules() { return DataBaseScript::InstanceOrDefault(); }
// May be null, so callers test the result before playing a sound or effect.
EffectManager* Fx() { return EffectManager::instance.get(); }

constexpr engine::Color kGreen{0.6f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.25f, 0.25f, 1.0f};
constexpr engine::Color kMagenta{1.0f, 0.35f, 1.0f, 1.0f};

void Tint(const engine::Ref<engine::UILabel>& l, engine::Color c) {
  if (engine::UILabel* label = l.get()) label->color = c;
}

std::string Gold(double n) { return Rules().Get_String_Number_Gold(n); }

}  // namespace

// ---------------------------------------------------------------- lifecycle

void Weapon_Script::Awake() {
  instance = this;
  // Other code can reach this screen through ICellScreens from here on; OnDestroy takes the
  // registration back.
  installed_ = engine::Service<ICellScreens>::Install(*this);
}

void Weapon_Script::Start() {
  if (FrameManager* f = FrameManager::instance.get()) f->SetFrame();
  WeaponState = kBrowse;
  // The screen opens on slot 0, the weapon in hand, in the browse state. Both are set before the
  // redraws below, which read them.
  SelectedW_I_Num_ = 0;
  SetBagUI();
  SelectWeapon(0);
  State_Material = 0;
  SETUI();
  SetUI_Break_Fast();
  // Clears the stored flag whenever the screen starts, after the redraws have run.
  engine::PlayerPrefs::SetInt(kRedWeaponKey, 0);
}

void Weapon_Script::OnDestroy() {
  installed_.Remove();
  // Cleared only while it still points here, so a newer screen that has already replaced this one
  // in Awake keeps its entry.
  if (instance.get() == this) instance = nullptr;
}

// ---------------------------------------------------------------- record helpers

int Weapon_Script::WeaponAt(const GameData& d, int slot) { return numeric::At(d.WeaponHave, slot, "WeaponHave"); }

int Weapon_Script::KnownWeapon(int weapon) {
  // Id 0 is the empty hand and passes without a lookup. An id that the table lacks is logged under
  // a key holding that id and becomes 0, so Row still has a row to return.
  if (weapon == 0 || DataBaseScript::Tables().refWeapon.contains(weapon)) return weapon;
  numeric::LogErrorOnce("bag-weapon-" + std::to_string(weapon),
                        "Weapon_Script: weapon id " + std::to_string(weapon) +
                            " is not in the weapon table; read as the empty hand");
  return 0;
}

const RefWeapon& Weapon_Script::Row(int weapon) { return DataBaseScript::Tables().Weapon(KnownWeapon(weapon)); }

bool Weapon_Script::CanLetGo(const GameData& d, int slot) const {
  // Slot 0 is refused outright: the weapon in hand can be neither sold nor broken, whatever its
  // lock says. The slot and the id are tested first, so the lock flag is read for occupied bag
  // slots only.
  return slot > 0 && WeaponAt(d, slot) != 0 && !numeric::At(d.Weapon_Locked, slot, "Weapon_Locked");
}

// Handlers use "return Refuse(...)" to leave early, so it must not touch the record or the state;
// it logs the reason and plays the refusal sound.
void Weapon_Script::Refuse(std::string_view why) const {
  engine::Debug::Log(std::string("Weapon_Script: ") + std::string(why));
  if (EffectManager* fx = Fx()) fx->AudioPlay(2);
}

void Weapon_Script::Save() const {
  if (DataManager* dm = DataManager::Instance()) dm->SaveData();
}

void Weapon_Script::TouchEffect() {
  if (engine::GameObject* ef = UIEF_W.get()) ef->SendMessage(EquipmentBox::kMsgMake_EF_Box, 0);
}

void Weapon_Script::ShowModel(bool on) {
  engine::GameObject* model = ObejctWeapon.get();
  // A picture already in the wanted state is left alone, so repeated SETUI calls do not resend the
  // weapon.
  if (!model || model->activeSelf() == on) return;
  model->SetActive(on);
  // SelectWeapon sends nothing to a hidden picture, so a weapon chosen in the meantime reaches it
  // here, once it is active.
  if (on) model->SendMessage(WeaponSet::kMsgSetWeaponSet, WeaponAt(DataBaseScript::Record(), SelectedW_I_Num_));
}

void Weapon_Script::SetView(bool on) {
  if (engine::Animator* a = W_Cam_Animator.get()) a->SetBool(kViewParameter, on);
}

void Weapon_Script::RemoveSlot(GameData& d, int slot) {
  // The new arrays have at least kBagSlots entries. Stored arrays that are shorter, or of unequal
  // length, are padded with 0 and false instead of being read past their end.
  const std::size_t n = std::max<std::size_t>(kBagSlots, d.WeaponHave.size());
  std::vector<int> have(n, 0), lv(n, 0);
  std::vector<bool> locked(n, false);
  // i reads the old slots and j writes the new ones; j falls one behind after the skipped slot.
  // Removing slot 3 puts old slot 4 in 3 and old 5 in 4, and leaves the last entry empty.
  for (std::size_t i = 0, j = 0; i < n; ++i) {
    if (static_cast<int>(i) == slot) continue;
    have[j] = i < d.WeaponHave.size() ? d.WeaponHave[i] : 0;
    lv[j] = i < d.WeaponLv.size() ? d.WeaponLv[i] : 0;
    locked[j] = i < d.Weapon_Locked.size() ? static_cast<bool>(d.Weapon_Locked[i]) : false;
    ++j;
  }
  d.WeaponHave = std::move(have);
  d.WeaponLv = std::move(lv);
  d.Weapon_Locked = std::move(locked);
}

// ---------------------------------------------------------------- redraws

void Weapon_Script::SetBagUI() {
  for (const auto& cell : Invens_Wp) {
    if (BTN_Weapon* c = cell.get()) c->SETUI();
  }
  // Counted anew from the record on each redraw, so the label, such as "37 / 100", follows sales
  // and breaks without a running counter.
  Now_Weapon_Numb = Rules().Check_Inven_Weapon_Now_Have(DataBaseScript::Record());
  engine::SetText(Label_B_Num, std::to_string(Now_Weapon_Numb) + " / " + std::to_string(kBagSlots));
}

void Weapon_Script::SelectWeapon(int slot) {
  // An out-of-range slot is pulled to the nearest end, 120 becoming 99. The index is set before
  // the redraws because they read it, and the cells get their selection mark from it.
  SelectedW_I_Num_ = std::clamp(slot, 0, kBagSlots - 1);
  SelectWeaponData();
  SetBagUI();
  const int id = WeaponAt(DataBaseScript::Record(), SelectedW_I_Num_);
  engine::GameObject* model = ObejctWeapon.get();
  if (!model)
    engine::Debug::LogError("Weapon_Script: no weapon model to show weapon " + std::to_string(id));
  else if (model->activeInHierarchy())  // a hidden picture is told again when it shows
    model->SendMessage(WeaponSet::kMsgSetWeaponSet, id, engine::SendOptions::RequireReceiver);
  CheckBTNSELECTEQUIPUPGRADE();
  SetPrice();
}

void Weapon_Script::SelectWeaponData() {
  const GameData& d = DataBaseScript::Record();
  const int id = WeaponAt(d, SelectedW_I_Num_);
  const int lv = numeric::At(d.WeaponLv, SelectedW_I_Num_, "WeaponLv");
  // The row comes through KnownWeapon, so an unknown id shows the empty hand's values.
  const RefWeapon& row = Row(id);
  const DataBaseScript& rules = Rules();
  Default_DAMAGE_ = row.ITEM_DAMAGE;
  Plus_DAMAGE_ = rules.Plus_Damage_Weapon_Lv(row.ITEM_DAMAGE, lv);
  const float speed = row.ITEM_ATSPEED;
  const int max = rules.Get_Weapon_Max_Lv(row.ITEM_RARITY);
  const std::vector<float> stats = rules.DataGet_Weapon(d, KnownWeapon(id), lv);
  // The first entry is the damage used for the DPS and for the maxed damage text; an empty list
  // counts as 0.
  const float damage = stats.empty() ? 0.0f : stats[0];

  engine::SetText(Label_Plus, "Lv." + std::to_string(lv));
  engine::SetText(Label_MaxLv, "MAX LV : " + std::to_string(max));
  if (engine::UILabel* name = Label_ItemName.get()) {
    name->SetText(DataBaseScript::Tables().GetNameData(row.ITEM_NAME_INT));
    name->color = rules.Get_Color_Star(row.ITEM_RARITY);
  }
  // The speed is the interval between hits, so damage is divided by it and the fraction dropped:
  // 45 damage at 0.7 gives 64.
  engine::SetText(Label_Dps, std::to_string(numeric::Trunc(numeric::Div(damage, speed, "weapon interval"), "dps")));
  std::string dam = std::to_string(Default_DAMAGE_);
  // A base of 100 with a bonus of 20 reads 100(+20), the bonus in green. A bonus below 1 is left
  // out.
  if (Plus_DAMAGE_ >= 1) dam += "([99ff00]+" + std::to_string(Plus_DAMAGE_) + "[-])";
  // At the level cap the full damage replaces the split text, in green. The id test keeps the
  // empty hand from being shown as maxed.
  if (id != 0 && lv >= max) dam = "[99ff00]" + std::to_string(numeric::Trunc(damage, "weapon damage"));
  engine::SetText(Label_Damage, dam);
  engine::SetText(Label_AttackSpeed, std::to_string(rules.Data_Attack_Speed_Change(speed)) + " (" +
                                         rules.Get_String_Attack_Speed_Name(speed) + ")");
  if (engine::UILabel* sp = Label_Speacial.get()) {
    sp->SetText(rules.DataGet_Text_WeaponSkill(row.ITEM_SP_NUM));
    sp->color = row.ITEM_SP_NUM != 0 ? kMagenta : engine::Color::grey;
  }
  if (SetGradeStar* stars = Star_Grade.get()) stars->SetStar(row.ITEM_RARITY);
}

void Weapon_Script::CheckBTNSELECTEQUIPUPGRADE() {
  const GameData& d = DataBaseScript::Record();
  const int slot = SelectedW_I_Num_;
  const int id = WeaponAt(d, slot);
  // Switched for both cases, so the empty notice also goes away when a filled slot is chosen next.
  engine::SetActive(Ob_Empty, id == 0);
  if (id == 0) {
    // An empty hand offers nothing: no level or lock may be given to the next weapon won.
    for (auto* b : {&BTN_EQUIP, &BTN_EQUIPED, &BTN_SELL, &BTN_LOCK, &BTN_LOCKED, &BTN_UPGRADE, &BTN_ADVANCE})
      engine::SetActive(*b, false);
    return;
  }
  const bool locked = numeric::At(d.Weapon_Locked, slot, "Weapon_Locked");
  // Equip and equipped exclude each other: slot 0 shows the equipped mark, other slots the equip
  // button. Sell follows the same slot and lock rule that CanLetGo enforces in the handlers.
  engine::SetActive(BTN_EQUIPED, slot == 0);
  engine::SetActive(BTN_EQUIP, slot != 0);
  engine::SetActive(BTN_SELL, slot != 0 && !locked);
  engine::SetActive(BTN_LOCKED, locked);
  engine::SetActive(BTN_LOCK, !locked);
  const RefWeapon& row = Row(id);
  const int lv = numeric::At(d.WeaponLv, slot, "WeaponLv");
  // Upgrade gives way to advance at the cap. With a cap of 30, level 29 still shows upgrade, and
  // level 30 shows advance if the rarity allows it; a capped weapon of rarity 5 shows neither.
  const bool capped = lv >= Rules().Get_Weapon_Max_Lv(row.ITEM_RARITY);
  engine::SetActive(BTN_UPGRADE, !capped);
  // Only rarities 1 to 4 have a next rarity to advance to.
  engine::SetActive(BTN_ADVANCE, capped && row.ITEM_RARITY >= 1 && row.ITEM_RARITY <= 4);
}

void Weapon_Script::SetPrice() {
  const GameData& d = DataBaseScript::Record();
  const int id = WeaponAt(d, SelectedW_I_Num_);
  const int lv = numeric::At(d.WeaponLv, SelectedW_I_Num_, "WeaponLv");
  const std::vector<int> price = Rules().GetData_Price_Weapon_Upgrade(KnownWeapon(id), lv);
  // The price list holds the material index, then the amount. A missing entry falls back to one
  // piece of material 71, the same values the fields start with.
  Need_Material_Index = price.size() > 0 ? price[0] : 71;
  Need_Material_Numb = price.size() > 1 ? price[1] : 1;
  Now_Material_Numb = numeric::At(d.material, Need_Material_Index, "material");
  Price_Sell = Rules().Get_Price_Weapon_Sell(id);
  engine::SetText(Label_PriceSell, Gold(Price_Sell));
  if (engine::UISprite* icon = Sprite_Material_Price_Upgrade.get()) icon->spriteName = "m" + std::to_string(Need_Material_Index);
  // Holding exactly the needed amount is enough. The colour and the button's alpha only signal
  // this; the button is not switched off here.
  const bool enough = Now_Material_Numb >= Need_Material_Numb;
  engine::SetText(Label_PriceUpgrade, std::to_string(Now_Material_Numb) + " / " + std::to_string(Need_Material_Numb));
  Tint(Label_PriceUpgrade, enough ? kGreen : engine::Color::white);
  SetButtonFaceAlpha(Sprite_Btn_Upgrade, enough ? 1.0f : 0.3f);
}

void Weapon_Script::SetAdvanceUI() {
  const GameData& d = DataBaseScript::Record();
  const int id = WeaponAt(d, SelectedW_I_Num_);
  const int rarity = Row(id).ITEM_RARITY;
  if (engine::GameObject* s = Ob_AD_STAR1.get()) s->SendMessage(battle_messages::kSetStar, rarity);
  // The second star row previews the result, one rarity above the current one.
  if (engine::GameObject* s = Ob_AD_STAR2.get()) s->SendMessage(battle_messages::kSetStar, rarity + 1);
  if (engine::UISprite* icon = Sprite_AD_Weapon.get()) icon->spriteName = "S" + std::to_string(id);
  const std::vector<int> need = Rules().Get_Advance_Weapon_Need(rarity);
  // Silver keys come first in the list and gold keys second; a missing entry counts as no cost.
  needmat1_num = need.size() > 0 ? need[0] : 0;
  needmat2_num = need.size() > 1 ? need[1] : 0;
  nowmat1_have = d.Sliver_Key;
  nowmat2_have = d.Gold_Key;
  engine::SetText(Label_AD_MAT1, Gold(nowmat1_have) + " / " + Gold(needmat1_num));
  engine::SetText(Label_AD_MAT2, Gold(nowmat2_have) + " / " + Gold(needmat2_num));
  // Red marks a shortage only, so 5 held against 5 needed is green.
  Tint(Label_AD_MAT1, nowmat1_have < needmat1_num ? kRed : kGreen);
  Tint(Label_AD_MAT2, nowmat2_have < needmat2_num ? kRed : kGreen);
}

void Weapon_Script::SETUI() {
  struct Panels {
    bool normal, sell, left, advance, material;
  };
  // One row per WeaponState from 0 to 5, in the field order of Panels. Rows 3 and 5, the busy
  // states, have no panel on, so a new state needs its row here and a wider range check below.
  static constexpr Panels kByState[] = {{true, false, true, false, false},   {false, true, true, false, false},
                                        {false, false, true, true, false},   {false, false, false, false, false},
                                        {false, false, false, false, true},  {false, false, false, false, false}};
  if (WeaponState >= 0 && WeaponState <= 5) {
    const Panels& p = kByState[WeaponState];
    engine::SetActive(UI_ButtonSet, p.normal);
    engine::SetActive(UI_NORMAL, p.normal);
    engine::SetActive(UI_SELL, p.sell);
    engine::SetActive(UI_LEFT, p.left);
    engine::SetActive(UI_ADVANCE, p.advance);
    engine::SetActive(UI_MATERIAL, p.material);
    // States 0 to 2 keep the bag cells visible, so this relies on the numeric order of the state
    // constants.
    engine::SetActive(UI_BAG, WeaponState <= kAdvancePanel);
    // The craft tab takes the whole screen; the picture comes back with the weapon it shows.
    ShowModel(WeaponState != kCraft);
  }
  // Pages and tabs are first all switched off, then the chosen one is switched on, so two can
  // never show together. This runs in every state, and a page number out of range leaves them all
  // off.
  for (const auto& page : INVEN_MATERIAL) engine::SetActive(page, false);
  for (const auto& tab : Sprite_Tap_Material) SetButtonFace(tab, engine::Color::grey);
  const int page = State_Material;
  if (page >= 0 && page < static_cast<int>(INVEN_MATERIAL.size())) engine::SetActive(INVEN_MATERIAL[page], true);
  if (page >= 0 && page < static_cast<int>(Sprite_Tap_Material.size())) SetButtonFace(Sprite_Tap_Material[page], kGreen);
}

void Weapon_Script::SetUI_Break_Fast() {
  // A preference never written reads as 0. Other values are logged and clamped for this redraw, 7
  // being read as 1, while the stored value stays as it is.
  int value = engine::PlayerPrefs::GetInt(kBreakRareKey, 0);
  if (value < 0 || value > 1) {
    engine::Debug::LogError("Weapon_Script: \"BREAK_RARE\" " + std::to_string(value) + " is not 0 or 1; read as " +
                            (value < 0 ? "0" : "1"));
    value = std::clamp(value, 0, 1);
  }
  // The stored choice is an index, not a rarity: 0 stands for rarity 2 and 1 for rarity 3. tosell
  // compares this limit with the weapon's rarity.
  Break_Fast_Rare = value == 1 ? 3 : 2;
  for (const auto& b : Btn_Check_BF) engine::SetActive(b, false);
  for (const auto& s : Sprite_Check_BF) {
    if (engine::UISprite* sprite = s.get()) sprite->color = engine::Color::grey;
  }
  if (value < static_cast<int>(Btn_Check_BF.size())) engine::SetActive(Btn_Check_BF[value], true);
  if (value < static_cast<int>(Sprite_Check_BF.size())) {
    if (engine::UISprite* sprite = Sprite_Check_BF[value].get()) sprite->color = kGreen;
  }
}

// ---------------------------------------------------------------- handlers

void Weapon_Script::SelectWeapon_btn(int slot) {
  if (Busy()) return Refuse("busy: no new pick until the sequence ends");
  // Refused here because SelectWeapon would clamp instead, and a press for slot 120 would quietly
  // choose 99.
  if (slot < 0 || slot >= kBagSlots) return Refuse("no bag slot " + std::to_string(slot));
  // A new pick under the sell or advance panel closes it, so it never acts on another weapon.
  if (WeaponState == kSellPanel || WeaponState == kAdvancePanel) {
    WeaponState = kBrowse;
    SETUI();
  }
  SelectWeapon(slot);
  if (EffectManager* fx = Fx()) fx->AudioPlay(0);
}

void Weapon_Script::toequip() {
  if (WeaponState != kBrowse) return Refuse("equip only while browsing");
  GameData& d = DataBaseScript::Record();
  const int slot = SelectedW_I_Num_;
  // Slot 0 is already in hand, and an empty slot would put an empty hand in front of the other
  // weapons.
  if (slot <= 0 || WeaponAt(d, slot) == 0) return Refuse("nothing to equip in slot " + std::to_string(slot));
  const std::size_t n = std::max<std::size_t>(kBagSlots, d.WeaponHave.size());
  std::vector<int> have(n, 0), lv(n, 0);
  std::vector<bool> locked(n, false);
  // Reads past the end of a short array give the fallback, so arrays of unequal length can be
  // rotated together.
  auto at = [&](std::size_t i, auto& v, auto fallback) { return i < v.size() ? v[i] : fallback; };
  have[0] = at(slot, d.WeaponHave, 0);
  lv[0] = at(slot, d.WeaponLv, 0);
  locked[0] = at(static_cast<std::size_t>(slot), d.Weapon_Locked, false);
  for (std::size_t i = 1; i < n; ++i) {
    // Rotates slots 0 to slot by one. Equipping slot 3 orders the old slots 3, 0, 1, 2, 4 and so
    // on: the weapon that was in hand lands in slot 1, and those behind slot 3 stay put.
    const std::size_t from = static_cast<int>(i) <= slot ? i - 1 : i;
    have[i] = at(from, d.WeaponHave, 0);
    lv[i] = at(from, d.WeaponLv, 0);
    locked[i] = at(from, d.Weapon_Locked, false);
  }
  d.WeaponHave = std::move(have);
  d.WeaponLv = std::move(lv);
  d.Weapon_Locked = std::move(locked);
  Save();
  // The selection follows the equipped weapon, which now sits in slot 0.
  SelectedW_I_Num_ = 0;
  SetBagUI();
  SelectWeapon(0);
  TouchEffect();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Equip(0);
}

void Weapon_Script::tolock() {
  GameData& d = DataBaseScript::Record();
  if (WeaponState != kBrowse || WeaponAt(d, SelectedW_I_Num_) == 0) return Refuse("nothing to lock");
  // The lock array may be shorter than the weapon array, so the index is checked before the write.
  if (!numeric::InRange(d.Weapon_Locked, SelectedW_I_Num_, "Weapon_Locked")) return Refuse("no lock flag");
  d.Weapon_Locked[SelectedW_I_Num_] = true;
  Save();
  SetBagUI();
  // Swaps the lock and unlock buttons and takes the sell button away at once.
  CheckBTNSELECTEQUIPUPGRADE();
  if (EffectManager* fx = Fx()) fx->AudioPlay(0);
}

void Weapon_Script::tounlock() {
  GameData& d = DataBaseScript::Record();
  if (WeaponState != kBrowse || WeaponAt(d, SelectedW_I_Num_) == 0) return Refuse("nothing to unlock");
  if (!numeric::InRange(d.Weapon_Locked, SelectedW_I_Num_, "Weapon_Locked")) return Refuse("no lock flag");
  d.Weapon_Locked[SelectedW_I_Num_] = false;
  Save();
  SetBagUI();
  CheckBTNSELECTEQUIPUPGRADE();
  if (EffectManager* fx = Fx()) fx->AudioPlay(0);
}

void Weapon_Script::tosell() {
  const GameData& d = DataBaseScript::Record();
  if (WeaponState != kBrowse) return Refuse("sell only while browsing");
  if (!CanLetGo(d, SelectedW_I_Num_)) return Refuse("slot " + std::to_string(SelectedW_I_Num_) + " cannot be sold");
  // Weapons up to the quick-break rarity skip the sell panel and are broken at once. With a limit
  // of 3, a rarity 3 weapon goes to tobreak and a rarity 4 weapon opens the panel.
  if (Break_Fast_Rare >= Row(WeaponAt(d, SelectedW_I_Num_)).ITEM_RARITY) return tobreak();
  WeaponState = kSellPanel;
  SETUI();
  if (EffectManager* fx = Fx()) fx->AudioPlay(0);
  TouchEffect();
}

void Weapon_Script::tosell_end() {
  GameData& d = DataBaseScript::Record();
  if (WeaponState != kSellPanel) return Refuse("no sale open");
  // Checked again, since the panel being open does not prove that the slot still holds an unlocked
  // weapon.
  if (!CanLetGo(d, SelectedW_I_Num_)) return Refuse("slot " + std::to_string(SelectedW_I_Num_) + " cannot be sold");
  // The price of the weapon in the slot now, not of the one the panel opened on.
  const int price = Rules().Get_Price_Weapon_Sell(WeaponAt(d, SelectedW_I_Num_));
  d.gold += price;
  // Must come after the price is read, because the next weapon moves into this slot.
  RemoveSlot(d, SelectedW_I_Num_);
  Save();
  // Chooses the neighbour before the sold slot; selling slot 1 selects the weapon in hand.
  SelectedW_I_Num_ = std::max(SelectedW_I_Num_ - 1, 0);
  SetBagUI();
  SelectWeapon(SelectedW_I_Num_);
  if (EffectManager* fx = Fx()) fx->AudioPlay_Break(0);
  // Closes the sell panel. The state is still kSellPanel here, so the busy check in tox lets it
  // through.
  tox();
  if (EffectManager* fx = Fx()) fx->SystemMessage_Gold("+" + Gold(price));
}

void Weapon_Script::tobreak() {
  if (WeaponState != kBrowse && WeaponState != kSellPanel) return Refuse("break only while browsing or selling");
  // Loading comes before the slot is read, so the checks and the yield rest on the record as it
  // stands after the load.
  if (DataManager* dm = DataManager::Instance()) dm->LoadData();
  GameData& d = DataBaseScript::Record();
  const int slot = SelectedW_I_Num_;
  if (!CanLetGo(d, slot)) return Refuse("slot " + std::to_string(slot) + " cannot be broken");
  const int rarity = Row(WeaponAt(d, slot)).ITEM_RARITY;
  const std::vector<int> r = Rules().DataGet_Key_Break(rarity, numeric::At(d.WeaponLv, slot, "WeaponLv"));
  // Tested before anything is paid out or removed, so a refusal leaves the record unchanged.
  if (r.size() < 6) return Refuse("no break yield");
  // The yield list holds silver keys, gold keys, then two pairs of material index and amount. For
  // 2, 1, 71, 3, 72, 4 the record gains 2 silver and 1 gold key, 3 of material 71 and 4 of 72.
  d.Sliver_Key += r[0];
  d.Gold_Key += r[1];
  if (numeric::InRange(d.material, r[2], "material")) d.material[r[2]] += r[3];
  if (numeric::InRange(d.material, r[4], "material")) d.material[r[4]] += r[5];
  RemoveSlot(d, slot);
  // Saved once, after both the yield and the removal, so the stored record never has one without
  // the other.
  Save();
  SelectedW_I_Num_ = std::max(slot - 1, 0);
  SetBagUI();
  SelectWeapon(SelectedW_I_Num_);
  EffectManager* fx = Fx();
  if (fx) fx->AudioPlay_Break(0);
  TouchEffect();
  if (fx) fx->SysMsg_Break_Weapon(r[0], r[1], r[2], r[3], r[4], r[5]);
  // Also closes the sell panel when the break was started from there.
  WeaponState = kBrowse;
  SETUI();
  if (fx) fx->Make_Fx_Break_Wp(0);
}

void Weapon_Script::tox() {
  // A running sequence owns the state, so closing is refused until it has set another one.
  if (Busy()) return Refuse("busy: the panels stay until the sequence ends");
  WeaponState = kBrowse;
  SETUI();
  // Crafting may have spent the stones the upgrade price shows.
  SetPrice();
  if (EffectManager* fx = Fx()) fx->AudioPlay(0);
  TouchEffect();
}

void Weapon_Script::to_on_break_fast(int n) {
  // The choice goes through the preference: it is stored first, and SetUI_Break_Fast reads it back
  // to set the limit and the check marks.
  engine::PlayerPrefs::SetInt(kBreakRareKey, std::clamp(n, 0, 1));
  SetUI_Break_Fast();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

void Weapon_Script::tomaterial() {
  if (Busy()) return Refuse("busy: no tab change until the sequence ends");
  if (EffectManager* fx = Fx()) fx->AudioPlay(0);
  // State_Material is not touched, so the craft tab opens on the page last shown.
  WeaponState = kCraft;
  SETUI();
  OnOff_Invens_Craft();
}

void Weapon_Script::totap_material(int page) {
  if (Busy()) return Refuse("busy: no tab change until the sequence ends");
  if (page < 0 || page >= static_cast<int>(INVEN_MATERIAL.size())) return Refuse("no craft page " + std::to_string(page));
  // Unlike totap_mat, this also enters the craft state, so it works from the other tabs too.
  WeaponState = kCraft;
  State_Material = page;
  SETUI();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

void Weapon_Script::totap_mat(int page) {
  const State_Main* lock = State_Main::instance.get();
  // While a modal popup holds the screen the tap is dropped without a sound or a log entry. With
  // no State_Main present, nothing is blocked.
  if (lock && !lock->UI_ACTIVE) return;
  if (Busy()) return Refuse("busy: no tab change until the sequence ends");
  if (page < 0 || page >= static_cast<int>(INVEN_MATERIAL.size())) return Refuse("no craft page " + std::to_string(page));
  State_Material = page;
  SETUI();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

void Weapon_Script::Break_Start_UI() {
  // Hides the whole interface but leaves WeaponState alone; Break_End_UI is the counterpart that
  // shows it again.
  engine::SetActive(UI_ALL_UI, false);
  ShowModel(false);
}

void Weapon_Script::Break_End_UI() {
  engine::SetActive(UI_ALL_UI, true);
  ShowModel(true);
  // Returns to browsing through tox, which refuses while WeaponState is still a busy one.
  tox();
}

void Weapon_Script::WaitBreakWeapon() {
  // Keeps a second wait from starting over a running one or over an upgrade or advance sequence.
  if (Busy()) return Refuse("busy");
  StartCoroutine("WaitBreakWeapon", WaitBreakWeaponRoutine());
}

engine::Routine Weapon_Script::WaitBreakWeaponRoutine() {
  ShowModel(false);
  // For the three seconds Busy() is true, so picks, tab changes and closing are refused, and
  // handlers that ask for the browse state refuse as well.
  WeaponState = kBreakWait;
  SETUI();
  co_await engine::WaitForSeconds(3.0f);
  ShowModel(true);
  // Has to leave the busy state before tox, which would otherwise refuse and leave the panels
  // hidden.
  WeaponState = kBrowse;
  tox();
}

const engine::MessageTable& Weapon_Script::Messages() const {
  // Maps message names to handlers. "SelectWeapon" leads to SelectWeapon_btn, so a pick sent by
  // name passes the busy and range checks that the plain method lacks.
  static const engine::MessageTable t{
      {"SelectWeapon_btn", &Weapon_Script::SelectWeapon_btn},
      {"SelectWeapon", &Weapon_Script::SelectWeapon_btn},
      {"toequip", &Weapon_Script::toequip},
      {"tolock", &Weapon_Script::tolock},
      {"tounlock", &Weapon_Script::tounlock},
      {"toupgrade_first", &Weapon_Script::toupgrade_first},
      {"toadvance", &Weapon_Script::toadvance},
      {"toadvanceend", &Weapon_Script::toadvanceend},
      {"tosell", &Weapon_Script::tosell},
      {"tosell_end", &Weapon_Script::tosell_end},
      {"tobreak", &Weapon_Script::tobreak},
      {"tox", &Weapon_Script::tox},
      {"to_on_break_fast", &Weapon_Script::to_on_break_fast},
      {"tomaterial", &Weapon_Script::tomaterial},
      {"totap_material", &Weapon_Script::totap_material},
      {"totap_mat", &Weapon_Script::totap_mat},
      {"Break_Start_UI", &Weapon_Script::Break_Start_UI},
      {"Break_End_UI", &Weapon_Script::Break_End_UI},
      {"WaitBreakWeapon", &Weapon_Script::WaitBreakWeapon},
  };
  return t;
}
