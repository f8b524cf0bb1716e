// Checks on the shipped language and name tables: they load cleanly and hold a text in every
// language for each id the screens ask for (the list in tools/lang/ids.txt).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "rules/DataTableManager.h"

namespace fs = std::filesystem;

namespace {

// Checks the texts of the language and name tables, first as raw files for header and parse
// faults, then as parsed rows. The ids to look up come from a list file for Language.csv, while
// Name.csv is checked row by row. Both row checks end in ExpectTenTexts, which tests the ten
// language fields.
const fs::path kSource = fs::path(KORV_SOURCE_DIR);

const DataTableManager& Tables() {
  static DataTableManager* m = [] {
    auto* t = new DataTableManager();
    t->LoadAll((kSource / "data").string());
    return t;
  }();
  return *m;
}

// Works for both row types because they share the ten field names. The language number in a
// failure message is the position in this array, so 0 is EN and 9 is RU.
template <class Row>
void ExpectTenTexts(const Row& r, int id, const char* table) {
  const std::string* texts[] = {&r.EN, &r.KO, &r.JP, &r.CN, &r.CN2, &r.FR, &r.SP, &r.GE, &r.PO, &r.RU};
  for (int lang = 0; lang < 10; ++lang) {
    const std::string& t = *texts[lang];
    // This failure does not stop the loop, so front() and back() below need their own guard
    // against an empty string.
    EXPECT_FALSE(t.empty()) << table << " id " << id << " language " << lang;
    // Screens glue these to numbers and separators; padding would show as doubled blanks.
    if (!t.empty()) {
      EXPECT_NE(t.front(), ' ') << table << " id " << id << " language " << lang;
      EXPECT_NE(t.back(), ' ') << table << " id " << id << " language " << lang;
    }
  }
}

TEST(LanguageTable, BothTablesLoadWithoutLoggedFaultsAndMatchTheirHeaders) {
  for (const char* name : {"Language.csv", "Name.csv"}) {
    SCOPED_TRACE(name);
    std::string text;
    ASSERT_TRUE(RefTableFile::ReadFile((kSource / "data" / name).string(), text));
    // name is a char pointer; wrapping the literal in std::string makes this compare the
    // characters and not the addresses.
    EXPECT_EQ(text.substr(0, text.find('\n')), name == std::string("Language.csv")
                                                    ? RefTableFile::HeaderLine<RefLanguage>()
                                                    : RefTableFile::HeaderLine<RefName>());
    engine::LogCapture cap;
    int rows = 0;
    MADUtils::CSVLoad(text, [&](const RefTableRow&) { ++rows; }, name);
    EXPECT_GT(rows, 0);
    EXPECT_TRUE(cap.Errors().empty()) << cap.Errors().front();
  }
}

TEST(LanguageTable, EveryListedTextIdHasATextInAllTenLanguages) {
  std::ifstream list(kSource / "tools" / "lang" / "ids.txt");
  ASSERT_TRUE(list) << "tools/lang/ids.txt is missing";
  std::set<int> ids;
  // The id is the part before the first tab, and a line without a tab is used whole. Text that
  // does not start with a number makes stoi throw, which fails the test.
  for (std::string line; std::getline(list, line);)
    if (!line.empty()) ids.insert(std::stoi(line.substr(0, line.find('\t'))));
  // The toasts, the wave banner and the quest titles are among them.
  for (int id : {170, 171, 172, 173, 156, 285, 492, 493}) EXPECT_TRUE(ids.count(id)) << id;

  const auto& lang = Tables().refLanguage;
  for (int id : ids) {
    auto it = lang.find(id);
    if (it == lang.end()) {
      ADD_FAILURE() << "text id " << id << " has no row in Language.csv";
      continue;
    }
    ExpectTenTexts(it->second, id, "Language.csv");
  }
}

TEST(LanguageTable, EveryNameRowButTheEmptySlotHasAllTenLanguages) {
  const auto& names = Tables().refName;
  // Fatal, since at(0) below would throw without the row.
  ASSERT_TRUE(names.count(0));
  const RefName& empty = names.at(0);
  EXPECT_TRUE(empty.EN.empty() && empty.KO.empty() && empty.RU.empty());
  for (const auto& [id, row] : names)
    if (id != 0) ExpectTenTexts(row, id, "Name.csv");
}

}  // namespace
