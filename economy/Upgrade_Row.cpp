/*
 * Draws one upgrade row: level, price, current and next effect, and either the button or the
 * maximum marker. DrawAbility loads the row's fields from the record and the rules first, because
 * ValueText and CheckBtn work from those fields alone. A derived row supplies SetUI, which Start
 * runs once and OnEnable repeats on later showings.
 */
#include "economy/Upgrade_Row.h"

#include <algorithm>

#include "core/GameData.h"
#include "economy/Upgrade_Text.h"
#include "rules/DataBaseScript.h"

namespace {

// SetActive is called only on a real change, so a redraw does not switch an object to the state it
// already has.
void Shown(const engine::Ref<engine::GameObject>& r, bool on) {
  if (engine::GameObject* g = r.get(); g && g->activeSelf() != on) g->SetActive(on);
}

}  // namespace

void Upgrade_Row::Start() {
  SetUI();
  StartBool = true;
}

void Upgrade_Row::OnEnable() {
  // An enable that comes before Start draws nothing; Start makes the first draw and then sets the
  // flag.
  if (StartBool) SetUI();
}

void Upgrade_Row::CheckBtn() {
  upgrade_text::SetAlpha(Sprite_Upgrade, Value_Need <= Value_Now ? 1.0f : ShortAlpha());
}

std::string Upgrade_Row::ValueText(bool atCap) const {
  using upgrade_text::FloatText;
  // With "+" and "%" around 5 and 6, this gives "[99ff00]+5%" at the cap and "+5% -> [99ff00]+6%"
  // below it.
  if (atCap) return "[99ff00]" + f_string + FloatText(Now_Data) + b_string;
  return f_string + FloatText(Now_Data) + b_string + " -> [99ff00]" + f_string + FloatText(Next_Data) + b_string;
}

void Upgrade_Row::ShowCap(bool below) {
  Shown(Btn_Upgrade, below);
  Shown(Btn_Max, !below);
}

bool Upgrade_Row::DrawAbility(const GameData& d, double held, const std::string& lvPrefix,
                              engine::Ref<engine::UILabel>& price) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  // A negative stored level reads as 0, as the purchase prices it.
  This_Lv = Numb >= 0 && static_cast<std::size_t>(Numb) < d.Upgrade_Ability_Lv.size()
                ? std::max(0, d.Upgrade_Ability_Lv[static_cast<std::size_t>(Numb)])
                : 0;
  const int cap = db.GetData_MaxLv_Upgrade_Gem(Numb);
  Value_Need = std::max(0, db.GetData_Price_Upgrade_Gem(Numb, This_Lv));
  Value_Now = held;
  const std::vector<std::string> fb = db.GetString_Upgrade_Gem_FB(Numb);
  f_string = fb.size() > 0 ? fb[0] : "";
  b_string = fb.size() > 1 ? fb[1] : "";
  Now_Data = db.GetData_Upgrade_Gem(Numb, This_Lv);
  // The next level is looked up even at the cap, where ValueText leaves it out.
  Next_Data = db.GetData_Upgrade_Gem(Numb, This_Lv + 1);
  const bool below = This_Lv < cap;
  engine::SetText(Label_Value, ValueText(!below));
  engine::SetText(price, upgrade_text::Number(Value_Need));
  engine::SetText(Label_Lv, lvPrefix + std::to_string(This_Lv));
  ShowCap(below);
  CheckBtn();
  return below;
}
