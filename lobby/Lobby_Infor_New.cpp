/*
 * Computes the player's combat numbers from a record through DataBaseScript, keeps them in the
 * fields and writes them to the labels. Start draws the live record of DataManager, and the
 * overload taking a GameData does the work for either caller. Nothing refreshes by itself, so
 * SetUI must be called again after the record changes.
 */
#include "lobby/Lobby_Infor_New.h"

#include <charconv>
#include <cmath>

#include "core/DataManager.h"
#include "engine/core/Numeric.h"
#include "engine/device/Culture.h"
#include "rules/DataBaseScript.h"

namespace {
constexpr const char* kGrey = "[9a9a9a]";
constexpr const char* kGreen = "[99ff00]";

// 5 gives a green "+5%" and 0 a grey "+0%"; the closing [-] ends the colour tag.
std::string Bonus(int v) { return std::string(v > 0 ? kGreen : kGrey) + "+" + std::to_string(v) + "%[-]"; }
}  // namespace

std::string Lobby_Infor_New::FloatText(float v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
  char buf[64];
  // With no precision given, to_chars writes the shortest text that reads back as the same float,
  // and it ignores the locale, so the mark it writes is always a dot.
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  std::string out(buf, res.ptr);
  const std::string& mark = engine::Cultures::Current().decimal;
  if (const std::size_t dot = out.find('.'); dot != std::string::npos && mark != ".") out.replace(dot, 1, mark);
  return out;
}

void Lobby_Infor_New::Start() { SetUI(); }

void Lobby_Infor_New::SetUI() {
  // Without a DataManager the labels keep what they show.
  if (DataManager* dm = DataManager::Instance()) SetUI(dm->gameData);
}

void Lobby_Infor_New::SetUI(const GameData& d) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  Power = db.Get_Total_Power(d);
  Dam = db.Get_Total_Damage_End(d);
  Dam_Normal = db.Get_Normal_Player_Damage(d);
  Dam_Perup = db.Get_Total_Damup_Per(d);
  Dam_Plus = db.Get_Total_Damup_Plus(d);
  const float s = db.Get_Total_Default_Attack_Speed(d);
  As = db.Data_Attack_Speed_Change(s);
  String_As = db.Get_String_Attack_Speed_Name(s);
  Cri_Per = db.Get_Total_Cri_Per(d);
  Cri_Dam = db.Get_Total_Cri_Dam(d);
  Hp = db.Get_Total_Hp_End(d);
  Def = db.Get_Total_Def_End(d);
  Move_Speed = numeric::Trunc(db.Get_Total_Move_Speed_Per_up(d), "Lobby_Infor_New move speed");
  MagicChance = numeric::Trunc(db.Get_Total_Magic_Chance_Per_up(d), "Lobby_Infor_New magic chance");
  Potion_Per = db.Get_Total_Potion_Ability_Persent_End(d);
  Potion_Plus = db.Get_Total_Potion_Ability_Plus_End(d);
  // What one potion heals: with Hp 1000, Potion_Per 30 and Potion_Plus 50 it is 300 + 50 = 350.
  // The sum is made in 64 bits, so it cannot overflow before Clamp narrows it.
  Total_Potion_Heal = numeric::Clamp(static_cast<std::int64_t>(Potion_Plus) +
                                         numeric::Trunc(static_cast<double>(Hp) * Potion_Per * 0.01, "potion heal"),
                                     "potion heal");
  String_Potion_Back = " ([FF0078]" + std::to_string(Total_Potion_Heal) + "[-])";

  engine::SetText(Label_Power, db.Get_String_Number_Gold(Power));
  engine::SetText(Label_Dam, db.Get_String_Number_Gold(Dam));
  engine::SetText(Label_As, std::to_string(As) + " (" + String_As + ")");
  engine::SetText(Label_Cri_Per, FloatText(Cri_Per) + "%");
  engine::SetText(Label_Cri_Dam, FloatText(Cri_Dam) + "%");
  engine::SetText(Label_Hp, db.Get_String_Number_Gold(Hp));
  engine::SetText(Label_Def, db.Get_String_Number_Gold(Def) + " ([99ff00]" + db.Get_String_DamDown_Total(d) + "[-])");
  engine::SetText(Label_MoveSpeed, Bonus(Move_Speed));
  engine::SetText(Label_MagicChance, Bonus(MagicChance));
  // The flat part is left out when it is zero, giving "30%" instead of "30% + 0" before the healed
  // amount.
  if (Potion_Plus > 0)
    engine::SetText(Label_Potion_Ability,
                    std::to_string(Potion_Per) + "% + " + std::to_string(Potion_Plus) + String_Potion_Back);
  else
    engine::SetText(Label_Potion_Ability, std::to_string(Potion_Per) + "%" + String_Potion_Back);
}
