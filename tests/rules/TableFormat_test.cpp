// The table file format: round trips, tolerated blanks and extra fields, and bad rows that are
// logged with file and line and skipped while the good rows load.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "rules/DataTableManager.h"
#include "rules/RefTableFile.h"

namespace {

// Joins a header line and one formatted line per row, in the order of the vector, which need not
// be id order. The line break goes before each row and not after it, because a break after the
// last row would count as an empty line and be logged as an error.
template <class Row>
std::string TableText(const std::vector<std::pair<int, Row>>& rows) {
  std::string text = RefTableFile::HeaderLine<Row>();
  for (const auto& [id, row] : rows) text += "\n" + RefTableFile::FormatRow(id, row);
  return text;
}

// Parses what CSVLoad hands over into a map keyed by id. A row that ParseRow refuses is left out,
// and emplace keeps the first row of a repeated id. The optional handed receives CSVLoad's return
// value, such as 1 for a text with one row followed by an empty line.
template <class Row>
std::map<int, Row> Load(std::string_view text, int* handed = nullptr) {
  std::map<int, Row> out;
  int n = MADUtils::CSVLoad(
      text,
      [&](const RefTableRow& row) {
        int id = 0;
        Row r;
        if (RefTableFile::ParseRow(row, id, r)) out.emplace(id, r);
      },
      "test.csv");
  if (handed) *handed = n;
  return out;
}

// Picks values that strain the format: blanks at both ends of the name, negative damage, a real
// with no exact decimal form, a byte at its maximum and an empty last field. Salt 7 gives rarity 7
// % 6 = 1, damage -49 and ITEM_W_TYPE 2. Keep salt within 0 to 255, or the byte casts wrap.
RefWeapon SampleWeapon(int salt) {
  RefWeapon w;
  w.ITEM_NAME = "  Blade " + std::to_string(salt) + " ";
  w.ITEM_NAME_INT = 1000 + salt;
  w.ITEM_RARITY = static_cast<std::uint8_t>(salt % 6);
  w.ITEM_DAMAGE = -7 * salt;
  w.ITEM_ATSPEED = 0.1f * static_cast<float>(salt) + 0.0123f;
  w.ITEM_DPS = 123456789;
  w.ITEM_SP_NUM = 255;
  w.ITEM_SP_VALUE = static_cast<std::uint8_t>(salt);
  w.ITME_TYPE = 4;
  w.ITEM_EF_TYPE = 11;
  w.ITEM_GLOW_TYPE = 3;
  w.ITEM_W_TYPE = salt % 5;
  w.ITEM_ETC = "";
  return w;
}

// Covers all 13 columns with EXPECT, so one wrong column does not hide the others. A column added
// to the table needs a line here too.
void ExpectSame(const RefWeapon& a, const RefWeapon& b) {
  EXPECT_EQ(a.ITEM_NAME, b.ITEM_NAME);
  EXPECT_EQ(a.ITEM_NAME_INT, b.ITEM_NAME_INT);
  EXPECT_EQ(a.ITEM_RARITY, b.ITEM_RARITY);
  EXPECT_EQ(a.ITEM_DAMAGE, b.ITEM_DAMAGE);
  EXPECT_EQ(a.ITEM_ATSPEED, b.ITEM_ATSPEED);  // exact: reals are written in round-trip form
  EXPECT_EQ(a.ITEM_DPS, b.ITEM_DPS);
  EXPECT_EQ(a.ITEM_SP_NUM, b.ITEM_SP_NUM);
  EXPECT_EQ(a.ITEM_SP_VALUE, b.ITEM_SP_VALUE);
  EXPECT_EQ(a.ITME_TYPE, b.ITME_TYPE);
  EXPECT_EQ(a.ITEM_EF_TYPE, b.ITEM_EF_TYPE);
  EXPECT_EQ(a.ITEM_GLOW_TYPE, b.ITEM_GLOW_TYPE);
  EXPECT_EQ(a.ITEM_W_TYPE, b.ITEM_W_TYPE);
  EXPECT_EQ(a.ITEM_ETC, b.ITEM_ETC);
}

TEST(TableFormat, WeaponRowsRoundTripFieldByField) {
  std::vector<std::pair<int, RefWeapon>> rows;
  // The negative id gets salt 9, since a salt of -3 would wrap to rarity 253 in the byte cast.
  for (int id : {7, 1, -3, 100}) rows.emplace_back(id, SampleWeapon(id < 0 ? 9 : id));
  engine::LogCapture cap;
  auto loaded = Load<RefWeapon>(TableText(rows));
  EXPECT_TRUE(cap.Errors().empty());
  ASSERT_EQ(loaded.size(), rows.size());
  for (const auto& [id, row] : rows) {
    SCOPED_TRACE(id);
    // Stops before operator[] below could insert a default row for a missing id and report
    // misleading field differences.
    ASSERT_TRUE(loaded.count(id));
    ExpectSame(loaded[id], row);
  }
}

TEST(TableFormat, StageRowRoundTripKeepsEveryWaveColumnInPlace) {
  RefStage_M2 s;
  s.STAGE_NAME = "Golem Hall";
  s.STAGE_LV = 77;
  s.STAGE_WAVE = 5;
  // Six of the 40 wave columns get the distinct values 1 to 6, so a shifted or swapped column
  // shows up as the wrong number.
  int* waves[] = {&s.STAGE_W1_M1, &s.STAGE_W2_M3, &s.STAGE_W3_M7, &s.STAGE_W4_BOSS,
                  &s.STAGE_W5_M1, &s.STAGE_W5_BOSS};
  int v = 1;
  for (int* w : waves) *w = v++;
  s.STAGE_EQ_PERSENT = 0.01f;
  s.STAGE_MATERIAL_PERSENT = 12.5f;
  s.STAGE_GET_MATERIAL_INDEX = 24;
  s.STAGE_GET_MATERIAL_NUMB = 3;
  s.ETC = "x";
  const std::string line = RefTableFile::FormatRow(9, s);
  // id, name, level, waves, then 40 wave columns: W4_BOSS is column 3 + 32 = field 35.
  std::vector<std::string> fields;
  // Splits by hand so that positions are checked without relying on the reader under test. Empty
  // fields are kept, and the break comes before p = c + 1 could wrap npos round to 0.
  for (std::size_t p = 0, c; ; p = c + 1) {
    c = line.find(',', p);
    fields.push_back(line.substr(p, c == std::string::npos ? std::string::npos : c - p));
    if (c == std::string::npos) break;
  }
  // The id plus 53 columns. It must hold before the fixed indexes below are read.
  ASSERT_EQ(fields.size(), 54u);
  EXPECT_EQ(fields[4], "1");    // W1_M1
  // Each wave takes 8 columns, M1 to M7 and then BOSS, starting at field 4. W2_M3 is therefore 4 +
  // 8 + 2 = 14.
  EXPECT_EQ(fields[14], "2");   // W2_M3
  EXPECT_EQ(fields[26], "3");   // W3_M7
  EXPECT_EQ(fields[35], "4");   // W4_BOSS
  EXPECT_EQ(fields[36], "5");   // W5_M1
  EXPECT_EQ(fields[43], "6");   // W5_BOSS
  EXPECT_EQ(fields[51], "24");  // STAGE_GET_MATERIAL_INDEX

  auto loaded = Load<RefStage_M2>(RefTableFile::HeaderLine<RefStage_M2>() + "\n" + line);
  ASSERT_EQ(loaded.count(9), 1u);
  const RefStage_M2& r = loaded[9];
  EXPECT_EQ(r.STAGE_NAME, "Golem Hall");
  EXPECT_EQ(r.STAGE_W4_BOSS, 4);
  EXPECT_EQ(r.STAGE_W5_BOSS, 6);
  EXPECT_EQ(r.STAGE_EQ_PERSENT, 0.01f);
  EXPECT_EQ(r.STAGE_MATERIAL_PERSENT, 12.5f);
  EXPECT_EQ(r.STAGE_GET_MATERIAL_NUMB, 3);
  EXPECT_EQ(r.ETC, "x");
}

// Comparing formatted text lets one check serve every row class. A column left out of the column
// list would be missing from both texts and go unnoticed, which is why the column counts have
// their own test.
TEST(TableFormat, EveryTableRoundTripsThroughItsFormatter) {
  // One row per table with every column set from the column list; equal text after reading back.
  auto check = [](auto tag) {
    using Row = decltype(tag);
    Row row{};
    int n = 0;
    for (const auto& col : RefTableFile::Columns<Row>()) {
      // Numbering from 1 gives neighbouring columns different values, and even 53 columns stay
      // within a byte.
      ++n;
      // The member pointer's type differs by column, so visit picks the branch: text, float, or a
      // cast for the integer types. The branches must be if constexpr, because each one has to
      // compile only for its own type.
      std::visit(
          [&](auto member) {
            using M = std::remove_cvref_t<decltype(row.*member)>;
            if constexpr (std::is_same_v<M, std::string>) row.*member = " t" + std::to_string(n);
            else if constexpr (std::is_same_v<M, float>) row.*member = 0.1f * n;
            else row.*member = static_cast<M>(n);
          },
          col.member);
    }
    const std::string text = RefTableFile::HeaderLine<Row>() + "\n" + RefTableFile::FormatRow(42, row);
    auto loaded = Load<Row>(text);
    // Inside a lambda a failed ASSERT returns from the lambda only, so the remaining tables are
    // still checked.
    ASSERT_EQ(loaded.count(42), 1u);
    EXPECT_EQ(RefTableFile::FormatRow(42, loaded[42]), RefTableFile::FormatRow(42, row));
  };
  check(RefWeapon{}); check(RefSkin{}); check(RefShield{}); check(RefHelmet{});
  check(RefWing{}); check(RefCraft{}); check(RefSkill{}); check(RefFastquest{});
  check(RefStage{}); check(RefStage_M1{}); check(RefStage_M2{}); check(RefStage_M3{});
  check(RefLanguage{}); check(RefName{});
}

// The id is not counted: 13 weapon columns make 14 fields in a line.
TEST(TableFormat, ColumnCountsMatchTheRowClasses) {
  EXPECT_EQ(RefTableFile::Columns<RefWeapon>().size(), 13u);
  EXPECT_EQ(RefTableFile::Columns<RefSkin>().size(), 11u);
  EXPECT_EQ(RefTableFile::Columns<RefShield>().size(), 12u);
  EXPECT_EQ(RefTableFile::Columns<RefHelmet>().size(), 12u);
  EXPECT_EQ(RefTableFile::Columns<RefWing>().size(), 12u);
  EXPECT_EQ(RefTableFile::Columns<RefCraft>().size(), 12u);
  EXPECT_EQ(RefTableFile::Columns<RefSkill>().size(), 14u);
  EXPECT_EQ(RefTableFile::Columns<RefFastquest>().size(), 9u);
  EXPECT_EQ(RefTableFile::Columns<RefStage>().size(), 53u);
  EXPECT_EQ(RefTableFile::Columns<RefStage_M3>().size(), 53u);
  EXPECT_EQ(RefTableFile::Columns<RefLanguage>().size(), 10u);
  EXPECT_EQ(RefTableFile::Columns<RefName>().size(), 10u);
}

// The line has 16 fields where a weapon needs 14, and the last two are ignored. Numbers lose the
// blanks and tabs around them, while text keeps its own. CSVLoad does not compare the header with
// the columns, so this one may say anything.
TEST(TableFormat, BlanksAroundNumbersExtraFieldsAndTextBlanks) {
  const std::string text =
      "whatever, the header, says\n"
      " 5 ,  Name with blanks  , 12 ,3,\t40 , 0.25 ,0, 1,2,3,4,5,6, etc ,extra,more";
  engine::LogCapture cap;
  auto t = Load<RefWeapon>(text);
  EXPECT_TRUE(cap.Errors().empty());
  ASSERT_EQ(t.count(5), 1u);
  const RefWeapon& w = t[5];
  EXPECT_EQ(w.ITEM_NAME, "  Name with blanks  ");
  EXPECT_EQ(w.ITEM_NAME_INT, 12);
  EXPECT_EQ(w.ITEM_RARITY, 3);
  EXPECT_EQ(w.ITEM_DAMAGE, 40);
  EXPECT_FLOAT_EQ(w.ITEM_ATSPEED, 0.25f);
  EXPECT_EQ(w.ITEM_SP_NUM, 1);
  EXPECT_EQ(w.ITEM_W_TYPE, 6);
  EXPECT_EQ(w.ITEM_ETC, " etc ");
}

TEST(TableFormat, HeaderOnlyIsAnEmptyTable) {
  for (std::string_view text : {"ID,EN,KO", "", "ID,EN\r"}) {
    // Starts at -1 so that the 0 expected below must have come from CSVLoad.
    int handed = -1;
    auto t = Load<RefLanguage>(text, &handed);
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(handed, 0);
  }
}

// One case: what names the test, line goes in as the third line of the file, and logged is text
// the error must contain.
struct BadLine {
  const char* what;
  const char* line;
  const char* logged;
};

// Shown in test listings and failures by what it is, not as raw bytes with addresses.
void PrintTo(const BadLine& b, std::ostream* os) { *os << b.what; }

class TableFormatBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(TableFormatBadLine, IsLoggedWithItsLineAndSkipped) {
  const BadLine& c = GetParam();
  const std::string text = std::string("ID,SKIN_NAME,...\n") +
                           "1,Red,1,0,5,0,0,0,100,,1001,2\n" + c.line + "\n" +
                           "3,Blue,2,0,7,1,5,1,0,,1003,4";
  engine::LogCapture cap;
  DataTableManager m;
  MADUtils::CSVLoad(text, [&](const RefTableRow& r) { m.AddDictionaryRefSkin(r); }, "Skin.csv");
  EXPECT_EQ(m.refSkin.size(), 2u) << c.what;
  EXPECT_EQ(m.refSkin.count(1), 1u);
  EXPECT_EQ(m.refSkin.count(3), 1u);
  EXPECT_EQ(m.refSkin[1].SKIN_NAME, "Red") << "a bad line must not replace a good row";
  // Exactly one error per bad line, and at least one must exist before Errors()[0] is read below.
  ASSERT_EQ(cap.Errors().size(), 1u) << c.what;
  EXPECT_TRUE(cap.ContainsError("Skin.csv:3")) << cap.Errors()[0];
  EXPECT_TRUE(cap.ContainsError(c.logged)) << cap.Errors()[0];
}

// A number must be valid as a whole: 5x is not read as 5, a blank is not read as 0, and
// 99999999999 does not fit a 32-bit int. The expected text names the offending column where there
// is one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableFormatBadLine,
    ::testing::Values(
        BadLine{"empty line", "", "empty line"},
        BadLine{"too few fields", "2,Green,1,0,5", "fields"},
        BadLine{"id not a number", "two,Green,1,0,5,0,0,0,100,,1002,2", "id"},
        BadLine{"integer not a number", "2,Green,1,0,fast,0,0,0,100,,1002,2", "SKIN_MSPEED"},
        BadLine{"integer with trailing junk", "2,Green,1,0,5x,0,0,0,100,,1002,2", "SKIN_MSPEED"},
        BadLine{"integer out of range", "2,Green,1,0,5,0,0,0,99999999999,,1002,2", "SKIN_PRICE"},
        BadLine{"blank number", "2,Green,1,0, ,0,0,0,100,,1002,2", "SKIN_MSPEED"},
        BadLine{"repeated id", "1,Again,1,0,5,0,0,0,100,,1001,2", "repeated id 1"}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in these names, so "blank number"
      // becomes blank_number. The texts must also stay unique.
      std::string n = info.param.what;
      for (char& ch : n) if (ch == ' ') ch = '_';
      return n;
    });

TEST(TableFormat, BadRealAndByteColumnsAreSkipped) {
  struct Case { const char* line; const char* column; };
  // A null column marks a row that must load. Bytes are refused outside 0 to 255, so 256 does not
  // wrap to 0. A decimal comma splits 0,3 into two fields, giving speed 0 and 15 fields in all,
  // and such a row loads without an error.
  const Case cases[] = {
      {"2,W,2,2,10,0.3.1,0,0,0,0,0,0,0,", "ITEM_ATSPEED"},
      {"2,W,2,2,10,0,3,0,0,0,0,0,0,0,", nullptr},  // sanity: a good row
      {"2,W,2,256,10,0.3,0,0,0,0,0,0,0,", "ITEM_RARITY"},
      {"2,W,2,-1,10,0.3,0,0,0,0,0,0,0,", "ITEM_RARITY"},
      {"2,W,2,2,10,0.3,0,0,300,0,0,0,0,", "ITEM_SP_VALUE"},
      {"2,W,2,2,10,0,5,0,0,0,0,0,0,0,", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::LogCapture cap;
    DataTableManager m;
    MADUtils::CSVLoad(std::string("h\n") + c.line,
                      [&](const RefTableRow& r) { m.AddDictionaryRefWeapon(r); }, "Weapon.csv");
    if (c.column) {
      EXPECT_TRUE(m.refWeapon.empty());
      EXPECT_TRUE(cap.ContainsError(c.column));
      EXPECT_TRUE(cap.ContainsError("Weapon.csv:2"));
    } else {
      EXPECT_EQ(m.refWeapon.size(), 1u);
      EXPECT_TRUE(cap.Errors().empty());
    }
  }
}

TEST(TableFormat, RealsIgnoreTheProcessLocale) {
  float f = 0;
  EXPECT_TRUE(RefTableFile::ParseReal(" 0.35 ", f));
  EXPECT_FLOAT_EQ(f, 0.35f);
  // A decimal comma fails the whole number instead of yielding the 0 before it.
  EXPECT_FALSE(RefTableFile::ParseReal("0,35", f));
  EXPECT_TRUE(RefTableFile::ParseReal("-2", f));
  EXPECT_FLOAT_EQ(f, -2.0f);
}

// The header, a middle row and a last row without a line feed each end in CR, hence three errors.
// RU is the last column, so a CR left in place would show up there.
TEST(TableFormat, CarriageReturnsAreStrippedAndLoggedWithTheirLines) {
  const std::string text =
      "ID,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU\r\n"
      "1,a,b,c,d,e,f,g,h,i,last\r\n"
      "2,a,b,c,d,e,f,g,h,i,end\r";
  engine::LogCapture cap;
  DataTableManager m;
  MADUtils::CSVLoad(text, [&](const RefTableRow& r) { m.AddDictionaryRefLanguage(r); },
                    "Language.csv");
  ASSERT_EQ(m.refLanguage.size(), 2u);
  EXPECT_EQ(m.refLanguage[1].RU, "last");
  EXPECT_EQ(m.refLanguage[2].RU, "end");
  EXPECT_EQ(cap.Errors().size(), 3u);
  for (const char* where : {"Language.csv:1: CR", "Language.csv:2: CR", "Language.csv:3: CR"})
    EXPECT_TRUE(cap.ContainsError(where)) << where;
}

TEST(TableFormat, LineBreakAfterTheLastRowIsAnEmptyLine) {
  engine::LogCapture cap;
  int handed = 0;
  auto t = Load<RefLanguage>("ID\n1,a,b,c,d,e,f,g,h,i,j\n", &handed);
  EXPECT_EQ(t.size(), 1u);
  EXPECT_EQ(handed, 1);
  EXPECT_TRUE(cap.ContainsError("test.csv:3: empty line"));
}

// Empty text fields still count towards the required number, so these rows load with RU empty.
TEST(TableFormat, RowsNeedNotBeSortedOrContiguous) {
  auto t = Load<RefLanguage>("ID\n90,a,,,,,,,,,\n-4,b,,,,,,,,,\n7,c,,,,,,,,,");
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[90].EN, "a");
  EXPECT_EQ(t[-4].EN, "b");
  EXPECT_EQ(t[7].EN, "c");
  EXPECT_EQ(t[7].RU, "");
}

}  // namespace
