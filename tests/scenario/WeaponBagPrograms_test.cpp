// The bag as the programs run it: a record stored with the save tool, a script played by the
// headless game, the record read back with the save tool.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;

// Runs the two built programs as separate processes on a private data directory, so one hands
// state to the other through the stored record alone. The test plays a short script first, edits
// the dumped JSON, stores it with the save tool, plays a weapon scene script and compares a fresh
// dump. Game and Save pass the same directory, which is what lets the save tool see what the game
// stored.
class WeaponBagProgramsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = fs::path(KORV_BIN_DIR) / "korvalune";
    save = fs::path(KORV_BIN_DIR) / "korvalune-save";
    ASSERT_TRUE(fs::exists(game) && fs::exists(save)) << "the programs are not built";
    static std::atomic<int> n{0};
    // The process id keeps test runs going on side by side apart, and the counter keeps tests
    // within one process apart.
    dir = fs::temp_directory_path() / ("korv-bag-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // The error_code overload reports a failed removal without throwing, so cleanup can't end the
  // test run.
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  korvtest::ShellResult Game(const std::string& script) {
    const fs::path file = dir / "bag.script";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the game starts.
    std::ofstream(file) << script;
    return korvtest::RunShell(game.string() + " --headless --data-dir '" + dir.string() + "' --script '" +
                              file.string() + "'");
  }
  korvtest::ShellResult Save(const std::string& args) {
    return korvtest::RunShell(save.string() + " --data-dir '" + dir.string() + "' " + args);
  }
  nlohmann::json Dump() { return nlohmann::json::parse(Save("dump").out); }
  void Store(const nlohmann::json& record) {
    const fs::path file = dir / "record.json";
    std::ofstream(file) << record.dump();
    ASSERT_EQ(Save("load '" + file.string() + "'").code, 0);
  }
  fs::path game, save, dir;
};

TEST_F(WeaponBagProgramsTest, ElevenStonesCraftedAndAStonelessUpgradeRefused) {
  ASSERT_EQ(Game("wait 0.2\n").code, 0);
  nlohmann::json record = Dump();
  record["WeaponHave"][0] = 2;  // a rarity-2 weapon upgrades with stone 72
  // Eleven crafts use up exactly 110 stones and 1100 gold, that is 10 stones and 100 gold for one
  // stone of the next kind.
  record["material"][71] = 110;
  // With no stone 72 the upgrade must be refused, and the later count of 11 can come from the
  // craft alone.
  record["material"][72] = 0;
  record["gold"] = 1100;
  Store(record);

  const std::string ui = "UI Root/UI_ALL_UI/";
  korvtest::ShellResult refused = Game("load 5_Weapon\nwait 0.5\nclick " + ui + "UI_ButtonSet/BTN_UPGRADE\nwait 0.2\n");
  ASSERT_EQ(refused.code, 0) << refused.out;
  EXPECT_NE(refused.out.find("too few upgrade stones"), std::string::npos) << refused.out;
  // Comparing whole records also catches a change to a field this test doesn't name. The next run
  // starts from the same record.
  EXPECT_EQ(Dump(), record) << "a refused upgrade stores nothing";

  korvtest::ShellResult run = Game("load 5_Weapon\nwait 0.5\nclick " + ui + "UI_NORMAL/tomaterial\nclick " + ui +
                                   "UI_MATERIAL/INVEN_MATERIAL_0/Invens_Craft/Btn_Material_Craft_1/tocraft_material_11x\n"
                                   "expect text \"" + ui + "UI_MATERIAL/INVEN_MATERIAL_0/Invens_Craft/"
                                   "Btn_Material_Craft_1/Label_Craft_End_Mat\" 1(11)\n");
  ASSERT_EQ(run.code, 0) << run.out;
  const nlohmann::json after = Dump();
  EXPECT_EQ(after["material"][71], 0);
  EXPECT_EQ(after["material"][72], 11);
  EXPECT_EQ(after["gold"], 0);
}

}  // namespace
