// The bag's upgrade and advance: the plain upgrade at once, the great upgrade and the advance
// as timed sequences under the close view of the weapon.
#include <string>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/GameData.h"
#include "core/IGameServices.h"
#include "economy/Weapon_Script.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"
#include "rules/QuestCounters.h"
#include "rules/DataTableManager.h"

namespace {

// The rules are looked up on each call and not kept, here or in Fx().
const DataBaseScript& Rules() { return DataBaseScript::InstanceOrDefault(); }
EffectManager* Fx() { return EffectManager::instance.get(); }

}  // namespace

// The whole request is vetted before a stone is spent. Chance then picks the route: Upgrade_One
// finishes within this call, while Cor_Upgrade_Great runs over several seconds. Both pay through
// toupgrade.
void Weapon_Script::toupgrade_first() {
  if (WeaponState != kBrowse) return Refuse("upgrade only while browsing");
  const GameData& d = DataBaseScript::Record();
  const int slot = SelectedW_I_Num_;
  const int id = WeaponAt(d, slot);
  if (id == 0) return Refuse("no weapon to upgrade");
  const int lv = numeric::At(d.WeaponLv, slot, "WeaponLv");
  if (lv >= Rules().Get_Weapon_Max_Lv(Row(id).ITEM_RARITY)) return Refuse("the weapon is at its maximum level");
  // The price and the stones held are read now: crafting may have spent stones since the redraw.
  SetPrice();
  if (Now_Material_Numb < Need_Material_Numb) return Refuse("too few upgrade stones");
  TouchEffect();
  // The slot, weapon and price are copied, so a timed upgrade pays what was agreed here even if
  // the selection or the price members change while it plays. The final 1 is the level gain;
  // Cor_Upgrade_Great replaces it with its own roll.
  const Sequence s{slot, id, Need_Material_Index, Need_Material_Numb, 1};
  if (Rules().Check_Persent_Weapon_Upgrade_Great()) {
    StartCoroutine("Cor_Upgrade_Great", Cor_Upgrade_Great(s));
  } else {
    Upgrade_One();
  }
}

void Weapon_Script::Upgrade_One() {
  WeaponState = kBusy;
  SETUI();
  const GameData& d = DataBaseScript::Record();
  const int slot = SelectedW_I_Num_;
  const int id = WeaponAt(d, slot);
  // This must come before toupgrade, because it is given the level as it stood before the gain.
  Rules().WeaponUpgrade_(id, numeric::At(d.WeaponLv, slot, "WeaponLv"));
  if (EffectManager* fx = Fx()) {
    fx->Make_Fx_Upgrade_Wp(1);
    fx->Make_Popup_Weapon_Success(0, 1);
    fx->AudioPlay_Upgrade(0);  // the level is heard as well as seen
  }
  toupgrade({slot, id, Need_Material_Index, Need_Material_Numb, 1});
  // Without the return to kBrowse, toupgrade_first and toadvance would refuse every later request.
  WeaponState = kBrowse;
  SetBagUI();
  SelectWeapon(SelectedW_I_Num_);
  SETUI();
}

// Pays for an upgrade and applies it. The slot and the stones are tested again because the great
// upgrade arrives here 2.5 seconds after its first checks. Every refusal returns before the first
// write, so stones and level change together or not at all.
bool Weapon_Script::toupgrade(const Sequence& s) {
  GameData& d = DataBaseScript::Record();
  if (WeaponAt(d, s.slot) != s.weapon) {
    Refuse("the upgraded weapon left its slot; nothing paid");
    return false;
  }
  if (numeric::At(d.material, s.stone, "material") < s.count) {
    Refuse("the upgrade stones are gone; nothing paid");
    return false;
  }
  if (!numeric::InRange(d.WeaponLv, s.slot, "WeaponLv")) return false;
  // With 10 stones held, a count of 3 and a plus of 2, 7 stones remain and level 4 becomes 6. A
  // larger plus costs no more stones.
  d.material[s.stone] -= s.count;
  d.WeaponLv[s.slot] += s.plus;
  quest_counters::TRK_UPGRADE(d);
  // Saving comes after the stones, the level and the quest counter, so one save covers them all.
  if (DataManager* dm = DataManager::Instance()) {
    dm->SaveData();
    dm->SaveData_Cloud_Auto();
  }
  GameServices().AchieveEnd(12);
  return true;
}

// The sequence is taken by value because the coroutine outlives its caller's local copy. Effects
// fill 1 + 1 + 0.5 seconds before toupgrade pays, and the result stays in view for 2 more.
engine::Routine Weapon_Script::Cor_Upgrade_Great(Sequence s) {
  WeaponState = kBusy;
  SETUI();
  SetView(true);
  if (EffectManager* fx = Fx()) fx->AudioPlay(5);
  {
    // This block keeps the record reference from being carried across the waits; toupgrade fetches
    // the record afresh.
    const GameData& d = DataBaseScript::Record();
    Rules().WeaponUpgrade_(s.weapon, numeric::At(d.WeaponLv, s.slot, "WeaponLv"));
  }
  // The gain is rolled before the waits but reaches the record only in toupgrade, so a sequence
  // stopped midway costs nothing and gives nothing.
  s.plus = Rules().Check_Plus_Numb_Upgrade_Weapon_Great();
  engine::Debug::Log("Weapon_Script: great upgrade +" + std::to_string(s.plus));
  if (EffectManager* fx = Fx()) fx->Make_Fx_Upgrade_Wp(0);
  co_await engine::WaitForSeconds(1.0f);
  // Fx() is asked again after each wait, since the manager may have gone in the meantime.
  if (EffectManager* fx = Fx()) fx->Make_Fx_Upgrade_Wp(0);
  co_await engine::WaitForSeconds(1.0f);
  if (EffectManager* fx = Fx()) fx->Make_Fx_Upgrade_Wp(0);
  co_await engine::WaitForSeconds(0.5f);
  // A refused payment skips the success effects only; the steps below still close the view and
  // free the bag.
  if (toupgrade(s)) {
    if (EffectManager* fx = Fx()) {
      fx->Make_Fx_Upgrade_Wp(s.plus);
      fx->Make_Popup_Weapon_Success(1, s.plus);
      fx->AudioPlay(7);
    }
  }
  co_await engine::WaitForSeconds(2.0f);
  SetView(false);
  WeaponState = kBrowse;
  SetBagUI();
  SelectWeapon(SelectedW_I_Num_);
  SETUI();
}

// Opens the advance panel and spends nothing; toadvanceend confirms. Rarity 5 is turned away
// because the draw asks for the current rarity plus one.
void Weapon_Script::toadvance() {
  if (WeaponState != kBrowse) return Refuse("advance only while browsing");
  const GameData& d = DataBaseScript::Record();
  const int id = WeaponAt(d, SelectedW_I_Num_);
  const int rarity = Row(id).ITEM_RARITY;
  if (id == 0 || rarity < 1 || rarity > 4) return Refuse("this weapon has no next rarity");
  if (numeric::At(d.WeaponLv, SelectedW_I_Num_, "WeaponLv") < Rules().Get_Weapon_Max_Lv(rarity))
    return Refuse("the weapon is below its maximum level");
  engine::Debug::Log("ADVANCE");
  if (EffectManager* fx = Fx()) fx->AudioPlay(0);
  WeaponState = kAdvancePanel;
  SETUI();
  SetAdvanceUI();
  TouchEffect();
}

// Repeats the checks of toadvance against the record as it is now, then compares the keys. When
// either kind is short, WeaponState is left alone and the panel can be confirmed again later.
void Weapon_Script::toadvanceend() {
  if (WeaponState != kAdvancePanel) return Refuse("no advance open");
  const GameData& d = DataBaseScript::Record();
  const int slot = SelectedW_I_Num_;
  const int id = WeaponAt(d, slot);
  const int rarity = Row(id).ITEM_RARITY;
  if (id == 0 || rarity < 1 || rarity > 4 ||
      numeric::At(d.WeaponLv, slot, "WeaponLv") < Rules().Get_Weapon_Max_Lv(rarity))
    return Refuse("this weapon cannot advance");
  // The keys of the weapon in the slot now, held now.
  SetAdvanceUI();
  if (nowmat1_have < needmat1_num || nowmat2_have < needmat2_num) {
    if (EffectManager* fx = Fx()) {
      fx->AudioPlay(2);
      fx->SystemMessage(DataBaseScript::Text(kTextNoKeys), 2);
    }
    return;
  }
  engine::Debug::Log("toadvance");
  // Only the slot and weapon matter here; the zeros stand for stone, count and plus, as
  // Cor_Advance takes its price from the needmat members.
  StartCoroutine("Cor_Advance", Cor_Advance({slot, id, 0, 0, 0}));
  GameServices().AchieveEnd(11);
}

// Keys, new weapon and level are settled and saved before the first wait, so stopping the effects
// midway cannot lose the result. The record reference is not used after that wait either.
engine::Routine Weapon_Script::Cor_Advance(Sequence s) {
  GameData& d = DataBaseScript::Record();
  const int old = Row(s.weapon).ITEM_RARITY;
  d.Sliver_Key -= needmat1_num;
  d.Gold_Key -= needmat2_num;
  // A rarity 3 weapon asks for a draw of rarity 4 with the same ITEM_W_TYPE.
  const int next = Rules().WeaponDraw_with_Type(old + 1, Row(s.weapon).ITEM_W_TYPE);
  engine::Debug::Log("GET WEAPON :" + std::to_string(next));
  if (numeric::InRange(d.WeaponHave, s.slot, "WeaponHave")) d.WeaponHave[s.slot] = next;
  if (numeric::InRange(d.WeaponLv, s.slot, "WeaponLv")) d.WeaponLv[s.slot] = 0;
  Save();
  WeaponState = kBusy;
  SETUI();
  SetView(true);
  EffectManager* fx = Fx();
  if (fx) fx->AudioPlay(5);
  if (fx) fx->Make_Fx_Upgrade_Wp(0);
  co_await engine::WaitForSeconds(1.0f);
  if ((fx = Fx())) fx->Make_Fx_Upgrade_Wp(0);
  co_await engine::WaitForSeconds(1.0f);
  if ((fx = Fx())) fx->Make_Fx_Upgrade_Wp(0);
  co_await engine::WaitForSeconds(0.5f);
  if ((fx = Fx())) {
    fx->Make_Fx_Upgrade_Wp(5);
    fx->AudioPlay(7);
  }
  SetView(false);
  WeaponState = kBrowse;
  SetBagUI();
  SelectWeapon(s.slot);
  SETUI();
  static constexpr int kAchievementByRarity[] = {0, 0, 1, 2, 3, 4};
  // The index is the new rarity: advancing from 3 to 4 reads entry 4 and reports achievement 3.
  // The range test keeps the index inside the six entries.
  if (old + 1 >= 2 && old + 1 <= 5) GameServices().AchieveEnd(kAchievementByRarity[old + 1]);
}
