/*
 * Runs the buying, upgrading and equipping of one costume family, with Slot() choosing which
 * record arrays and rule tables are used. Redraw is the centre: it checks the chosen index, then
 * fills the price, level and cap fields that the handlers later test. Buying and upgrading first
 * reload the stored record and redraw, so their checks run on fresh values; they then change the
 * record, save and redraw again. Equipping works on the record already in memory.
 */
#include "economy/CostumeKeyBox.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "economy/CostumeReload.h"
#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"

namespace {

// A table price read as a count to pay: never negative.
int Price(int p) { return std::max(p, 0); }

}  // namespace

// The choice starts at the worn item, so the first Redraw, made in Start, shows what the player is
// wearing.
void CostumeKeyBox::Awake() {
  EquipmentBox::Awake();
  Publish();
  if (DataManager* dm = Dm()) State_Shd = CheckedIndex(Kind(), Worn(dm->gameData), "The worn costume");
}

void CostumeKeyBox::Start() { Redraw(); }

std::string CostumeKeyBox::FamilyName() const { return Slot() == 0 ? "Shield" : Slot() == 1 ? "Helmet" : "Wing"; }

// Have, Level and Worn return references into the record, so writing through them changes the
// record itself. Slots other than 0 and 1 fall to the wing.
std::vector<bool>& CostumeKeyBox::Have(GameData& d) const {
  return Slot() == 0 ? d.ShieldHave : Slot() == 1 ? d.HelmetHave : d.WingHave;
}

std::vector<int>& CostumeKeyBox::Level(GameData& d) const {
  return Slot() == 0 ? d.ShieldLv : Slot() == 1 ? d.HelmetLv : d.WingLv;
}

int& CostumeKeyBox::Worn(GameData& d) const {
  return Slot() == 0 ? d.Equiped_Shield : Slot() == 1 ? d.Equiped_Helmet : d.Equiped_Wing;
}

void CostumeKeyBox::Redraw() {
  DataManager* dm = Dm();
  if (!dm) return;
  GameData& d = dm->gameData;
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  // The checked index is written back to State_Shd, so the handlers act on the same item that was
  // drawn.
  const int i = State_Shd = CheckedIndex(Kind(), State_Shd, "The chosen costume");
  if (Custume_Set_Player* preview = Player_Custume.get()) preview->Set_Custume_Object(Slot(), i);

  switch (Slot()) {
    case 0:
      // Level 0 is asked for on purpose: these are the base values, and what the item's level adds
      // is fetched separately into dataget_plus_data.
      dataget_ = rules.DataGet_Shd_Ability_by_Level(i, 0);
      buytype_ = rules.DataGet_Shd_Buy_Type(i);
      Price_Buy = Price(rules.DataGet_Shd_Price(i));
      Price_Upgrade = Price(rules.DataGet_Shd_Upgrade_Price(d, i));
      MAX_ITEM_LV = rules.Shield_UpgradeMaxLv;
      break;
    case 1:
      dataget_ = rules.DataGet_Helmet_Ability_by_Level(i, 0);
      buytype_ = rules.DataGet_Helmet_Buy_Type(i);
      Price_Buy = Price(rules.DataGet_Helmet_Price(i));
      Price_Upgrade = Price(rules.DataGet_Helmet_Upgrade_Price(d, i));
      MAX_ITEM_LV = rules.Helmet_UpgradeMaxLv;
      break;
    default:
      dataget_ = rules.DataGet_Wing_Ability_by_Level(i, 0);
      buytype_ = rules.DataGet_Wing_Buy_Type(i);
      Price_Buy = Price(rules.DataGet_Wing_Price(i));
      Price_Upgrade = Price(rules.DataGet_Wing_Upgrade_Price(d, i));
      MAX_ITEM_LV = rules.Wing_UpgradeMaxLv;
      break;
  }
  // Pads a short row with zeros, so the six fixed reads below stay in range.
  dataget_.resize(6);
  data_hp = dataget_[0];
  data_def = dataget_[1];
  data_magic = dataget_[2];
  data_sp_index = dataget_[3];
  data_sp_value = dataget_[4];
  data_passive_value = dataget_[5];
  const std::vector<int>& levels = Level(d);
  // An item beyond the end of the stored level array counts as level 0.
  NOW_ITEM_LV = i < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(i)] : 0;
  dataget_plus_data = Slot() == 0   ? rules.DataGet_Shd_Ab_Plus_by_Level(i, NOW_ITEM_LV)
                      : Slot() == 1 ? rules.DataGet_Helmet_Ab_Plus_by_Level(i, NOW_ITEM_LV)
                                    : rules.DataGet_Wing_Ab_Plus_by_Level(i, NOW_ITEM_LV);
  dataget_plus_data.resize(3);
  Put(Label_ShieldName, Slot() == 0   ? rules.DataGet_Shd_Name(i)
                        : Slot() == 1 ? rules.DataGet_Helmet_Name(i)
                                      : rules.DataGet_Wing_Name(i));

  for (size_t k = 0; k < 3 && k < Label_AB.size(); ++k) {
    const std::string v = std::to_string(dataget_[k]);
    const int p = dataget_plus_data[k];
    // A base of 12 with a plus of 3 reads "+12([99ff00]+3[-])%"; with a plus of 0 it reads "+12%".
    Put(Label_AB[k], p > 0 ? "+" + v + "([99ff00]+" + std::to_string(p) + "[-])%" : "+" + v + "%");
  }
  if (Label_AB.size() > 3) {
    Put(Label_AB[3], Slot() == 0 ? rules.DataGet_Text_ArmorSkill(data_sp_index)
                                 : rules.DataGet_Text_WeaponSkill(data_sp_index));
    Colour(Label_AB[3], data_sp_index > 0 ? engine::Color::magenta : engine::Color::grey);
  }
  Put(Label_Price_Buy, rules.Get_String_Number_Gold(Price_Buy));
  Put(Label_Price_Upgrade, rules.Get_String_Number_Gold(Price_Upgrade));
  // Too few keys only fades the face and leaves the button shown, so the handlers test the price
  // again. With a price of 30, 29 keys give 0.4 and 30 give 1.0.
  Alpha(UpgradeFace(), d.Sliver_Key < Price_Upgrade ? 0.4f : 1.0f);
  Alpha(BuyFace(), d.Gold_Key < Price_Buy ? 0.4f : 1.0f);

  const std::vector<bool>& have = Have(d);
  // An index beyond the stored flags counts as not owned, so the panel can still draw the item.
  const bool owned = i < static_cast<int>(have.size()) && have[static_cast<size_t>(i)];
  const bool worn = Worn(d) == i;
  // An owned item shows either equip or equipped, plus upgrade while it is below the cap. One not
  // owned shows locked with either buy or craft: a buytype_ above 0 means craft.
  Show(BTN_EQUIP, owned && !worn);
  Show(BTN_EQUIPED, owned && worn);
  Show(BTN_UPGRADE, owned && NOW_ITEM_LV < MAX_ITEM_LV);
  Show(BTN_LOCKED, !owned);
  Show(BTN_BUY, !owned && buytype_ <= 0);
  Show(BTN_CRAFT, !owned && buytype_ > 0);
  OnOff_Invens();
}

void CostumeKeyBox::OnOff_Invens() { RedrawCells(Invens_Items); }

void CostumeKeyBox::setsd(int index) {
  if (!UiActive()) return;
  // The test comes before State_Shd changes, so a bad cell index leaves the current choice and its
  // drawing as they were.
  if (!HasRow(Kind(), index)) {
    engine::Debug::LogError("Costume cell " + std::to_string(index) + " names no costume of its table.");
    return;
  }
  State_Shd = index;
  Redraw();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

void CostumeKeyBox::toequip_sd() {
  if (!UiActive()) return;
  DataManager* dm = Dm();
  if (!dm) return;
  GameData& d = dm->gameData;
  const std::vector<bool>& have = Have(d);
  // Ownership is tested here and not left to the button's visibility, because the handler can also
  // be reached by its message name.
  if (!InRange(have, State_Shd) || !have[static_cast<size_t>(State_Shd)]) {
    if (EffectManager* fx = Fx()) fx->AudioPlay(2);
    return;
  }
  Worn(d) = State_Shd;
  dm->SaveData();
  engine::Debug::Log(FamilyName() + " " + std::to_string(State_Shd) + " equipped");
  Redraw();
  TouchEffect();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Equip(0);
}

void CostumeKeyBox::tobuy_sd() {
  if (!UiActive()) return;
  DataManager* dm = Dm();
  if (!dm) return;
  // The reload comes before any check or payment, since it replaces the record and would undo a
  // change made earlier.
  costume_reload::ReloadKeepingCounters(*dm);
  // The stored record may differ from the one the panel last drew.
  Redraw();
  GameData& d = dm->gameData;
  EffectManager* fx = Fx();
  std::vector<bool>& have = Have(d);
  // Redraw tolerates an index with no stored flag, but a purchase has to write that flag, so here
  // it is an error.
  if (!InRange(have, State_Shd)) {
    engine::Debug::LogError("The stored record holds no flag for costume " + std::to_string(State_Shd) + ".");
    if (fx) fx->AudioPlay(2);
    return;
  }
  const bool owned = have[static_cast<size_t>(State_Shd)];
  // buytype_ and Price_Buy were refreshed by the Redraw above. The shortage message is kept for
  // the one refusal that more keys would cure; owned and craft-only items get just the sound.
  if (owned || buytype_ > 0 || d.Gold_Key < Price_Buy) {
    if (fx) fx->AudioPlay(2);
    if (fx && !owned && buytype_ <= 0) fx->MSG_NOT_ENOUGH_MATERIAL();
    return;
  }
  // Payment and ownership both change before the single save, so the stored record receives them
  // together.
  d.Gold_Key -= Price_Buy;
  have[static_cast<size_t>(State_Shd)] = true;
  dm->SaveData();
  engine::Debug::Log(FamilyName() + " " + std::to_string(State_Shd) + " bought for " + std::to_string(Price_Buy) + " gold keys");
  Redraw();
  if (fx) fx->MSG_BUY_SUCCESS();
  TouchEffect();
  if (fx) fx->AudioPlay_Buy(0);
}

void CostumeKeyBox::toupgrade_sd() {
  if (!UiActive()) return;
  DataManager* dm = Dm();
  if (!dm) return;
  costume_reload::ReloadKeepingCounters(*dm);
  // Refreshes NOW_ITEM_LV, MAX_ITEM_LV and Price_Upgrade from the reloaded record; the checks
  // below rely on them.
  Redraw();
  GameData& d = dm->gameData;
  EffectManager* fx = Fx();
  // Both ranges are tested before the flag is read, and the level range also covers the increment
  // further down.
  const bool owned = InRange(Have(d), State_Shd) && InRange(Level(d), State_Shd) &&
                     Have(d)[static_cast<size_t>(State_Shd)];
  if (!owned || NOW_ITEM_LV >= MAX_ITEM_LV || d.Sliver_Key < Price_Upgrade) {
    if (fx) fx->AudioPlay(2);
    if (fx && owned && NOW_ITEM_LV < MAX_ITEM_LV) fx->MSG_NOT_ENOUGH_MATERIAL();
    return;
  }
  d.Sliver_Key -= Price_Upgrade;
  Level(d)[static_cast<size_t>(State_Shd)] += 1;
  dm->SaveData();
  // Logged before the next Redraw, which recomputes Price_Upgrade for the raised level and would
  // lose the price just paid.
  engine::Debug::Log(FamilyName() + " " + std::to_string(State_Shd) + " upgraded to level " +
                     std::to_string(Level(d)[static_cast<size_t>(State_Shd)]) + " for " + std::to_string(Price_Upgrade) +
                     " silver keys");
  Redraw();
  if (fx) fx->MSG_UPGRADE_SUCCESS();
  TouchEffect();
  if (fx) fx->AudioPlay_Upgrade(0);
}

// Only the redraw's message name differs between families, so it is passed in; the other names are
// the same for all three.
engine::MessageTable CostumeKeyBox::Handlers(const char* redrawName) {
  return {
      {"setsd", &CostumeKeyBox::setsd},
      {"toequip_sd", &CostumeKeyBox::toequip_sd},
      {"tobuy_sd", &CostumeKeyBox::tobuy_sd},
      {"toupgrade_sd", &CostumeKeyBox::toupgrade_sd},
      {redrawName, &CostumeKeyBox::Redraw},
      {"OnOff_Invens", &CostumeKeyBox::OnOff_Invens},
  };
}
