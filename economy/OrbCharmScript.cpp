/*
 * Sells ability levels for four kinds of payment, all through Buy. Buy checks the slot and
 * material, asks PriceOrCap for the cost, takes the payment and raises the level in the shared
 * record, then saves, redraws the rows and plays the effects. Refusals come before the record is
 * touched, so a failed purchase changes nothing.
 */
#include "economy/OrbCharmScript.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/DataStream_PFB.h"
#include "core/EffectManager.h"
#include "economy/Upgrade_Lobby.h"
#include "economy/Upgrade_Text.h"
#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"

namespace {

// Takes the number of a text, not the text itself, and shows it with the refusal sound.
void Refuse(int text) {
  if (EffectManager* fx = EffectManager::instance.get()) {
    fx->AudioPlay(2);
    fx->SystemMessage(upgrade_text::Text(text), 2);
  }
}

}  // namespace

void OrbCharmScript::Awake() { instance = this; }

void OrbCharmScript::OnDestroy() {
  // Clears the reference only if it still points here, so a newer instance that has replaced this
  // one stays registered.
  if (instance.get() == this) instance = nullptr;
}

int OrbCharmScript::PriceOrCap(const GameData& d, int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= d.Upgrade_Ability_Lv.size()) return -1;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  // A negative level from a damaged record is priced, and raised, as level 0.
  const int level = std::max(0, d.Upgrade_Ability_Lv[static_cast<std::size_t>(slot)]);
  // The cap is reached at equality: with a maximum of 10, level 9 still has a price and level 10
  // gives -1.
  if (level >= db.GetData_MaxLv_Upgrade_Gem(slot)) return -1;
  // A negative table price becomes 0, so it is neither mistaken for the -1 of a capped slot nor
  // able to add currency when subtracted.
  return std::max(0, db.GetData_Price_Upgrade_Gem(slot, level));
}

bool OrbCharmScript::Buy(int slot, Pay pay, int material) {
  DataManager* dm = DataManager::Instance();
  if (!dm) return false;
  GameData& d = dm->gameData;
  // Tested before pricing because PriceOrCap gives -1 for a bad slot too, which would then be
  // reported as being at its maximum.
  if (slot < 0 || static_cast<std::size_t>(slot) >= d.Upgrade_Ability_Lv.size()) {
    engine::Debug::LogError("OrbCharmScript: no ability slot " + std::to_string(slot));
    Refuse(upgrade_text::kTextNotEnough);
    return false;
  }
  // The material index matters for this payment alone; the other callers pass 0 and it is ignored.
  if (pay == Pay::Material && (material < 0 || static_cast<std::size_t>(material) >= d.material.size())) {
    engine::Debug::LogError("OrbCharmScript: no material " + std::to_string(material));
    Refuse(upgrade_text::kTextNotEnough);
    return false;
  }
  const int price = PriceOrCap(d, slot);
  if (price < 0) {
    Refuse(upgrade_text::kTextAtMax);
    return false;
  }
  // Holding exactly the price is enough.
  switch (pay) {
    case Pay::Gold:
      if (d.gold < price) return Refuse(upgrade_text::kTextNotEnough), false;
      d.gold -= price;
      break;
    case Pay::Material: {
      // A reference, so the subtraction below reaches the record itself.
      int& held = d.material[static_cast<std::size_t>(material)];
      if (held < price) return Refuse(upgrade_text::kTextNotEnough), false;
      held -= price;
      break;
    }
    case Pay::BossCoin:
      if (d.b_coin < price) return Refuse(upgrade_text::kTextNotEnough), false;
      d.b_coin -= price;
      break;
    case Pay::Gem:
      if (d.gem < price) return Refuse(upgrade_text::kTextNotEnough), false;
      d.gem -= price;
      break;
  }
  int& level = d.Upgrade_Ability_Lv[static_cast<std::size_t>(slot)];
  // Uses the same floor as the price: a stored -2 is charged as level 0 and becomes 1, not -1.
  level = std::max(0, level) + 1;
  // Saved after both the payment and the level have changed, so the stored record does not hold
  // one without the other. The rows are redrawn next, from the new values.
  upgrade_lobby::Savedata_Lobby();
  SetUI_Onoff();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(4);
  // A gem slot may raise a dungeon ticket maximum, which the countdowns hold.
  if (pay == Pay::Gem)
    if (DataStream_PFB* stream = DataStream_PFB::instance.get()) stream->Change_SetTimeData_Research_data();
  upgrade_lobby::PlayEffect(upgrade_lobby::kMake_Passive_Lvup, slot);
  return true;
}

void OrbCharmScript::up_ab_gold(int slot) { Buy(slot, Pay::Gold, 0); }
void OrbCharmScript::up_ab_material(int slot, int material) { Buy(slot, Pay::Material, material); }
void OrbCharmScript::up_ab_pcoin(int slot) { Buy(slot, Pay::BossCoin, 0); }
void OrbCharmScript::up_ab_gem(int slot) { Buy(slot, Pay::Gem, 0); }

void OrbCharmScript::SetUI_Onoff() {
  for (const auto& r : Upgrade_Gold)
    if (Btn_Upgrade_Gold* row = r.get()) row->SetUI();
  for (const auto& r : Upgrade_Gem)
    if (Btn_Upgrade_Gem* row = r.get()) row->SetUI();
  for (const auto& r : Upgrade_Pupple)
    if (Btn_Upgrade_Pupple* row = r.get()) row->SetUI();
}

const engine::MessageTable& OrbCharmScript::Messages() const {
  static const engine::MessageTable t{{"up_ab_gold", &OrbCharmScript::up_ab_gold},
                                      {"up_ab_pcoin", &OrbCharmScript::up_ab_pcoin},
                                      {"up_ab_gem", &OrbCharmScript::up_ab_gem},
                                      {"SetUI_Onoff", &OrbCharmScript::SetUI_Onoff}};
  return t;
}
