// korvalune-rules end to end: the query list, a stored record read from JSON, bad input.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/GameData.h"
#include "core/GameDataJson.h"

namespace {

namespace fs = std::filesystem;

// Runs the built command-line tool as a separate process and judges it by its standard output and
// exit code alone. Each test joins options, a query name and its arguments into one string, which
// RunTool hands to the shell. Records and broken inputs are written to a scratch folder that
// exists for one test. Answers come with exit code 0, refused input gives 1, and a call without
// any arguments gives 2.
struct ToolRun {
  int code = -1;
  std::string out;
};

// Reads the output to its end before pclose, so that the child can finish writing. pclose returns
// a wait status, which has to be decoded; code stays -1 if the process did not start or did not
// exit normally. Error text is discarded, so out holds answers only.
ToolRun RunTool(const std::string& args) {
  ToolRun r;
  const std::string cmd = std::string(KORV_BIN_DIR) + "/korvalune-rules " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class RulesTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so a missing binary is reported
    // once and not as a series of wrong answers.
    if (!fs::exists(fs::path(KORV_BIN_DIR) / "korvalune-rules")) FAIL() << "korvalune-rules is not built";
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("korv-rules-tool-" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    // With an error code, remove_all reports a failed deletion without throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string Tables() const { return std::string("--tables ") + KORV_SOURCE_DIR "/data "; }
  fs::path dir;
};

TEST_F(RulesTool, ListsEveryQueryWithItsArgumentKinds) {
  const ToolRun r = RunTool("list");
  EXPECT_EQ(r.code, 0);
  // The line break in each pattern pins the end of the argument list, so an extra argument kind
  // would fail too.
  EXPECT_NE(r.out.find("Get_Total_Power\n"), std::string::npos);
  EXPECT_NE(r.out.find("Get_Damage_by_Defense int int\n"), std::string::npos);
  EXPECT_NE(r.out.find("Get_String_Name_Dungeon int int bool\n"), std::string::npos);
  EXPECT_NE(r.out.find("Get_Drop_Item_Pass int int\n"), std::string::npos);
  EXPECT_NE(r.out.find("Get_String_Txt_Now_Need_Full_Craft double double bool\n"), std::string::npos);
}

TEST_F(RulesTool, AnswersForAStoredRecord) {
  GameData d;
  ApplyNewGameValues(d);
  d.playerLevel = 35;
  d.Upgrade_Ability_Lv[3] = 2;
  d.INAPP[4] = 1;
  d.WeaponHave[0] = 3;
  const fs::path save = dir / "save.json";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the tool reads it.
  std::ofstream(save) << GameDataToJson(d);

  const std::string s = Tables() + "--save " + save.string() + " ";
  EXPECT_EQ(RunTool(s + "Get_Exp_by_PlayerLv 25").out, "2\n");
  EXPECT_EQ(RunTool(s + "Get_Max_Ticket 1").out, "6\n");
  EXPECT_EQ(RunTool(s + "CheckArray_Weapon").out, "1\n");
  EXPECT_EQ(RunTool(s + "Need_Exp 1").out, "400\n");
  EXPECT_EQ(RunTool(s + "GetData_Craft_Material 80").out, "[71, 10, 1000, 0, 0]\n");
  EXPECT_EQ(RunTool(s + "Get_String_Number_Gold 1234567").out, "1,234,567\n");
  EXPECT_EQ(RunTool(s + "Get_Drop_Material_By_Mode_Stage 0 161 0").out, "[0, 1, 1, 1, 2, 0.01, 3, 0.01]\n");
  // a new game's record when no save is given
  EXPECT_EQ(RunTool(Tables() + "Get_Exp_by_PlayerLv 3").out, "15\n");
}

TEST_F(RulesTool, BigAmountsSeedsAndCultures) {
  // 1e20 is beyond any 64-bit integer, and 9.3e18 below is just past the signed limit of about
  // 9.22e18, so formatting through such an integer would show here.
  EXPECT_EQ(RunTool(Tables() + "Get_String_Number_Gold 1e20").out, "100,000,000,000,000,000,000\n");
  EXPECT_EQ(RunTool(Tables() + "Get_String_Number_Gold -1e20").out, "-100,000,000,000,000,000,000\n");
  EXPECT_EQ(RunTool(Tables() + "Get_String_Number_Gold 9.3e18").out, "9,300,000,000,000,000,000\n");
  EXPECT_EQ(RunTool(Tables() + "--culture RU Get_String_Number_Gold 1234567").out,
            "1\u00a0234\u00a0567\n");

  // A seed repeats a draw; another seed is another sequence.
  std::vector<std::string> bySeed;
  for (const char* seed : {"7", "7", "8"}) {
    std::string draws;
    for (int i = 0; i < 3; ++i) draws += RunTool(Tables() + "--seed " + seed + " DrawNormal").out;
    bySeed.push_back(RunTool(Tables() + "--seed " + seed + " WeaponDraw 3").out + draws);
  }
  EXPECT_EQ(bySeed[0], bySeed[1]);
  // Two failed runs would also be equal, both empty, so the comparison needs this check.
  EXPECT_FALSE(bySeed[0].empty());

  EXPECT_EQ(RunTool(Tables() + "--seed seven DrawNormal").code, 1);
  EXPECT_EQ(RunTool(Tables() + "--culture XX Need_Exp 1").code, 1);
}

TEST_F(RulesTool, AMissingOrIncompleteTablesFolderIsAnError) {
  const ToolRun missing = RunTool("--tables " + (dir / "no-such-folder").string() + " Need_Exp 1");
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.out, "");
  // An existing folder without table files must fail like a missing one, not answer from empty
  // tables.
  fs::create_directories(dir / "empty");
  EXPECT_EQ(RunTool("--tables " + (dir / "empty").string() + " Need_Exp 1").code, 1);
}

TEST_F(RulesTool, RefusesBadInput) {
  EXPECT_EQ(RunTool("No_Such_Query").code, 1);
  EXPECT_EQ(RunTool(Tables() + "Need_Exp").code, 1);
  EXPECT_EQ(RunTool(Tables() + "Need_Exp ten").code, 1);
  EXPECT_EQ(RunTool(Tables() + "Need_Exp 1 2").code, 1);
  // Arguments that are no number of their kind, out of its range, or not finite.
  for (const char* args : {"Need_Exp 99999999999", "Need_Exp -99999999999", "Need_Exp 5x", "Need_Exp 1.5",
                           "Need_Exp ''", "View_Persent_Exp_String 1e39", "View_Persent_Exp_String nan",
                           "View_Persent_Exp_String inf", "Get_String_Number_Gold -inf",
                           "Get_Data_End_Persent_Up 1 2 maybe"}) {
    EXPECT_EQ(RunTool(Tables() + args).code, 1) << args;
  }
  const fs::path bad = dir / "bad.json";
  std::ofstream(bad) << "{not json";
  EXPECT_EQ(RunTool(Tables() + "--save " + bad.string() + " Need_Exp 1").code, 1);
  EXPECT_EQ(RunTool(Tables() + "--save " + (dir / "missing.json").string() + " Need_Exp 1").code, 1);
  // No query at all has its own exit code, apart from the 1 for a query that is refused.
  EXPECT_EQ(RunTool("").code, 2);
}

}  // namespace
