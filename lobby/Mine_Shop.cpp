/*
 * Sells the two mine upgrades held in UpgradeLv, slot 0 for the interval and slot 1 for the
 * capacity. SetUI reads the levels and keeps the prices it shows; a press charges that kept price
 * through Upgrade, which raises the level, saves, has MineManager recompute and calls SetUI again.
 * That redraw sets the price for the next press.
 */
#include "lobby/Mine_Shop.h"

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "engine/core/GameObject.h"
#include "core/IGameServices.h"
#include "lobby/Lobby_Thornwhisk.h"
#include "lobby/MineManager.h"
#include "rules/DataBaseScript.h"

void Mine_Shop::Start() {
  MaxLv_This = DataBaseScript::InstanceOrDefault().Mine_UpgradeMaxLv;
  Price_Speed = 0;
  Price_Max = 0;
  // Both texts must be loaded before SetUI, which builds them into the interval and capacity
  // labels.
  m_1 = DataBaseScript::Text(153);
  m_2 = DataBaseScript::Text(152);
  SetUI();
}

void Mine_Shop::SetUI() {
  DataManager* dm = Singleton<DataManager>::Instance();
  if (!dm) return;
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  const GameData& d = dm->gameData;
  // A record without this entry shows level 0, while Upgrade refuses to buy into a slot that is
  // not there.
  spd_up_lv = d.UpgradeLv.size() > 0 ? d.UpgradeLv[0] : 0;
  max_up_lv = d.UpgradeLv.size() > 1 ? d.UpgradeLv[1] : 0;
  Price_Speed = rules.Get_Price_Upgrade_Mine(spd_up_lv);
  Price_Max = rules.Get_Price_Upgrade_Mine(max_up_lv);
  engine::SetText(Label_SpeedLv, "Lv." + std::to_string(spd_up_lv));
  engine::SetText(Label_MaxLv, "Lv." + std::to_string(max_up_lv));
  engine::SetText(Label_Price_Speed, std::to_string(Price_Speed));
  engine::SetText(Label_Price_Max, std::to_string(Price_Max));
  const MineManager* mine = MineManager::Instance.get();
  // The running mine's figure includes its one-second minimum; the rules' figure is used only when
  // there is no mine.
  const int interval = mine ? static_cast<int>(mine->GetInterval) : rules.Get_Mine_Data_Spdup(d);
  const int cap = mine ? mine->MaxGetGem : rules.Get_Mine_Data_Maxup(d);
  engine::SetText(Label_NowSpeed, std::to_string(interval) + m_1);
  engine::SetText(Label_NowMax, m_2 + " : " + std::to_string(cap));
  engine::SetActive(BTN_SPDUP, spd_up_lv < MaxLv_This);
  engine::SetActive(BTN_SPDUP_MAX, spd_up_lv >= MaxLv_This);
  engine::SetActive(BTN_MAXUP, max_up_lv < MaxLv_This);
  engine::SetActive(BTN_MAXUP_MAX, max_up_lv >= MaxLv_This);
}

void Mine_Shop::Upgrade(int slot, int price) {
  DataManager* dm = Singleton<DataManager>::Instance();
  EffectManager* fx = EffectManager::instance.get();
  if (!dm) return;
  GameData& d = dm->gameData;
  // Gold equal to the price is enough. The test comes before any change, so a refused press only
  // plays a sound.
  if (d.gold < price || static_cast<int>(d.UpgradeLv.size()) <= slot) {
    if (fx) fx->AudioPlay(2);
    return;
  }
  d.gold -= price;
  d.UpgradeLv[slot] += 1;
  if (Lobby_Thornwhisk* panel = Lobby_Thornwhisk::instance.get()) panel->Savedata_Lobby();
  else dm->SaveData();
  // Has to follow the level change and precede SetUI, which reads the interval and capacity from
  // the mine and would otherwise show the old ones.
  if (MineManager* mine = MineManager::Instance.get()) mine->SetMine();
  SetUI();
  if (fx) fx->AudioPlay(4);
  GameServices().AchieveEnd(kAchieveMineUpgrade);
  if (fx) fx->SystemMessage(DataBaseScript::Text(EffectManager::kTextUpgradeSuccess), 1);
}

void Mine_Shop::upgrade_speed() { Upgrade(0, Price_Speed); }
void Mine_Shop::upgrade_max() { Upgrade(1, Price_Max); }

const engine::MessageTable& Mine_Shop::Messages() const {
  static const engine::MessageTable t{{"upgrade_speed", &Mine_Shop::upgrade_speed},
                                      {"upgrade_max", &Mine_Shop::upgrade_max}};
  return t;
}
