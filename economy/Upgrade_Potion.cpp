/*
 * Draws and sells the two gold upgrades of the potion panel through the shared panel code. Start
 * takes the level cap from the rules and then draws; SetUI passes each slot's price and the gold
 * held to DrawPosition, writes the effect lines and refreshes the buttons. The purchase messages
 * only name a position, a slot and the currency for Buy.
 */
#include "economy/Upgrade_Potion.h"

#include "core/DataManager.h"
#include "economy/Shop_Items.h"
#include "economy/Upgrade_Text.h"
#include "rules/DataBaseScript.h"

void Upgrade_Potion::Start() {
  MaxLv_This = DataBaseScript::InstanceOrDefault().Potion_UpgradeMaxLv;
  SetUI();
}

void Upgrade_Potion::SetUI() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const GameData& d = dm->gameData;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  // Positions 1 and 2 are upgrade slots 2 and 3; position 0 is not used.
  for (int pos = 1; pos <= 2; ++pos) DrawPosition(d, pos, pos + 1, db.DataGet_Upgrade_Price(d, pos + 1), d.gold);
  // Indices 1 and 2 are written together, so a list shorter than three leaves both effect lines
  // untouched.
  if (Label_INFOR_TEXT.size() > 2) {
    engine::SetText(Label_INFOR_TEXT[1], upgrade_text::Text(kTextCap) + " : +" + std::to_string(db.DataGet_Upgrade_Data(d, 2)));
    engine::SetText(Label_INFOR_TEXT[2], upgrade_text::Text(kTextHeal) + " : " + std::to_string(db.DataGet_Upgrade_Data(d, 3)) + "%");
  }
  CheckButton();
  // The potion counter beside the panel shows the cap this panel raises.
  if (Shop_Items* items = Shop_Items::instance.get()) items->SetUI_ItemShop();
}

void Upgrade_Potion::CheckButton() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  for (int pos = 1; pos <= 2; ++pos) ShowButton(pos, pos + 1, dm->gameData);
}

// Position 1 goes with slot 2 and position 2 with slot 3, as pos + 1 does in SetUI. If the
// pairings differed, a button would raise a slot other than the one drawn beside it.
void Upgrade_Potion::Upgrade_PU_2() { Buy(1, 2, Pay::Gold); }
void Upgrade_Potion::Upgrade_PU_3() { Buy(2, 3, Pay::Gold); }

const engine::MessageTable& Upgrade_Potion::Messages() const {
  static const engine::MessageTable t{{"Upgrade_PU_2", &Upgrade_Potion::Upgrade_PU_2},
                                      {"Upgrade_PU_3", &Upgrade_Potion::Upgrade_PU_3},
                                      {"SetUI", &Upgrade_Potion::SetUI}};
  return t;
}
