/*
 * Works out the attack figures from the first weapon slot of the record and writes them to the
 * labels by position, with charm and costume bonuses added only in the lobby form.
 */
#include "lobby/Lobby_Infor2.h"

#include <string>

#include "core/DataManager.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"

void Lobby_Infor2::Start() { SetUI(); }

void Lobby_Infor2::SetUI() {
  if (DataManager* dm = DataManager::Instance()) SetUI(dm->gameData);
}

void Lobby_Infor2::SetUI(const GameData& d) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const std::vector<float> w = db.DataGet_Weapon(d, numeric::At(d.WeaponHave, 0, "WeaponHave"),
                                                 numeric::At(d.WeaponLv, 0, "WeaponLv"));
  // A row that comes back short counts as zero damage and zero interval instead of being read past
  // its end.
  const float damage = w.size() > 0 ? w[0] : 0.0f;
  const float interval = w.size() > 1 ? w[1] : 0.0f;
  const int dmg = numeric::Trunc(damage, "Lobby_Infor2 damage");
  const int a = db.GetData_Added_Dam_Charm(d);
  const std::vector<int> c = db.DataGet_Custume_All_Auto(d);
  auto C = [&c](int i) { return numeric::At(c, i, "DataGet_Custume_All_Auto"); };
  std::string texts[5];
  if (In_Lobby) {
    // Both bonuses are percentages of the base damage, not of each other: 200 with a 10% charm and
    // a 5% wing gives 200 + 20 + 10 = 230.
    const int D = numeric::Clamp(static_cast<std::int64_t>(dmg) + numeric::Div(a * dmg, 100, "charm damage") +
                                     numeric::Div(C(4) * dmg, 100, "wing damage"),
                                 "Lobby_Infor2 damage");
    texts[0] = std::to_string(numeric::Trunc(numeric::Div(static_cast<float>(D), interval, "attack interval"), "dps"));
    texts[1] = std::to_string(D);
    texts[3] = std::to_string(C(5) + 10) + "%";
    texts[4] = std::to_string(C(6) + 50) + "%";
  } else {
    texts[0] = std::to_string(numeric::Trunc(numeric::Div(damage, interval, "attack interval"), "dps"));
    texts[1] = std::to_string(dmg);
  }
  texts[2] = std::to_string(db.Data_Attack_Speed_Change(interval));
  // The plain form fills only slots 0 to 2, so any further labels keep their text.
  const int count = In_Lobby ? 5 : 3;
  for (int i = 0; i < count && i < static_cast<int>(Label_Infor.size()); ++i)
    if (engine::UILabel* l = Label_Infor[static_cast<std::size_t>(i)].get()) l->SetText(texts[i]);
}
