// Tables edited or replaced by hand: numbers no stat may hold, a header that does not match
// the columns, CRs anywhere in a line, and a FIFO, device or huge file where a table should be.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "rules/DataTableManager.h"
#include "rules/RefSkill.h"
#include "rules/RefTableFile.h"
#include "rules/RefWeapon.h"

namespace fs = std::filesystem;

namespace {

// A complete weapon row with id 3 and an empty last field. The tests pair it with a bad row or a
// changed header, so that its presence tells what was kept.
const std::string kWeaponRow = "3,Iron Axe,3,3,100,0.45,222,5,5,1,8,0,1,";

TEST(TableHostile, NonFiniteNumbersAreRefusedWithFileAndLine) {
  for (const char* text : {"nan", "NaN", "inf", "-inf", "infinity", "+nan"}) {
    SCOPED_TRACE(text);
    float v = 1.5f;
    EXPECT_FALSE(RefTableFile::ParseReal(text, v));
    // A refused number leaves the caller's value as it was.
    EXPECT_EQ(v, 1.5f);
  }
  float v = 0;
  EXPECT_TRUE(RefTableFile::ParseReal(" 0.45 ", v));
  EXPECT_FLOAT_EQ(v, 0.45f);

  DataTableManager m;
  m.csv = RefTableFile::HeaderLine<RefWeapon>() + "\n" + kWeaponRow + "\n4,Bad Axe,3,3,100,nan,222,5,5,1,8,0,1,";
  engine::LogCapture cap;
  m.Initialize();
  EXPECT_EQ(m.refWeapon.count(3), 1u);
  EXPECT_EQ(m.refWeapon.count(4), 0u);
  EXPECT_TRUE(cap.ContainsError("Weapon.csv:3"));
}

TEST(TableHostile, AHeaderThatDoesNotMatchTheColumnsKeepsTheTableOut) {
  const std::string header = RefTableFile::HeaderLine<RefWeapon>();
  struct Case {
    const char* name;
    std::string header;
    bool loads;
  };
  std::string swapped = header;
  // The replacement has the same 11 characters in length, so only the name differs and not the
  // header's size or column count.
  swapped.replace(swapped.find("ITEM_DAMAGE"), 11, "ITEM_DAMAGX");
  // The header must begin with the exact column names. Further columns may follow, and a trailing
  // CR does not count as a difference.
  const std::vector<Case> cases = {
      {"exact", header, true},
      {"extra columns after", header + ",EXTRA", true},
      {"with CR", header + "\r", true},
      {"renamed column", swapped, false},
      {"placeholder", "ID,...", false},
      {"missing", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataTableManager m;
    m.csv = c.header + "\n" + kWeaponRow;
    engine::LogCapture cap;
    m.Initialize();
    EXPECT_EQ(m.refWeapon.count(3), c.loads ? 1u : 0u);
    // The header error must appear exactly when the table is kept out, so a good header that logs
    // it fails too.
    EXPECT_EQ(cap.ContainsError("Weapon.csv:1: the header"), !c.loads);
  }
}

// Covers two CRs in a row at the end of a line and one inside a field, where the text closes up:
// Mid, CR, dle becomes Middle.
TEST(TableHostile, EveryCRIsStrippedAndLogged) {
  DataTableManager m;
  m.csv_Language = "ID,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU\n"
                   "170,Wave,b,c,d,e,f,g,h,i,Last\r\r\n"
                   "171,Mid\rdle,b,c,d,e,f,g,h,i,Plain\n";
  engine::LogCapture cap;
  m.Initialize();
  ASSERT_EQ(m.refLanguage.count(170), 1u);
  EXPECT_EQ(m.refLanguage[170].RU, "Last");
  EXPECT_EQ(m.refLanguage[171].EN, "Middle");
  EXPECT_TRUE(cap.ContainsError("Language.csv:2: CR stripped"));
  EXPECT_TRUE(cap.ContainsError("Language.csv:3: CR stripped"));
}

TEST(TableHostile, OnlyRegularFilesOfSaneSizeAreRead) {
  const fs::path dir = fs::temp_directory_path() / ("korv_hostile_tables_" + std::to_string(::getpid()));
  // Clears leftovers of an earlier process that had the same id.
  fs::remove_all(dir);
  fs::create_directories(dir);
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* error;
  };
  // Opening a FIFO without a writer would block and /dev/zero never ends, so both must be refused
  // before reading. The link shows that the type of its target counts. The huge file is one byte
  // over the limit.
  const std::vector<Case> cases = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
      {"huge", [](const fs::path& p) { std::ofstream(p).close(); fs::resize_file(p, RefTableFile::kMaxTableBytes + 1); },
       "bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path p = dir / "Skill.csv";
    // Removes the link itself and not the device it points to.
    fs::remove(p);
    c.make(p);
    std::string text = "untouched", error;
    EXPECT_FALSE(RefTableFile::ReadFile(p.string(), text, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_NE(error.find("Skill.csv"), std::string::npos) << error;
    engine::LogCapture cap;
    DataTableManager m;
    // The other tables are missing from this folder, so false alone proves little; the checks on
    // the skill table and the log below carry the case.
    EXPECT_FALSE(m.LoadAll(dir.string()));
    EXPECT_TRUE(m.refSkill.empty());
    EXPECT_TRUE(cap.ContainsError("Skill.csv"));
  }
  fs::remove_all(dir);
}

}  // namespace
