/*
 * Works out HP, defence, move speed and magic chance from one record and writes them to four
 * labels by position, adding charm and costume bonuses only in the lobby form.
 */
#include "lobby/Lobby_Information.h"

#include <string>

#include "core/DataManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"

void Lobby_Information::Start() { SetUI(); }

void Lobby_Information::SetUI() {
  if (DataManager* dm = DataManager::Instance()) SetUI(dm->gameData);
}

void Lobby_Information::SetUI(const GameData& d) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const std::vector<float> rf = db.DataGet_Armor_InforData(d);
  int r[4] = {};
  for (int i = 0; i < 4; ++i)
    r[i] = numeric::Trunc(numeric::At(rf, i, "DataGet_Armor_InforData", 0.0f), "armour sums");
  // Level 10 gives 10 * 30 + 500 = 800.
  const int B = numeric::Clamp(static_cast<std::int64_t>(d.playerLevel) * 30 + 500, "base HP");
  const int h = db.GetData_Added_Hp_Charm(d);
  const int f = db.GetData_Added_Def_Charm(d);
  const int u = db.DataGet_Upgrade_Data(d, 6);
  const std::vector<int> c = db.DataGet_Custume_All_Auto(d);
  auto C = [&c](int i) { return numeric::At(c, i, "DataGet_Custume_All_Auto"); };
  std::string texts[4];
  if (In_Lobby) {
    // The charm share is taken of the base alone, the costume share of base plus armour: base 800,
    // armour 200, charm 10% and costume 5% give 800 + 80 + 50 + 200 = 1130.
    texts[0] = std::to_string(numeric::Clamp(static_cast<std::int64_t>(B) + numeric::Div(h * B, 100, "charm HP") +
                                                 numeric::Div(C(1) * (B + r[0]), 100, "costume HP") + r[0],
                                             "Lobby_Information HP"));
    // Only the armour sum is scaled by the costume; the charm defence is added flat, so 100
    // armour, 10% and 7 give 117.
    texts[1] = std::to_string(numeric::Div(C(2) * r[1], 100, "costume defence") + f + r[1]);
    texts[2] = "+" + std::to_string(C(0) + r[2]) + "%";
    texts[3] = "+" + std::to_string(u + C(3) + r[3]) + "%";
  } else {
    engine::Debug::Log("NOT LOBBY");
    texts[0] = std::to_string(B + r[0]);
    texts[1] = std::to_string(r[1]);
    texts[2] = "+" + std::to_string(r[2]) + "%";
    texts[3] = std::to_string(u) + " + " + std::to_string(r[3]) + "%";
  }
  for (int i = 0; i < 4 && i < static_cast<int>(Label_Infor.size()); ++i)
    if (engine::UILabel* l = Label_Infor[static_cast<std::size_t>(i)].get()) l->SetText(texts[i]);
}
