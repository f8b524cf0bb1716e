/*
 * Draws one stat row from the record and the rules, and hands a press on to Status_Manager, which
 * gets only the row's slot number.
 */
#include "economy/Btn_Upgrade_Stat.h"

#include "core/DataManager.h"
#include "core/State_Main.h"
#include "economy/Status_Manager.h"
#include "economy/Upgrade_Text.h"
#include "rules/DataBaseScript.h"

void Btn_Upgrade_Stat::SetUI() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const GameData& d = dm->gameData;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  // A slot the record does not have reads as level 0.
  This_Lv = Numb >= 0 && static_cast<std::size_t>(Numb) < d.Status_Player.size()
                ? d.Status_Player[static_cast<std::size_t>(Numb)]
                : 0;
  Value_Need = 1;
  Value_Now = d.Now_Sp;
  const std::vector<int> now = db.GetData_Status_Data(Numb, This_Lv);
  // The row one level up supplies the value after the next point: at level 4, Now_Data comes from
  // level 4 and Next_Data from level 5.
  const std::vector<int> next = db.GetData_Status_Data(Numb, This_Lv + 1);
  // Each data row holds the top level, the value and the text id, in that order; absent entries
  // read as 0.
  Maxlv = now.size() > 0 ? now[0] : 0;
  Now_Data = static_cast<float>(now.size() > 1 ? now[1] : 0);
  Next_Data = static_cast<float>(next.size() > 1 ? next[1] : 0);
  const bool below = This_Lv < Maxlv;
  engine::SetText(Label_Value, ValueText(!below));
  engine::SetText(Label_Infor, upgrade_text::Text(now.size() > 2 ? now[2] : 0));
  engine::SetText(Label_Lv, "+" + std::to_string(This_Lv));
  ShowCap(below);
  CheckBtn();
}

void Btn_Upgrade_Stat::toplus() {
  // Presses are dropped while State_Main exists with UI_ACTIVE off; with no State_Main they go
  // through.
  if (State_Main* s = State_Main::instance.get(); s && !s->UI_ACTIVE) return;
  if (Status_Manager* m = Status_Manager::instance.get()) m->toupgrade_stat(Numb);
}

const engine::MessageTable& Btn_Upgrade_Stat::Messages() const {
  static const engine::MessageTable t{{"toplus", &Btn_Upgrade_Stat::toplus}, {"SetUI", &Btn_Upgrade_Stat::SetUI}};
  return t;
}
