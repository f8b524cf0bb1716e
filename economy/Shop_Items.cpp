/*
 * Shows the potions held against the cap and raises the count in two ways: one potion for gold, or
 * a refill to the cap as a video's reward. Both change the saved record, save it and then redraw
 * from it, so Now_Gold, Now_Potion and Max_Potion are just copies for the display. Price_Potion is
 * read in Awake, ahead of the first redraw in Start.
 */
#include "economy/Shop_Items.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/IAds.h"
#include "economy/Shop_Tint.h"
#include "rules/DataBaseScript.h"

namespace {

constexpr int kTextPotions = 190;

void Sound(int n) {
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(n);
}

}  // namespace

void Shop_Items::Awake() {
  instance = this;
  Price_Potion = DataBaseScript::InstanceOrDefault().Price_Potion;
}

void Shop_Items::Start() { SetUI_ItemShop(); }

void Shop_Items::OnDestroy() {
  // A newer screen may have taken the pointer in its own Awake; that one must stay.
  if (instance.get() == this) instance = nullptr;
}

void Shop_Items::SetUI_ItemShop() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const GameData& d = dm->gameData;
  Now_Gold = d.gold;
  Max_Potion = DataBaseScript::InstanceOrDefault().Get_Total_Potion_Max_End(d);
  Now_Potion = d.PotionHave;
  engine::SetText(Label_LV_TEXT_POTION, DataBaseScript::Text(kTextPotions) + " : " + std::to_string(Now_Potion) +
                                            " / " + std::to_string(Max_Potion));
  engine::SetText(Label_Price_POTION, std::to_string(Price_Potion));
  Shop_Alpha(SPRITE_BTN_BUY_POTION, Now_Gold >= Price_Potion ? 1.0f : 0.3f);
  // The test is strict: 9 of 10 shows the buy button, 10 of 10 the full marker.
  const bool room = Now_Potion < Max_Potion;
  if (!BTN_BUY_POTION.empty()) engine::SetActive(BTN_BUY_POTION[0], room);
  if (BTN_BUY_POTION.size() > 1) engine::SetActive(BTN_BUY_POTION[1], !room);
}

void Shop_Items::tobuy_potion() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  // Compares the record's gold, not Now_Gold, which may be out of date since the last redraw.
  if (d.gold < Price_Potion) return Sound(2);
  d.gold -= Price_Potion;
  d.PotionHave += 1;
  dm->SaveData();
  SetUI_ItemShop();
  Sound(4);
}

// Adds no potion itself; the refill is in toend_full_potion.
void Shop_Items::toads_potion() { Ads().Show_Video_Ads_Admob(RewardedAdType::Potion, 0); }

void Shop_Items::toend_full_potion() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  // Worked out again here, as the cap depends on the record: 3 held with a cap of 10 become 10.
  Max_Potion = DataBaseScript::InstanceOrDefault().Get_Total_Potion_Max_End(d);
  // Potions held above the cap (a lowered cap) are kept: a refill never takes any away.
  d.PotionHave = std::max(d.PotionHave, Max_Potion);
  dm->SaveData();
  SetUI_ItemShop();
  Sound(4);
}

const engine::MessageTable& Shop_Items::Messages() const {
  static const engine::MessageTable t{{"tobuy_potion", &Shop_Items::tobuy_potion},
                                      {"toads_potion", &Shop_Items::toads_potion},
                                      {"toend_full_potion", &Shop_Items::toend_full_potion}};
  return t;
}
