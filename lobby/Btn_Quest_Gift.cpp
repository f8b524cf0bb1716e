/*
 * Shows one gift row as claimed, claimable or locked, and passes a claim on to Quest_Script. SetUI
 * reads goal, progress and prize from the record and sets Bool_Can_Get only in the claimable case.
 * QuestEnd_Gift, reached as a message by name, checks that flag before forwarding the row number.
 * The row itself neither pays the gift nor marks it as claimed.
 */
#include "lobby/Btn_Quest_Gift.h"

#include <string>

#include "core/DataManager.h"
#include "engine/core/Numeric.h"
#include "lobby/Quest_Script.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_etc.h"

namespace {
constexpr int kTextGift = 335;

}  // namespace

void Btn_Quest_Gift::Start() {
  StartBool = true;
  SetUI();
}

void Btn_Quest_Gift::OnEnable() {
  if (StartBool) SetUI();
}

void Btn_Quest_Gift::SetUI() {
  // Reset before the early return, so a row drawn without a DataManager can't be claimed.
  Bool_Can_Get = false;
  engine::SetActive(Btn_Reward, true);
  engine::SetActive(UI_GETTED_REWARD, false);
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const GameData& d = dm->gameData;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  // Quest_Data_Gift must return at least five entries in this order: goal, progress, prize type,
  // prize index, prize amount.
  const std::vector<int> g = db.Quest_Data_Gift(d, Numb);
  Need_Value = g[0];
  Now_Value = g[1];
  reward_item_type = g[2];
  reward_item_index = g[3];
  reward_item_numb = g[4];
  Float_Bar = Need_Value > 0 ? static_cast<float>(Now_Value) / static_cast<float>(Need_Value) : 1.0f;
  if (engine::UILabel* l = Label_Name.get()) l->SetText(DataBaseScript::Text(kTextGift) + " " + std::to_string(Numb));
  if (engine::UILabel* l = Label_Value.get()) l->SetText("+" + db.Get_String_Number_Gold(reward_item_numb));
  if (engine::UILabel* l = Label_Value_Need.get()) {
    if (const Database_etc* etc = Database_etc::instance())
      l->SetText(etc->Get_String_Txt_Now_Need_Full_Craft(Now_Value, Need_Value, true));
    else
      l->SetText(std::to_string(Now_Value) + " / " + std::to_string(Need_Value));
  }
  // The claimed mark is tested before the progress, because progress can still meet the goal after
  // a claim and would otherwise offer the gift again.
  if (numeric::At(d.Quest_Gift, Numb, "Quest_Gift", false)) {
    engine::SetActive(Btn_Rewarded, true);
    engine::SetActive(UI_GETTED_REWARD, true);
    engine::SetActive(Btn_Reward, false);
    engine::SetActive(Btn_Locked, false);
  } else if (Now_Value >= Need_Value && Need_Value > 0) {
    // A row without a gift (need 0) is never claimable.
    engine::SetActive(Btn_Reward, true);
    engine::SetActive(Btn_Rewarded, false);
    engine::SetActive(Btn_Locked, false);
    Bool_Can_Get = true;
  } else {
    engine::SetActive(Btn_Locked, true);
    engine::SetActive(Btn_Reward, false);
    engine::SetActive(Btn_Rewarded, false);
  }
}

void Btn_Quest_Gift::QuestEnd_Gift() {
  // The flag is as fresh as the last SetUI; a click before the first draw, or on a locked or
  // claimed row, ends here.
  if (!Bool_Can_Get) return;
  if (Quest_Script* q = Quest_Script::instance.get()) q->QuestEnd_Gift(Numb);
}

const engine::MessageTable& Btn_Quest_Gift::Messages() const {
  static const engine::MessageTable t{{"QuestEnd_Gift", &Btn_Quest_Gift::QuestEnd_Gift}};
  return t;
}
