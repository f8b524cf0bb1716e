// The sprite and sound list: its rows, its bad rows, and the once-only report of a name that
// is not on it.
#include "engine/core/AssetNames.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/CsvFile.h"
#include "engine/core/Debug.h"

namespace {

using engine::AssetKind;
using engine::AssetNames;

// The list is static state shared by the whole test program, so it is cleared on both sides of a
// case: before, in case something else left a list loaded, and after, so that no later test has
// its names checked against this one's rows.
class AssetNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    AssetNames::Reset();
  }
  void TearDown() override { AssetNames::Reset(); }
};

TEST_F(AssetNamesTest, WithoutAListNothingIsChecked) {
  engine::LogCapture log;
  EXPECT_FALSE(AssetNames::loaded());
  EXPECT_TRUE(AssetNames::Check(AssetKind::Sprite, "anything"));
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AssetNamesTest, RowsAreReadAndBadRowsLoggedWithFileAndLine) {
  engine::LogCapture log;
  const int n = AssetNames::Load(
      "name,kind,source,use\n"
      "gold,sprite,gold.svg,gold coin\r\n"
      "ui_click,sound,click,click\n"
      "broken,sprite,only three\n"
      "odd,picture,odd.svg,not a kind\n"
      ",sprite,x.svg,no name\n"
      "gold,sprite,other.svg,repeat\n"
      "\n"
      "gem,sprite,gem.svg,gem",
      "sprites.csv");
  EXPECT_EQ(n, 3);
  ASSERT_NE(AssetNames::Find("gold"), nullptr);
  EXPECT_EQ(AssetNames::Find("gold")->source, "gold.svg");
  EXPECT_EQ(AssetNames::Find("gold")->use, "gold coin");  // the CR is gone
  EXPECT_EQ(AssetNames::Find("ui_click")->kind, AssetKind::Sound);
  // The last row has no newline after it and must still be read.
  EXPECT_NE(AssetNames::Find("gem"), nullptr);
  EXPECT_EQ(AssetNames::Find("broken"), nullptr);
  EXPECT_TRUE(log.ContainsError("sprites.csv:4:"));
  EXPECT_TRUE(log.ContainsError("sprites.csv:5:"));
  EXPECT_TRUE(log.ContainsError("sprites.csv:6:"));
  EXPECT_TRUE(log.ContainsError("sprites.csv:7:"));
  // The list is read like the tables: the CR and the empty line are logged too.
  EXPECT_TRUE(log.ContainsError("sprites.csv:2: CR stripped"));
  EXPECT_TRUE(log.ContainsError("sprites.csv:8: empty line"));
  EXPECT_EQ(log.Errors().size(), 6u);
}

TEST_F(AssetNamesTest, AnUnlistedNameIsReportedOnceAndAWrongKindCounts) {
  AssetNames::Load("name,kind,source,use\ngold,sprite,gold.svg,coin\nui_click,sound,click,click", "list.csv");
  engine::LogCapture log;
  EXPECT_TRUE(AssetNames::Check(AssetKind::Sprite, "gold"));
  EXPECT_TRUE(AssetNames::Check(AssetKind::Sound, "ui_click"));
  EXPECT_TRUE(AssetNames::Check(AssetKind::Sprite, ""));  // nothing to draw
  EXPECT_TRUE(log.Errors().empty());

  EXPECT_FALSE(AssetNames::Check(AssetKind::Sprite, "missing"));
  EXPECT_FALSE(AssetNames::Check(AssetKind::Sprite, "missing"));
  // "gold" is listed, but as a sprite, so asking for it as a sound fails with a message of its
  // own. Three failed checks therefore give two errors, the second "missing" being silent.
  EXPECT_FALSE(AssetNames::Check(AssetKind::Sound, "gold"));
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(log.Errors()[0], "list.csv: no sprite row 'missing'");
  EXPECT_EQ(log.Errors()[1], "list.csv: no sound row 'gold' (listed as a sprite)");

  // A new list reports again.
  AssetNames::Load("name,kind,source,use", "list.csv");
  // "missing" was already reported under the first list; the count going from 2 to 3 shows that
  // Load also forgets which names were reported.
  EXPECT_FALSE(AssetNames::Check(AssetKind::Sprite, "missing"));
  EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(AssetNamesTest, AMissingFileLeavesNoList) {
  engine::LogCapture log;
  EXPECT_FALSE(AssetNames::LoadFile("/nonexistent/korv/sprites.csv"));
  EXPECT_FALSE(AssetNames::loaded());
  EXPECT_TRUE(log.ContainsError("/nonexistent/korv/sprites.csv"));
}

TEST_F(AssetNamesTest, OnlyARegularFileOfSaneSizeIsRead) {
  char tmpl[] = "/tmp/korv-assets-XXXXXX";
  // mkdtemp writes the final name over the X's, so tmpl has to be a writable array and dir is
  // copied from it only afterwards.
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  const std::string fifo = dir + "/fifo.csv", big = dir + "/big.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // a reader that opened it would wait forever
  if (std::FILE* f = std::fopen(big.c_str(), "wb")) {
    // Rows are added until the size first exceeds the limit, by at most one row of 22 bytes. The
    // text is well formed, so its size is what must get it refused.
    std::string row = "name,kind,source,use\n";
    while (row.size() <= engine::CsvFile::kMaxBytes) row += "x,sprite,x.svg,filler\n";
    std::fwrite(row.data(), 1, row.size(), f);
    std::fclose(f);
  }
  engine::LogCapture log;
  for (const std::string& path : {fifo, dir, big}) {
    EXPECT_FALSE(AssetNames::LoadFile(path)) << path;
    EXPECT_TRUE(log.ContainsError(path)) << path;
  }
  EXPECT_FALSE(AssetNames::loaded());
  ::unlink(fifo.c_str());
  ::unlink(big.c_str());
  ::rmdir(dir.c_str());
}

}  // namespace
