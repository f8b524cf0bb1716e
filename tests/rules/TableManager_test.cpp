// DataTableManager: loading the 14 files, the text lookups by the "Language" preference, the
// default rows of absent ids and where the shipped tables are found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rules/DataTableManager.h"
#include "rules/RefSkill.h"
#include "rules/RefTableFile.h"
#include "rules/RefWeapon.h"

namespace fs = std::filesystem;

namespace {

// The tables are parsed from text held in the manager's own fields, so these tests read no file.
// The manager is a plain member rather than a scene component, so nothing wakes it unless a test
// does.
class TableManager : public ::testing::Test {
 protected:
  void SetUp() override {
    // The preference outlives a test, so it is removed both before and after; a value left behind
    // would change the column read elsewhere.
    engine::PlayerPrefs::DeleteKey("Language");
    // Row 170 has a different text in each column, so a wrong column shows up. Row 5 has padding
    // around its English text and ends without a line break.
    m.csv_Language =
        "ID,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU\n"
        "170,Wave,웨이브,ウェーブ,波,波次,Vague,Oleada,Welle,Onda,Волна\n"
        "5, padded ,ko,jp,cn,cn2,fr,sp,ge,po,ru";
    m.csv_Name = "ID,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU\n3,Iron Axe,a,b,c,d,e,f,g,h,Axe-RU";
    // The header is generated from RefWeapon, which keeps it in step with the struct; the row
    // below it ends in an empty field.
    m.csv = RefTableFile::HeaderLine<RefWeapon>() + "\n3,Iron Axe,3,3,100,0.45,222,5,5,1,8,0,1,";
    m.Initialize();
  }
  void TearDown() override { engine::PlayerPrefs::DeleteKey("Language"); }
  DataTableManager m;
};

TEST_F(TableManager, LanguageNeverWrittenReadsEnglish) {
  EXPECT_EQ(m.GetLanguageData(170), "Wave");
  // The spaces around a field are part of the text and survive parsing.
  EXPECT_EQ(m.GetLanguageData(5), " padded ");
  EXPECT_EQ(m.GetNameData(3), "Iron Axe");
}

TEST_F(TableManager, EachLanguageValuePicksItsColumnAtEveryCall) {
  const char* expected[] = {"Wave", "웨이브", "ウェーブ", "波", "波次",
                            "Vague", "Oleada", "Welle", "Onda", "Волна"};
  // Value 0 is the EN column and 9 is RU. Nothing is parsed again between passes, so the
  // preference must be read at the time of the lookup.
  for (int lang = 0; lang < 10; ++lang) {
    engine::PlayerPrefs::SetInt("Language", lang);
    EXPECT_EQ(m.GetLanguageData(170), expected[lang]) << lang;
  }
  engine::PlayerPrefs::SetInt("Language", 9);
  EXPECT_EQ(m.GetNameData(3), "Axe-RU");
}

// A damaged preference never blanks the screen (the language buttons included): English,
// with one logged error per bad value rather than one per caption.
TEST_F(TableManager, LanguageOutsideTheTenReadsEnglishLoggedOnce) {
  engine::PlayerPrefs::SetInt("Language", 0);
  const std::string english = m.GetLanguageData(170), englishName = m.GetNameData(3);
  ASSERT_FALSE(english.empty());
  // 10 is the first value past the last column, -1 lies below the first and 1000 is far outside.
  for (int lang : {10, -1, 1000}) {
    SCOPED_TRACE(lang);
    engine::PlayerPrefs::SetInt("Language", lang);
    // A new capture for each value: the three reads below must share a single error, and the next
    // bad value must log its own.
    engine::LogCapture cap;
    EXPECT_EQ(m.GetLanguageData(170), english);
    EXPECT_EQ(m.GetNameData(3), englishName);
    EXPECT_EQ(DataTableManager::LanguageIndex(), 0);
    EXPECT_EQ(cap.Errors().size(), 1u);
  }
}

TEST_F(TableManager, MissingIdsGiveEmptyTextsAndDefaultRowsAndAreLogged) {
  engine::LogCapture cap;
  EXPECT_EQ(m.GetLanguageData(4242), "");
  EXPECT_TRUE(cap.ContainsError("4242"));
  EXPECT_EQ(m.GetNameData(77), "");
  EXPECT_TRUE(cap.ContainsError("77"));

  const RefWeapon& w = m.Weapon(55);
  EXPECT_EQ(w.ITEM_DAMAGE, 0);
  EXPECT_EQ(w.ITEM_RARITY, 0);
  EXPECT_TRUE(cap.ContainsError("Weapon.csv: no row 55"));
  // This fixture gives no text for the stage and skill tables, so here the whole table is empty,
  // not just one row absent.
  EXPECT_EQ(m.Stage_M3(1).STAGE_WAVE, 0);
  EXPECT_EQ(m.Skill(3).SKILL_COLDTIME, 0.0f);
  // The misses above must not have disturbed the row that does exist.
  EXPECT_EQ(m.Weapon(3).ITEM_DAMAGE, 100);
}

TEST_F(TableManager, WeaponDataScalesDamageByLevelAndRarity) {
  // The level comes first and the weapon id second. At level 0 the added term is 0 * 100 * 0.1 * 3
  // = 0, which leaves the plain 100 checked last.
  auto d = m.GetWeaponData(2, 3);
  EXPECT_FLOAT_EQ(d[0], 160.0f);  // 100 + 2 * 100 * 0.1 * 3
  EXPECT_FLOAT_EQ(d[1], 0.45f);
  EXPECT_FLOAT_EQ(m.GetWeaponData(0, 3)[0], 100.0f);
}

TEST_F(TableManager, InstanceIsTheLastToWake) {
  // Parsing the tables in SetUp does not publish the manager; waking does.
  EXPECT_EQ(DataTableManager::Instance(), nullptr);
  m.Awake();
  EXPECT_EQ(DataTableManager::Instance(), &m);
  {
    DataTableManager other;
    other.Awake();
    EXPECT_EQ(DataTableManager::Instance(), &other);
  }
  // The first manager is still alive here, yet it does not become the instance again when the
  // later one goes.
  EXPECT_EQ(DataTableManager::Instance(), nullptr) << "a destroyed manager reads as none";
}

TEST(TableManagerFiles, MissingFilesAreLoggedAndLeaveTheirTablesEmpty) {
  const fs::path dir = fs::temp_directory_path() / ("korv_tables_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    // The unnamed stream closes at the end of its statement, so the file is complete on disk
    // before LoadAll opens it.
    std::ofstream(dir / "Skill.csv", std::ios::binary)
        << RefTableFile::HeaderLine<RefSkill>() << "\n1,Slash,0,1,150,1,8,0.3,0,0,10,,,0,5001";
    std::ofstream(dir / "Stage.csv", std::ios::binary) << "ID,only a header";
  }
  engine::LogCapture cap;
  DataTableManager m;
  // False reports the missing files, but it does not stop the load: the skill row is still read.
  EXPECT_FALSE(m.LoadAll(dir.string()));
  // The size is checked before the lookups by key, since [] on a map would add a missing row.
  EXPECT_EQ(m.refSkill.size(), 1u);
  EXPECT_FLOAT_EQ(m.refSkill[1].SKILL_COLDTIME, 8.0f);
  EXPECT_EQ(m.refSkill[1].NAME_INT, 5001);
  EXPECT_TRUE(m.refStage.empty());
  EXPECT_TRUE(m.refWeapon.empty());
  EXPECT_TRUE(cap.ContainsError("Weapon.csv"));
  EXPECT_TRUE(cap.ContainsError("Stage_M3.csv"));
  EXPECT_FALSE(cap.ContainsError("Skill.csv"));
  // A file with nothing but its header counts as found: its table is empty and no error names it.
  EXPECT_FALSE(cap.ContainsError(dir.string() + "/Stage.csv"));
  EXPECT_TRUE(cap.Contains("csv...LOAD done"));
  fs::remove_all(dir);
}

TEST(TableManagerFiles, DefaultFolderFollowsTheEnvironmentThenFindsTheShippedTables) {
  ::setenv("KORV_TABLES", "/some/where", 1);
  // The variable's value is returned as given, even though no tables were put there.
  EXPECT_EQ(DataTableManager::DefaultFolder(), "/some/where");
  ::unsetenv("KORV_TABLES");
  const fs::path found = DataTableManager::DefaultFolder();
  EXPECT_TRUE(fs::exists(found / "Weapon.csv")) << found;
  // equivalent compares the directories themselves, so a relative or differently spelled path to
  // the same place passes.
  EXPECT_TRUE(fs::equivalent(found, fs::path(KORV_SOURCE_DIR) / "data")) << found;
}

}  // namespace
