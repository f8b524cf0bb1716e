/*
 * Draws and sells four gem upgrades, with positions 0 to 3 standing for upgrade slots 4 to 7.
 * Start takes the level cap from the rules before the first SetUI, which draws level, price and
 * effect for each position and then the buttons. The purchase messages pass the same position and
 * slot pairs to Buy, paid in gems.
 */
#include "economy/Upgrade_Speacial.h"

#include "core/DataManager.h"
#include "economy/Upgrade_Text.h"
#include "rules/DataBaseScript.h"

namespace {

// The two texts of each position's effect line.
constexpr int kTextA[4] = {77, 77, 77, 3};
// Indexed by position, together with kTextA: position 3 shows texts 3 and 4, while the first three
// positions share text 77 as their upper line.
constexpr int kTextB[4] = {20, 104, 22, 4};

}  // namespace

void Upgrade_Speacial::Start() {
  MaxLv_This = DataBaseScript::InstanceOrDefault().Speacial_UpgradeMaxLv;
  SetUI();
}

void Upgrade_Speacial::SetUI() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const GameData& d = dm->gameData;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  for (int i = 0; i < 4; ++i) {
    DrawPosition(d, i, 4 + i, db.DataGet_Upgrade_Price_Gem(d, 4 + i), d.gem);
    // Each effect label is checked on its own, so a short list still gets the lines it has room
    // for.
    if (static_cast<std::size_t>(i) < Label_INFOR_TEXT.size())
      engine::SetText(Label_INFOR_TEXT[static_cast<std::size_t>(i)],
                      upgrade_text::Text(kTextA[i]) + "\n" + upgrade_text::Text(kTextB[i]) + " +" +
                          std::to_string(db.DataGet_Upgrade_Data(d, 4 + i)) + "%");
  }
  CheckButton();
}

void Upgrade_Speacial::CheckButton() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  for (int i = 0; i < 4; ++i) ShowButton(i, 4 + i, dm->gameData);
}

// The slot is the position plus 4, as in SetUI and CheckButton; a changed pair here would raise a
// slot other than the one drawn at that position.
void Upgrade_Speacial::Upgrade_SU_1() { Buy(0, 4, Pay::Gem); }
void Upgrade_Speacial::Upgrade_SU_2() { Buy(1, 5, Pay::Gem); }
void Upgrade_Speacial::Upgrade_SU_3() { Buy(2, 6, Pay::Gem); }
void Upgrade_Speacial::Upgrade_SU_4() { Buy(3, 7, Pay::Gem); }

const engine::MessageTable& Upgrade_Speacial::Messages() const {
  static const engine::MessageTable t{{"Upgrade_SU_1", &Upgrade_Speacial::Upgrade_SU_1},
                                      {"Upgrade_SU_2", &Upgrade_Speacial::Upgrade_SU_2},
                                      {"Upgrade_SU_3", &Upgrade_Speacial::Upgrade_SU_3},
                                      {"Upgrade_SU_4", &Upgrade_Speacial::Upgrade_SU_4},
                                      {"SetUI", &Upgrade_Speacial::SetUI}};
  return t;
}
