// Prints the answer of one rules query for a save record.
//   korvalune-rules [--data-dir DIR] [--tables DIR] [--save FILE.json] QUERY [ARGS...]
//   korvalune-rules list
// Without --save the record of a new game is used. The record is never stored.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/DB_Dungeon_Manager.h"
#include "core/GameData.h"
#include "core/GameDataJson.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/device/Culture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"
#include "rules/Database_etc.h"

namespace {

// One call: the parsed arguments and the objects a query runs on.
class Call {
 public:
  // Holds references only and copies nothing, so the four objects must outlive the Call; in main
  // they are all locals of the same scope. The accessors below have nothing to read until Parse
  // has succeeded.
  Call(const DataBaseScript& db, DB_Dungeon_Manager& dm, const Database_etc& etc, GameData& d)
      : db(db), dm(dm), etc(etc), d(d) {}

  // Parses args by kinds ('i' int, 'f' float, 'd' double, 'b' bool); false with error set.
  bool Parse(std::string_view kinds, const std::vector<std::string>& args, std::string& error) {
    // The count must match exactly: no argument has a default and extras are not ignored.
    // DataGet_Weapon has kinds "ii", so one argument gives "expects 2 argument(s), got 1".
    if (args.size() != kinds.size()) {
      error = "expects " + std::to_string(kinds.size()) + " argument(s), got " + std::to_string(args.size());
      return false;
    }
    // Starts afresh, so a second Parse on the same Call does not append to the first one's values.
    // After a failure the values before the bad argument remain, so a query may run only when
    // Parse returned true.
    values_.clear();
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      const std::string& a = args[k];
      const char* first = a.data();
      const char* last = a.data() + a.size();
      Value v;
      // Value-initialised, this means success with a null ptr. The int, float and double cases
      // overwrite it; the bool and default cases have to set the outcome themselves.
      std::from_chars_result r{};
      switch (kinds[k]) {
        // from_chars skips no blanks, takes no leading plus and ignores the locale. For an int,
        // "12.5" stops at the point and fails the end test below, and "3000000000" comes back as
        // out of range.
        case 'i': r = std::from_chars(first, last, v.i); break;
        // "nan" and "inf" parse, but no query takes them as an amount.
        case 'f':
          r = std::from_chars(first, last, v.f);
          if (r.ec == std::errc{} && !std::isfinite(v.f)) r.ec = std::errc::invalid_argument;
          break;
        case 'd':
          r = std::from_chars(first, last, v.d);
          if (r.ec == std::errc{} && !std::isfinite(v.d)) r.ec = std::errc::invalid_argument;
          break;
        case 'b':
          // Exactly these four spellings are accepted, in lower case; "True" or "yes" is an error
          // rather than false.
          if (a == "true" || a == "1") v.b = true;
          else if (a == "false" || a == "0") v.b = false;
          else r.ec = std::errc::invalid_argument;
          // No from_chars is involved here, so ptr is set by hand to satisfy the shared test
          // below: last when the word was known, first when not.
          r.ptr = r.ec == std::errc{} ? last : first;
          break;
        // Reached when a row of the query table uses a kind letter that is not handled above. The
        // call then fails with "is not ?" instead of running the query on a zero.
        default: r.ec = std::errc::invalid_argument; break;
      }
      // Both halves are needed: ec catches text that is no number or out of range, ptr catches
      // trailing characters. "12x" parses as 12 but leaves ptr at the x, and the message counts
      // from one: argument 1 "12x" is not int.
      if (r.ec != std::errc{} || r.ptr != last) {
        error = "argument " + std::to_string(k + 1) + " \"" + a + "\" is not " + KindName(kinds[k]);
        return false;
      }
      values_.push_back(v);
    }
    return true;
  }

  // The accessors check neither index nor kind. An index past the parsed arguments is undefined
  // behaviour, and reading with the wrong accessor, say i(0) for an 'f' argument, quietly gives 0.
  // The rows in Queries must therefore keep kinds and accessors in step.
  int i(std::size_t k) const { return values_[k].i; }
  float f(std::size_t k) const { return values_[k].f; }
  double dbl(std::size_t k) const { return values_[k].d; }
  bool b(std::size_t k) const { return values_[k].b; }

  // Overload resolution picks the text form from a query's return type. A double or long long
  // result would be ambiguous here and not compile, and a const char* would choose the bool form
  // and print "true", so a new return type needs its own overload.
  static std::string Show(int v) { return std::to_string(v); }
  static std::string Show(bool v) { return v ? "true" : "false"; }
  static std::string Show(float v) {
    char buf[32];
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // float, so 0.1f shows as 0.1. It adds no terminating zero, which is why the string is built
    // from the pointer range; 32 characters are ample for a float.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
  }
  static std::string Show(const std::string& v) { return v; }
  static std::string Show(const engine::Color& c) {
    return "(" + Show(c.r) + ", " + Show(c.g) + ", " + Show(c.b) + ", " + Show(c.a) + ")";
  }
  // Elements go back through Show, so vectors of any shown type work, nested ones too. An empty
  // vector gives "[]".
  template <class T>
  static std::string Show(const std::vector<T>& v) {
    std::string out = "[";
    for (std::size_t k = 0; k < v.size(); ++k) {
      if (k) out += ", ";
      // Strings are quoted only inside a list, where a comma in the text could pass for a
      // separator; a lone string prints bare. Quotes within an element are not escaped, so the
      // output is for reading and not JSON.
      if constexpr (std::is_same_v<T, std::string>) out += "\"" + v[k] + "\"";
      else out += Show(v[k]);
    }
    return out + "]";
  }

  // Serves both the error text of Parse and the listing in main, so a new kind letter needs a case
  // here as well as in Parse.
  static std::string KindName(char kind) {
    switch (kind) {
      case 'i': return "int";
      case 'f': return "float";
      case 'd': return "double";
      case 'b': return "bool";
      default: return "?";
    }
  }

  const DataBaseScript& db;
  DB_Dungeon_Manager& dm;
  const Database_etc& etc;
  GameData& d;

 private:
  // A plain struct rather than a union: Parse fills the one member its kind names and the others
  // stay zero, so no accessor reads an inactive member.
  struct Value {
    int i = 0;
    float f = 0;
    double d = 0;
    bool b = false;
  };
  std::vector<Value> values_;
};

// One row of the table. kinds has one letter per argument in the order of the command line, and
// run may be called only after Parse has accepted the arguments against those kinds.
struct Query {
  const char* name;
  const char* kinds;
  std::function<std::string(Call&)> run;
};

// The plain forms read the record the tool loaded (see main).
#define KR(name, kinds, ...) {#name, kinds, [](Call& c) { return Call::Show(c.db.name(__VA_ARGS__)); }}
// Same shape as KR, but on the dungeon manager, which Call holds by non-const reference because
// some of its queries change tickets.
#define KD(name, kinds, ...) {#name, kinds, [](Call& c) { return Call::Show(c.dm.name(__VA_ARGS__)); }}
// In all three macros the name is both the text typed on the command line and the method called,
// so renaming a method renames its query. The lambdas capture nothing and reach everything through
// c.
#define KE(name, kinds, ...) {#name, kinds, [](Call& c) { return Call::Show(c.etc.name(__VA_ARGS__)); }}

// Built on the first call and returned by reference from then on, so a pointer to a row, as main
// keeps one, stays valid. The order of the rows is the order "list" prints.
const std::vector<Query>& Queries() {
  static const std::vector<Query> q = {
      // stat model
      KR(DataGet_Weapon, "ii", c.i(0), c.i(1)),
      KR(DataGet_Weapon_Now, ""),
      KR(Plus_Damage_Weapon_Lv, "ii", c.i(0), c.i(1)),
      KR(DataGet_Armor, "ii", c.i(0), c.i(1)),
      KR(Get_Max_Level_Upgrade_Armors, ""),
      KR(DataGet_Armor_InforData, ""),
      KR(DataGet_Skin_Ability, "i", c.i(0)),
      KR(DataGet_Shd_Ability_by_Level, "ii", c.i(0), c.i(1)),
      KR(DataGet_Helmet_Ability_by_Level, "ii", c.i(0), c.i(1)),
      KR(DataGet_Wing_Ability_by_Level, "ii", c.i(0), c.i(1)),
      KR(DataGet_Shd_Ab_Plus_by_Level, "ii", c.i(0), c.i(1)),
      KR(DataGet_Helmet_Ab_Plus_by_Level, "ii", c.i(0), c.i(1)),
      KR(DataGet_Wing_Ab_Plus_by_Level, "ii", c.i(0), c.i(1)),
      KR(DataGet_Shd_Ability, "i", c.i(0)),
      KR(DataGet_Helmet_Ability, "i", c.i(0)),
      KR(DataGet_Wing_Ability, "i", c.i(0)),
      KR(DataGet_Custume_All_Auto, ""),
      KR(Get_Normal_Player_Damage, ""),
      KR(Get_Total_Passive_Effect_Skin_Damup, ""),
      KR(GetData_Added_Dam_Charm, ""),
      KR(Get_Total_Damup_Per, ""),
      KR(Get_Total_Damup_Plus, ""),
      KR(Get_Total_Damage_End, ""),
      KR(Get_Total_Default_Attack_Speed, ""),
      KR(Get_Total_Cri_Per, ""),
      KR(Get_Total_Cri_Dam, ""),
      KR(Get_Total_Hp_Player_Lv, ""),
      KR(GetData_Added_Hp_Charm, ""),
      KR(Get_Total_Hpup_Per, ""),
      KR(Get_Total_Hpup_Plus, ""),
      KR(Get_Total_Hp_End, ""),
      KR(GetData_Added_Def_Charm, ""),
      KR(Get_Total_Defup, ""),
      KR(Get_Total_Defup_Per, ""),
      KR(Get_Total_Def_End, ""),
      KR(Get_String_DamDown_Total, ""),
      KR(Get_Total_Move_Speed_Per_up, ""),
      KR(Get_Total_Move_Speed_End, ""),
      KR(Get_Total_Skill_Charge_Float, ""),
      KR(Get_Total_Magic_Chance_Per_up, ""),
      KR(DataGet_Upgrade_Data, "i", c.i(0)),
      KR(Get_Total_Gold_Get_Per_up, ""),
      KR(Get_Total_Exp_Get_Per_up, ""),
      KR(Get_Total_Potion_Max_End, ""),
      KR(Get_Total_Potion_Ability_Persent_End, ""),
      KR(Get_Total_Potion_Ability_Plus_End, ""),
      KR(Get_Total_Miss_Persent_End, ""),
      KR(Get_Total_Block_Persent_End, ""),
      KR(Get_Total_Power, ""),
      KR(GetData_Added_Dam_Plus_Abilityup, ""),
      KR(GetData_Added_Dam_Per_Abilityup, ""),
      KR(GetData_Status_Str_Damup, ""),
      KR(GetData_Added_Hp_Plus_Abilityup, ""),
      KR(GetData_Added_Hp_Per_Abilityup, ""),
      KR(GetData_Status_Vit_Hp, ""),
      KR(GetData_Added_Cri_Per_Abilityup, ""),
      KR(GetData_Added_Cri_Dam_Abilityup, ""),
      KR(GetData_Status_Dex_Movespeed, ""),
      KR(GetData_Status_Int_SkillCharge, ""),
      KR(GetData_Added_Potion_Ability_Plus_Abilityup, ""),
      KR(Get_Defense_DamDown_Float, ""),
      KR(Get_Total_Miss_Per_up, ""),
      KR(Get_Total_Block_Per_up, ""),
      KR(Get_Total_Sp, ""),
      KR(GetData_Status_Data, "ii", c.i(0), c.i(1)),
      KR(Get_Damage_by_Defense, "ii", c.i(0), c.i(1)),
      KR(Get_Sp_Damage_Dot, "ii", c.i(0), c.i(1)),
      KR(Get_Sp_Damage_Hit, "ii", c.i(0), c.i(1)),
      KR(Get_Data_End_Persent_Up, "ffb", c.f(0), c.f(1), c.b(2)),
      // draws, drops, stages, experience
      KR(WeaponDraw, "i", c.i(0)),
      KR(WeaponDraw_with_Type, "ii", c.i(0), c.i(1)),
      KR(Draw_With_Star, "i", c.i(0)),
      KR(DrawNormal, ""),
      KR(Check_Draw_Index_By_Type, "i", c.i(0)),
      KR(Get_Rare_Weapon, "i", c.i(0)),
      KR(Get_Drop_Weapon_By_Mode_Stage, "iii", c.i(0), c.i(1), c.i(2)),
      KR(CheckArray_Weapon, ""),
      KR(Check_Inven_Weapon_Now_Have, ""),
      KR(Check_Inven_Weapon_Draw, "i", c.i(0)),
      KR(Check_Inven_Possible, ""),
      KR(Check_On_AutoSkill, ""),
      KR(Get_Persent_Drop_by_Normal_Persent, "f", c.f(0)),
      KR(Get_Drop_Material_By_Mode_Stage, "iii", c.i(0), c.i(1), c.i(2)),
      KR(Get_Map_Csv_Level, "iii", c.i(0), c.i(1), c.i(2)),
      KR(Get_Map_Csv_Max_Wave, "ii", c.i(0), c.i(1)),
      KR(Get_Map_Csv_Enemy_Index, "iii", c.i(0), c.i(1), c.i(2)),
      KR(Get_Map_Csv_Enemy_Numbers, "iii", c.i(0), c.i(1), c.i(2)),
      KR(Get_Map_Csv_Boss_Index, "iii", c.i(0), c.i(1), c.i(2)),
      KR(Get_Map_Csv_Drop_Always_Materials, "ii", c.i(0), c.i(1)),
      KR(Need_Exp, "i", c.i(0)),
      KR(Get_Exp_by_PlayerLv, "i", c.i(0)),
      KR(View_Persent_Exp_String, "f", c.f(0)),
      // economy
      KR(GetData_Upgrade_Gem, "ii", c.i(0), c.i(1)),
      KR(GetString_Upgrade_Gem_FB, "i", c.i(0)),
      KR(GetData_MaxLv_Upgrade_Gem, "i", c.i(0)),
      KR(GetData_Price_Upgrade_Gem, "ii", c.i(0), c.i(1)),
      KR(Check_RedOn_Gold_Upgrade, ""),
      KR(Check_RedOn_Charm_Upgrade, ""),
      KR(Check_RedOn_m32_Upgrade, ""),
      KR(Check_RedOn_Shop_Draw_Weapon_Rare, ""),
      KR(Get_GoalPack_Lv, "i", c.i(0)),
      KR(Get_GoalPack2_Lv, "i", c.i(0)),
      KR(Check_RedOn_Lvup_Pack_On, ""),
      KR(Check_RedOn_Lvup_Pack2_On, ""),
      KR(Get_Price_Upgrade_Mine, "i", c.i(0)),
      KR(Get_Mine_Data_Spdup, ""),
      KR(Get_Mine_Data_Maxup, ""),
      KR(DataGet_Upgrade_Price, "i", c.i(0)),
      KR(DataGet_Upgrade_Price_Gem, "i", c.i(0)),
      KR(Get_Price_Weapon_Sell, "i", c.i(0)),
      KR(Get_Weapon_Max_Lv, "i", c.i(0)),
      KR(Get_Weapon_Max_Lv_With_W_index, "i", c.i(0)),
      KR(GetData_Price_Weapon_Upgrade, "ii", c.i(0), c.i(1)),
      KR(WeaponUpgrade_, "ii", c.i(0), c.i(1)),
      KR(Check_Persent_Weapon_Upgrade_Great, ""),
      KR(Check_Plus_Numb_Upgrade_Weapon_Great, ""),
      KR(Get_Advance_Weapon_Need, "i", c.i(0)),
      KR(DataGet_Key_Break, "ii", c.i(0), c.i(1)),
      KR(Get_String_Weapon_Name, "i", c.i(0)),
      KR(Get_Sprite_Name_Weapon, "i", c.i(0)),
      KR(DataGet_Shd_Upgrade_Price, "i", c.i(0)),
      KR(DataGet_Helmet_Upgrade_Price, "i", c.i(0)),
      KR(DataGet_Wing_Upgrade_Price, "i", c.i(0)),
      KR(DataGet_Shd_Price, "i", c.i(0)),
      KR(DataGet_Helmet_Price, "i", c.i(0)),
      KR(DataGet_Wing_Price, "i", c.i(0)),
      KR(DataGet_SkinPrice, "i", c.i(0)),
      KR(DataGet_Shd_Buy_Type, "i", c.i(0)),
      KR(DataGet_Helmet_Buy_Type, "i", c.i(0)),
      KR(DataGet_Wing_Buy_Type, "i", c.i(0)),
      KR(DataGet_Skin_Buy_Type, "i", c.i(0)),
      KR(DataGet_Shd_Name, "i", c.i(0)),
      KR(DataGet_Helmet_Name, "i", c.i(0)),
      KR(DataGet_Wing_Name, "i", c.i(0)),
      KR(DataGet_Skin_Name, "i", c.i(0)),
      KR(DataGet_Skill_Value, "i", c.i(0)),
      KR(DataGet_Skill_UpgradePrice, "i", c.i(0)),
      KR(DataGet_Ult_Coldtime, ""),
      KR(DataGet_Ult_Charge_Speed, ""),
      KR(DataGet_Ult_Damage, ""),
      KR(Data_Attack_Speed_Change, "f", c.f(0)),
      KR(GetData_Goldpack, "i", c.i(0)),
      KR(GetData_Craft_Material, "i", c.i(0)),
      KR(GetData_Craft_Etc_Item, "i", c.i(0)),
      KR(GetData_Now_Etc_Item, "i", c.i(0)),
      {"GetData_toPlus_Etc_Item", "ii",
       [](Call& c) {
         // Written out by hand because two calls are needed: first the change, then a read of the
         // same index, so the answer is the amount after the change.
         c.db.GetData_toPlus_Etc_Item(c.i(0), c.i(1));
         return Call::Show(c.db.GetData_Now_Etc_Item(c.i(0)));
       }},
      KR(Get_Chest_Index_by_Star, "i", c.i(0)),
      // quests and display
      KR(Quest_Data, "ii", c.i(0), c.i(1)),
      KR(Max_Quest_Level, "i", c.i(0)),
      KR(Quest_Get_Gem, "i", c.i(0)),
      KR(Quest_Text, "i", c.i(0)),
      KR(Quest_Data_Daily, "i", c.i(0)),
      KR(Quest_Text_Daily, "i", c.i(0)),
      KR(Quest_Get_Numb_Daily, "i", c.i(0)),
      KR(Quest_Bool_Daily, "i", c.i(0)),
      KR(Quest_Data_Gift, "i", c.i(0)),
      KR(Check_Quest_Can_Get_0_0_Sp_Gift, "i", c.i(0)),
      KR(Check_Quest_Can_Get_Quest_Gift, ""),
      KR(Get_String_Number_Gold, "d", c.dbl(0)),
      KR(SecondToTime, "i", c.i(0)),
      KR(DataGet_Text_WeaponSkill, "i", c.i(0)),
      KR(DataGet_Text_ArmorSkill, "i", c.i(0)),
      KR(DataGet_Armor_Name, "i", c.i(0)),
      KR(DataGet_Text_MapName, "i", c.i(0)),
      KR(Get_String_Name_Difficult, "i", c.i(0)),
      KR(Get_String_Name_Dungeon, "iib", c.i(0), c.i(1), c.b(2)),
      KR(Get_String_Attack_Speed_Name, "f", c.f(0)),
      KR(Get_Now_Book_Number_Weapon, ""),
      KR(Get_Color_Star, "i", c.i(0)),
      KR(Get_Color_Material, "i", c.i(0)),
      KR(Get_Color_Difficult, "i", c.i(0)),
      KR(Get_Color_Orange_New, ""),
      KE(Get_String_Txt_Now_Need_Full_Craft, "ddb", c.dbl(0), c.dbl(1), c.b(2)),
      KE(Get_String_Txt_Now_Need_Full_Potion, "ddb", c.dbl(0), c.dbl(1), c.b(2)),
      // dungeon tickets
      KD(Get_Max_Ticket, "i", c.i(0)),
      KD(Get_Now_Ticket, "i", c.i(0)),
      KD(Get_Max_Time_Ticket, "i", c.i(0)),
      KD(Can_Go_Dungeon, "i", c.i(0)),
      {"toUse_Ticket", "i",
       [](Call& c) {
         // The answer is what Get_Now_Ticket reports for that index afterwards, not whether a
         // ticket could be used.
         c.dm.toUse_Ticket(c.i(0));
         return Call::Show(c.dm.Get_Now_Ticket(c.i(0)));
       }},
      {"Get_Plus_Ticket", "ii",
       [](Call& c) {
         // Here the second argument is passed on to the change only; the read afterwards needs
         // just the index.
         c.dm.Get_Plus_Ticket(c.i(0), c.i(1));
         return Call::Show(c.dm.Get_Now_Ticket(c.i(0)));
       }},
      KD(Get_Max_Cleared_Stage, "i", c.i(0)),
      KD(Get_Max_Stage, "i", c.i(0)),
      KD(Get_Drop_Boss_Coin, "i", c.i(0)),
      KD(Get_Drop_Item_Pass, "ii", c.i(0), c.i(1)),
  };
  return q;
}

#undef KR
#undef KD
#undef KE

// Returns 2, while Fail returns 1, so a calling script can tell a malformed command line from a
// query that could not be answered.
int Usage() {
  std::fprintf(stderr,
               "usage: korvalune-rules [--data-dir DIR] [--tables DIR] [--save FILE.json] [--seed N]\n"
               "                       [--culture NAME] QUERY [ARGS...]\n"
               "       korvalune-rules list\n"
               "  --data-dir DIR   preferences folder (the text language); not written\n"
               "  --tables DIR     folder of the 14 data tables (default: the shipped ones)\n"
               "  --save FILE      save record as JSON (default: a new game's record)\n"
               "  --seed N         seed of the random draws, so a draw can be repeated\n"
               "  --culture NAME   number and date texts of culture NAME (RU; default: none)\n"
               "  list             every query with its argument kinds\n");
  return 2;
}

// Messages go to stderr and leave stdout to the answer alone.
int Fail(const std::string& why) {
  std::fprintf(stderr, "korvalune-rules: %s\n", why.c_str());
  return 1;
}

// When the file cannot be opened, text is left as it was. Binary mode hands the bytes to the JSON
// reader without newline conversion.
bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return static_cast<bool>(in) || in.eof();
}

}  // namespace

// Checks run from cheap to costly: options, query name, record, tables, and only then the
// arguments. With several mistakes at once the first of these is the one reported.
int main(int argc, char** argv) {
  std::string dataDir, tablesDir, savePath, seedText, culture;
  bool cultureGiven = false;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // Moves i past the value, so the loop does not see it again. The next word is taken as it
    // stands, even if it begins with dashes; false means that the command line ended first.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    if (a == "--data-dir") {
      if (!value(dataDir)) return Usage();
    } else if (a == "--tables") {
      if (!value(tablesDir)) return Usage();
    } else if (a == "--save") {
      if (!value(savePath)) return Usage();
    } else if (a == "--seed") {
      if (!value(seedText)) return Usage();
    } else if (a == "--culture") {
      if (!value(culture)) return Usage();
      cultureGiven = true;
    } else if (a == "-h" || a == "--help") {
      // Asking for help is no error, so the 2 that Usage returns is dropped.
      Usage();
      return 0;
    } else {
      // Whatever is not a known option lands here, which lets negative numbers such as -5 through
      // as query arguments and lets options stand anywhere: "Need_Exp 5 --seed 7" leaves Need_Exp
      // and 5. A misspelt option ends up here too.
      args.emplace_back(a);
    }
  }
  if (args.empty()) return Usage();

  if (!seedText.empty()) {
    unsigned long long seed = 0;
    // The type is unsigned and the whole text must be used up, so "-1", "7x" and "1.5" are all
    // refused.
    const auto [end, ec] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    if (ec != std::errc() || end != seedText.data() + seedText.size())
      return Fail("--seed needs a whole number, not \"" + seedText + "\"");
    // Seeding comes before the managers are set up and the query runs, so everything drawn from
    // here on follows the seed.
    engine::Random::Seed(seed);
  }
  if (cultureGiven) {
    std::string upper = culture;
    // Folds ASCII letters only and without the locale, so "ru" and "Ru" match RU: 'r' is 114, and
    // 114 - 32 is 82, 'R'. The error message still quotes the name as it was typed.
    for (char& ch : upper) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
    if (upper != "RU") return Fail("no culture named \"" + culture + "\" (known: RU)");
    engine::Cultures::SetCurrent(upper);
  }

  // Answered before any record or table is touched, so it works without them. A row with kinds
  // "ii" prints as "DataGet_Weapon int int".
  if (args[0] == "list") {
    for (const Query& q : Queries()) {
      std::string line = q.name;
      for (const char* k = q.kinds; *k; ++k) line += " " + Call::KindName(*k);
      std::printf("%s\n", line.c_str());
    }
    return 0;
  }

  const Query* query = nullptr;
  for (const Query& q : Queries()) {
    // The match is exact, including case. The loop does not stop at a hit, so of two rows with one
    // name the later would win.
    if (args[0] == q.name) query = &q;
  }
  if (!query) return Fail("no query named \"" + args[0] + "\" (see: korvalune-rules list)");

  // Lives only in this run: queries that use up tickets or add items change this object, and the
  // change ends with the process.
  GameData record;
  if (savePath.empty()) {
    ApplyNewGameValues(record);
  } else {
    std::string text;
    if (!ReadFile(savePath, text)) return Fail("cannot read " + savePath);
    // A save is read into a default GameData; the new-game values are applied only when no file is
    // given.
    const GameDataReadResult read = GameDataFromJson(text, record);
    if (!read.ok) return Fail(savePath + " is not a save record: " + read.error);
  }

  // Preferences only supply the text language here; nothing is saved back.
  if (!dataDir.empty()) {
    // The error_code form does not throw, so a missing or unreachable path simply counts as no
    // folder.
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec)) return Fail("no data folder at " + dataDir);
    engine::PlayerPrefs::Open(dataDir);
  }

  DataTableManager tables;
  tables.Awake();
  const std::string folder = tablesDir.empty() ? DataTableManager::DefaultFolder() : tablesDir;
  {
    std::error_code ec;
    // Checked apart from LoadAll so that a mistyped folder gets its own message rather than the
    // one about unread tables.
    if (!std::filesystem::is_directory(folder, ec)) return Fail("no tables folder at " + folder);
  }
  // An answer from partial tables would look right and be wrong.
  if (!tables.LoadAll(folder)) return Fail("some tables in " + folder + " were not read");

  // Set up after the tables have loaded, so a bad folder ends the run before this point.
  DataBaseScript db;
  db.Awake();
  DB_Dungeon_Manager dm;
  dm.Awake();
  Database_etc etc;
  etc.Start();
  FixedRecordSource source(record);
  // Kept in a named variable so that it lives until the query has run. Locals are destroyed in
  // reverse order, so it goes first, then source, then the record.
  const auto installed = engine::Service<IRecordSource>::Install(source);

  Call call(db, dm, etc, record);
  // args is not empty here, as checked above, so begin() + 1 is valid; it equals end() when the
  // query was given no arguments.
  std::vector<std::string> queryArgs(args.begin() + 1, args.end());
  std::string error;
  if (!call.Parse(query->kinds, queryArgs, error)) return Fail(std::string(query->name) + ": " + error);
  const std::string out = query->run(call);
  std::printf("%s\n", out.c_str());
  // Pairs with the Open above, which ran only when --data-dir was given.
  if (!dataDir.empty()) engine::PlayerPrefs::Close();
  return 0;
}
