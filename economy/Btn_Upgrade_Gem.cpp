/*
 * Redraws a gem-paid ability row on a timer and passes its slot number to the upgrade button.
 */
#include "economy/Btn_Upgrade_Gem.h"

#include "core/DataManager.h"
#include "economy/UIButtonMessageInt.h"
#include "engine/core/Time.h"

void Btn_Upgrade_Gem::Update() {
  // The sum is tested before the frame's time is added, so the redraw comes on the frame after it
  // passes Time_Repeat.
  if (Stream_Time > Time_Repeat) {
    SetUI();
    Stream_Time = 0;
  } else {
    Stream_Time += engine::Time::deltaTime;
  }
}

void Btn_Upgrade_Gem::SetUI() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const GameData& d = dm->gameData;
  // The button gets the slot only when DrawAbility returns true.
  if (DrawAbility(d, d.gem, "+", Label_UpgradePrice))
    if (engine::GameObject* button = Btn_Upgrade.get()) button->SendMessage(UIButtonMessageInt::kMsgSetNum, Numb);
}

const engine::MessageTable& Btn_Upgrade_Gem::Messages() const {
  static const engine::MessageTable t{{"SetUI", &Btn_Upgrade_Gem::SetUI}};
  return t;
}
