/*
 * Converts data table rows between CSV text and row structs, driven by one column list per struct.
 * CSVLoad hands each row to a handler, which can pass it to ParseRow; that walks the struct's list
 * and lets each member's type pick the parser for its field. FormatRow and HeaderLine walk the
 * same list, so a table is written in the order it is read. Fields are matched by position after
 * the id, while the names serve the header line and the error messages. Derived row types borrow
 * their base's list through Rebase, and the macros at the end tie each list to its type.
 */
#include "rules/RefTableFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "rules/RefCraft.h"
#include "rules/RefFastquest.h"
#include "rules/RefHelmet.h"
#include "rules/RefLanguage.h"
#include "rules/RefName.h"
#include "rules/RefShield.h"
#include "rules/RefSkill.h"
#include "rules/RefSkin.h"
#include "rules/RefStage.h"
#include "rules/RefStage_M1.h"
#include "rules/RefStage_M2.h"
#include "rules/RefStage_M3.h"
#include "rules/RefWeapon.h"
#include "rules/RefWing.h"

namespace {

// The result is a view into the caller's text and lives no longer than that text. Other white
// space stays, so a trailing carriage return makes the number parsers below refuse the field.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string Where(const RefTableRow& row) { return row.where(); }

// The order here is the order of the fields: entry 0 reads field 1, as field 0 is the id. Swapping
// two entries of the same type would still compile and parse, but fill the wrong members. The
// member's type also sets the range: ITEM_RARITY takes 0 to 255, ITEM_DAMAGE any int.
const RefColumn<RefWeapon> kWeaponColumns[] = {
    {"ITEM_NAME", &RefWeapon::ITEM_NAME},
    {"ITEM_NAME_INT", &RefWeapon::ITEM_NAME_INT},
    {"ITEM_RARITY", &RefWeapon::ITEM_RARITY},
    {"ITEM_DAMAGE", &RefWeapon::ITEM_DAMAGE},
    {"ITEM_ATSPEED", &RefWeapon::ITEM_ATSPEED},
    {"ITEM_DPS", &RefWeapon::ITEM_DPS},
    {"ITEM_SP_NUM", &RefWeapon::ITEM_SP_NUM},
    {"ITEM_SP_VALUE", &RefWeapon::ITEM_SP_VALUE},
    {"ITME_TYPE", &RefWeapon::ITME_TYPE},
    {"ITEM_EF_TYPE", &RefWeapon::ITEM_EF_TYPE},
    {"ITEM_GLOW_TYPE", &RefWeapon::ITEM_GLOW_TYPE},
    {"ITEM_W_TYPE", &RefWeapon::ITEM_W_TYPE},
    {"ITEM_ETC", &RefWeapon::ITEM_ETC},
};
const RefColumn<RefSkin> kSkinColumns[] = {
    {"SKIN_NAME", &RefSkin::SKIN_NAME},
    {"SKIN_RARE", &RefSkin::SKIN_RARE},
    {"SKIN_TYPE", &RefSkin::SKIN_TYPE},
    {"SKIN_MSPEED", &RefSkin::SKIN_MSPEED},
    {"SKIN_SPNUM", &RefSkin::SKIN_SPNUM},
    {"SKIN_SPVAL", &RefSkin::SKIN_SPVAL},
    {"SKIN_BUYTYPE", &RefSkin::SKIN_BUYTYPE},
    {"SKIN_PRICE", &RefSkin::SKIN_PRICE},
    {"SKIN_ETC", &RefSkin::SKIN_ETC},
    {"NAME_INT", &RefSkin::NAME_INT},
    {"P_DAMUP", &RefSkin::P_DAMUP},
};
// Helmets are read through this list too, so a column added or moved here has to change in both
// data files.
const RefColumn<RefShield> kShieldColumns[] = {
    {"SHIELD_NAME", &RefShield::SHIELD_NAME},
    {"SHIELD_RARE", &RefShield::SHIELD_RARE},
    {"SHIELD_TYPE", &RefShield::SHIELD_TYPE},
    {"SHIELD_HP", &RefShield::SHIELD_HP},
    {"SHIELD_DEF", &RefShield::SHIELD_DEF},
    {"SHIELD_MAGICCHANCE", &RefShield::SHIELD_MAGICCHANCE},
    {"SHIELD_BUYTYPE", &RefShield::SHIELD_BUYTYPE},
    {"SHIELD_PRICE", &RefShield::SHIELD_PRICE},
    {"SHIELD_SPNUM", &RefShield::SHIELD_SPNUM},
    {"SHIELD_SPVAL", &RefShield::SHIELD_SPVAL},
    {"SHIELD_ETC", &RefShield::SHIELD_ETC},
    {"NAME_INT", &RefShield::NAME_INT},
};
const RefColumn<RefWing> kWingColumns[] = {
    {"WING_NAME", &RefWing::WING_NAME},
    {"WING_RARE", &RefWing::WING_RARE},
    {"WING_TYPE", &RefWing::WING_TYPE},
    {"WING_DAMAGE", &RefWing::WING_DAMAGE},
    {"WING_CRITICAL", &RefWing::WING_CRITICAL},
    {"WING_CRI_DAMAGE", &RefWing::WING_CRI_DAMAGE},
    {"WING_BUYTYPE", &RefWing::WING_BUYTYPE},
    {"WING_PRICE", &RefWing::WING_PRICE},
    {"WING_SPNUM", &RefWing::WING_SPNUM},
    {"WING_SPVAL", &RefWing::WING_SPVAL},
    {"WING_ETC", &RefWing::WING_ETC},
    {"NAME_INT", &RefWing::NAME_INT},
};
const RefColumn<RefCraft> kCraftColumns[] = {
    {"C_NAME", &RefCraft::C_NAME},
    {"C_M1", &RefCraft::C_M1},
    {"C_M2", &RefCraft::C_M2},
    {"C_M3", &RefCraft::C_M3},
    {"C_M1_N", &RefCraft::C_M1_N},
    {"C_M2_N", &RefCraft::C_M2_N},
    {"C_M3_N", &RefCraft::C_M3_N},
    {"C_TYPE", &RefCraft::C_TYPE},
    {"C_GETITEMNUM", &RefCraft::C_GETITEMNUM},
    {"C_ETC_NUM", &RefCraft::C_ETC_NUM},
    {"C_ETC_STRING", &RefCraft::C_ETC_STRING},
    {"NAME_INT", &RefCraft::NAME_INT},
};
const RefColumn<RefSkill> kSkillColumns[] = {
    {"SKILL_NAME", &RefSkill::SKILL_NAME},
    {"SKILL_TYPE", &RefSkill::SKILL_TYPE},
    {"SKILL_RARE", &RefSkill::SKILL_RARE},
    {"SKILL_VALUE", &RefSkill::SKILL_VALUE},
    {"SKILL_SKILLNUM", &RefSkill::SKILL_SKILLNUM},
    {"SKILL_COLDTIME", &RefSkill::SKILL_COLDTIME},
    {"SKILL_F_COLDTIME", &RefSkill::SKILL_F_COLDTIME},
    {"SKILL_BUYTYPE", &RefSkill::SKILL_BUYTYPE},
    {"SKILL_PRICE_BUY", &RefSkill::SKILL_PRICE_BUY},
    {"SKILL_PRICE_UPGRADE", &RefSkill::SKILL_PRICE_UPGRADE},
    {"SKILL_INFOR_F", &RefSkill::SKILL_INFOR_F},
    {"SKILL_INFOR_B", &RefSkill::SKILL_INFOR_B},
    {"SKILL_ETC", &RefSkill::SKILL_ETC},
    {"NAME_INT", &RefSkill::NAME_INT},
};
const RefColumn<RefFastquest> kFastquestColumns[] = {
    {"Q_NAME_STRING", &RefFastquest::Q_NAME_STRING},
    {"Q_NAME", &RefFastquest::Q_NAME},
    {"Q_QUEST_TYPE_1", &RefFastquest::Q_QUEST_TYPE_1},
    {"Q_QUEST_TYPE_2", &RefFastquest::Q_QUEST_TYPE_2},
    {"Q_QUEST_VALUE", &RefFastquest::Q_QUEST_VALUE},
    {"Q_REWARD_TYPE_1", &RefFastquest::Q_REWARD_TYPE_1},
    {"Q_REWARD_TYPE_2", &RefFastquest::Q_REWARD_TYPE_2},
    {"Q_REWARD_VALUE", &RefFastquest::Q_REWARD_VALUE},
    {"Q_ETC", &RefFastquest::Q_ETC},
};
// The three dungeon tables use this list as well. Three leading columns, five waves of eight and
// ten closing ones make 53, so a row needs 54 fields with its id. A stage with fewer waves still
// has to fill the spare wave columns with numbers, because ParseInt refuses an empty field.
const RefColumn<RefStage> kStageColumns[] = {
    {"STAGE_NAME", &RefStage::STAGE_NAME},
    {"STAGE_LV", &RefStage::STAGE_LV},
    {"STAGE_WAVE", &RefStage::STAGE_WAVE},
    {"STAGE_W1_M1", &RefStage::STAGE_W1_M1},
    {"STAGE_W1_M2", &RefStage::STAGE_W1_M2},
    {"STAGE_W1_M3", &RefStage::STAGE_W1_M3},
    {"STAGE_W1_M4", &RefStage::STAGE_W1_M4},
    {"STAGE_W1_M5", &RefStage::STAGE_W1_M5},
    {"STAGE_W1_M6", &RefStage::STAGE_W1_M6},
    {"STAGE_W1_M7", &RefStage::STAGE_W1_M7},
    {"STAGE_W1_BOSS", &RefStage::STAGE_W1_BOSS},
    {"STAGE_W2_M1", &RefStage::STAGE_W2_M1},
    {"STAGE_W2_M2", &RefStage::STAGE_W2_M2},
    {"STAGE_W2_M3", &RefStage::STAGE_W2_M3},
    {"STAGE_W2_M4", &RefStage::STAGE_W2_M4},
    {"STAGE_W2_M5", &RefStage::STAGE_W2_M5},
    {"STAGE_W2_M6", &RefStage::STAGE_W2_M6},
    {"STAGE_W2_M7", &RefStage::STAGE_W2_M7},
    {"STAGE_W2_BOSS", &RefStage::STAGE_W2_BOSS},
    {"STAGE_W3_M1", &RefStage::STAGE_W3_M1},
    {"STAGE_W3_M2", &RefStage::STAGE_W3_M2},
    {"STAGE_W3_M3", &RefStage::STAGE_W3_M3},
    {"STAGE_W3_M4", &RefStage::STAGE_W3_M4},
    {"STAGE_W3_M5", &RefStage::STAGE_W3_M5},
    {"STAGE_W3_M6", &RefStage::STAGE_W3_M6},
    {"STAGE_W3_M7", &RefStage::STAGE_W3_M7},
    {"STAGE_W3_BOSS", &RefStage::STAGE_W3_BOSS},
    {"STAGE_W4_M1", &RefStage::STAGE_W4_M1},
    {"STAGE_W4_M2", &RefStage::STAGE_W4_M2},
    {"STAGE_W4_M3", &RefStage::STAGE_W4_M3},
    {"STAGE_W4_M4", &RefStage::STAGE_W4_M4},
    {"STAGE_W4_M5", &RefStage::STAGE_W4_M5},
    {"STAGE_W4_M6", &RefStage::STAGE_W4_M6},
    {"STAGE_W4_M7", &RefStage::STAGE_W4_M7},
    {"STAGE_W4_BOSS", &RefStage::STAGE_W4_BOSS},
    {"STAGE_W5_M1", &RefStage::STAGE_W5_M1},
    {"STAGE_W5_M2", &RefStage::STAGE_W5_M2},
    {"STAGE_W5_M3", &RefStage::STAGE_W5_M3},
    {"STAGE_W5_M4", &RefStage::STAGE_W5_M4},
    {"STAGE_W5_M5", &RefStage::STAGE_W5_M5},
    {"STAGE_W5_M6", &RefStage::STAGE_W5_M6},
    {"STAGE_W5_M7", &RefStage::STAGE_W5_M7},
    {"STAGE_W5_BOSS", &RefStage::STAGE_W5_BOSS},
    {"STAGE_GET_GOLD", &RefStage::STAGE_GET_GOLD},
    {"STAGE_GET_EXP", &RefStage::STAGE_GET_EXP},
    {"STAGE_EQ_TYPE", &RefStage::STAGE_EQ_TYPE},
    {"STAGE_EQ_INDEX", &RefStage::STAGE_EQ_INDEX},
    {"STAGE_EQ_PERSENT", &RefStage::STAGE_EQ_PERSENT},
    {"STAGE_MATERIAL_INDEX", &RefStage::STAGE_MATERIAL_INDEX},
    {"STAGE_MATERIAL_PERSENT", &RefStage::STAGE_MATERIAL_PERSENT},
    {"STAGE_GET_MATERIAL_INDEX", &RefStage::STAGE_GET_MATERIAL_INDEX},
    {"STAGE_GET_MATERIAL_NUMB", &RefStage::STAGE_GET_MATERIAL_NUMB},
    {"ETC", &RefStage::ETC},
};
const RefColumn<RefLanguage> kLanguageColumns[] = {
    {"EN", &RefLanguage::EN},
    {"KO", &RefLanguage::KO},
    {"JP", &RefLanguage::JP},
    {"CN", &RefLanguage::CN},
    {"CN2", &RefLanguage::CN2},
    {"FR", &RefLanguage::FR},
    {"SP", &RefLanguage::SP},
    {"GE", &RefLanguage::GE},
    {"PO", &RefLanguage::PO},
    {"RU", &RefLanguage::RU},
};

// Tables that share a base row's columns reuse its list with the members rebased.
template <class Derived, class Base, std::size_t N>
std::vector<RefColumn<Derived>> Rebase(const RefColumn<Base> (&base)[N]) {
  // Repeats the base list for a derived row, with the same names and order. The
  // KORV_REBASED_COLUMNS macro keeps the result in a function static, so it is built on the first
  // Columns call for that type and the spans handed out stay valid.
  std::vector<RefColumn<Derived>> out;
  out.reserve(N);
  for (const auto& c : base) {
    std::visit(
        [&](auto member) {
          using M = std::remove_reference_t<decltype(std::declval<Base&>().*member)>;
          // A pointer to a base member converts implicitly to a pointer to the same member of the
          // derived type, for example int RefShield::* to int RefHelmet::*, so no cast is needed.
          M Derived::*rebased = member;
          out.push_back(RefColumn<Derived>{c.name, rebased});
        },
        c.member);
  }
  return out;
}

template <class Row>
void AppendField(std::string& line, const Row& row, const RefColumn<Row>& col) {
  std::visit(
      [&](auto member) {
        using M = std::remove_cvref_t<decltype(row.*member)>;
        if constexpr (std::is_same_v<M, std::string>) {
          // Text goes out exactly as stored, with no quotes or escapes added.
          line += row.*member;
        } else if constexpr (std::is_same_v<M, float>) {
          line += RefTableFile::FormatReal(row.*member);
        } else {
          // The cast lets int and byte members share this branch: a byte of 65 is written as "65".
          line += std::to_string(static_cast<int>(row.*member));
        }
      },
      col.member);
}

}  // namespace

int MADUtils::CSVLoad(std::string_view text, const AddDictionary& handler, std::string_view source,
                      std::string_view expectedHeader) {
  return engine::CsvFile::Parse(text, handler, source, expectedHeader);
}

// Leaves out untouched on failure. " +12 " gives 12, while "", "12a", "1.5" and "3000000000" fail,
// the last because it does not fit an int.
bool RefTableFile::ParseInt(std::string_view text, int& out) {
  std::string_view s = TrimBlanks(text);
  // from_chars accepts a minus sign but no plus, so one leading plus is dropped first. The empty
  // test follows it, so a lone "+" fails too.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars is content with a number at the start and reports where it stopped; comparing p
  // with the end is what refuses "12a".
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  out = v;
  return true;
}

bool RefTableFile::ParseReal(std::string_view text, float& out) {
  std::string_view s = TrimBlanks(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  float v = 0.0f;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  // "nan" and "inf" parse, but no stat may hold them.
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

// Parses as int first so that the range is tested before narrowing: "300" is refused, where a bare
// cast would store 44.
bool RefTableFile::ParseByte(std::string_view text, std::uint8_t& out) {
  int v = 0;
  if (!ParseInt(text, v) || v < 0 || v > 255) return false;
  out = static_cast<std::uint8_t>(v);
  return true;
}

std::string RefTableFile::FormatReal(float value) {
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  return std::string(buf, p);
}

bool RefTableFile::ReadFile(const std::string& path, std::string& out, std::string* error) {
  return engine::CsvFile::Read(path, out, error);
}

// Fills a local row and moves it to out at the end, so a refused row leaves out as it was. id is
// written earlier: when a later column fails it already holds the refused row's id, so it counts
// only when the result is true.
template <class Row>
bool RefTableFile::ParseRow(const RefTableRow& row, int& id, Row& out) {
  const auto cols = Columns<Row>();
  // The extra field is the id: 13 weapon columns need 14 fields. This test has to come first, as
  // it covers the indexing of row[0] and row[i + 1] below.
  if (row.size() < cols.size() + 1) {
    engine::Debug::LogError(Where(row) + ": row has " + std::to_string(row.size()) +
                            " fields, needs " + std::to_string(cols.size() + 1) + "; skipped");
    return false;
  }
  if (!ParseInt(row[0], id)) {
    engine::Debug::LogError(Where(row) + ": id \"" + std::string(row[0]) +
                            "\" is not an integer; skipped");
    return false;
  }
  Row parsed{};
  for (std::size_t i = 0; i < cols.size(); ++i) {
    std::string_view field = row[i + 1];
    bool ok = std::visit(
        [&](auto member) {
          auto& dst = parsed.*member;
          using M = std::remove_cvref_t<decltype(dst)>;
          // One branch is compiled per member type. Bytes need their own, since ParseInt writes
          // through an int reference.
          if constexpr (std::is_same_v<M, std::string>) {
            dst.assign(field);
            return true;
          } else if constexpr (std::is_same_v<M, float>) {
            return ParseReal(field, dst);
          } else if constexpr (std::is_same_v<M, std::uint8_t>) {
            return ParseByte(field, dst);
          } else {
            return ParseInt(field, dst);
          }
        },
        cols[i].member);
    // The first bad field ends the row, so a row logs at most one error.
    if (!ok) {
      engine::Debug::LogError(Where(row) + ": column " + cols[i].name + " value \"" +
                              std::string(field) + "\" is not valid; skipped");
      return false;
    }
  }
  out = std::move(parsed);
  return true;
}

template <class Row>
std::string RefTableFile::FormatRow(int id, const Row& row) {
  std::string line = std::to_string(id);
  for (const auto& col : Columns<Row>()) {
    line += ',';
    AppendField(line, row, col);
  }
  return line;
}

// For skins the line begins "ID,SKIN_NAME,SKIN_RARE". Passed to CSVLoad as expectedHeader, it
// refuses a table whose columns stand in another order.
template <class Row>
std::string RefTableFile::HeaderLine() {
  std::string line = "ID";
  for (const auto& col : Columns<Row>()) {
    line += ',';
    line += col.name;
  }
  return line;
}

#define KORV_COLUMNS(Row, array)                                      \
  template <>                                                         \
  std::span<const RefColumn<Row>> RefTableFile::Columns<Row>() {      \
    return array;                                                     \
  }
// A new table needs a column list, a line here or in the rebased group, an instantiation line
// below and a declaration in the header. The template bodies live in this .cpp, so without the
// instantiation a caller elsewhere would fail to link. These specialisations must stand before the
// instantiations that use them.
KORV_COLUMNS(RefWeapon, kWeaponColumns)
KORV_COLUMNS(RefSkin, kSkinColumns)
KORV_COLUMNS(RefShield, kShieldColumns)
KORV_COLUMNS(RefWing, kWingColumns)
KORV_COLUMNS(RefCraft, kCraftColumns)
KORV_COLUMNS(RefSkill, kSkillColumns)
KORV_COLUMNS(RefFastquest, kFastquestColumns)
KORV_COLUMNS(RefStage, kStageColumns)
KORV_COLUMNS(RefLanguage, kLanguageColumns)
#undef KORV_COLUMNS

#define KORV_REBASED_COLUMNS(Row, array)                              \
  template <>                                                         \
  std::span<const RefColumn<Row>> RefTableFile::Columns<Row>() {      \
    static const std::vector<RefColumn<Row>> cols = Rebase<Row>(array); \
    return cols;                                                      \
  }
KORV_REBASED_COLUMNS(RefHelmet, kShieldColumns)
KORV_REBASED_COLUMNS(RefName, kLanguageColumns)
KORV_REBASED_COLUMNS(RefStage_M1, kStageColumns)
KORV_REBASED_COLUMNS(RefStage_M2, kStageColumns)
KORV_REBASED_COLUMNS(RefStage_M3, kStageColumns)
#undef KORV_REBASED_COLUMNS

#define KORV_INSTANTIATE(Row)                                                  \
  template bool RefTableFile::ParseRow<Row>(const RefTableRow&, int&, Row&);  \
  template std::string RefTableFile::FormatRow<Row>(int, const Row&);         \
  template std::string RefTableFile::HeaderLine<Row>();
KORV_INSTANTIATE(RefWeapon)
KORV_INSTANTIATE(RefSkin)
KORV_INSTANTIATE(RefShield)
KORV_INSTANTIATE(RefHelmet)
KORV_INSTANTIATE(RefWing)
KORV_INSTANTIATE(RefCraft)
KORV_INSTANTIATE(RefSkill)
KORV_INSTANTIATE(RefFastquest)
KORV_INSTANTIATE(RefStage)
KORV_INSTANTIATE(RefStage_M1)
KORV_INSTANTIATE(RefStage_M2)
KORV_INSTANTIATE(RefStage_M3)
KORV_INSTANTIATE(RefLanguage)
KORV_INSTANTIATE(RefName)
#undef KORV_INSTANTIATE
