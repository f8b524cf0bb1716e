// The bag's craft tab on a stored record: stones, chests and keys one and eleven at a time at
// the rules' recipes, rows that refuse without a sound or a change, the material page's counts,
// and the upgrade price that follows the stones a craft spent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioSession.h"
#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "economy/Btn_Material2_Craft.h"
#include "economy/Weapon_Script.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"

namespace scenario {
namespace {

// Puts materials, keys and gold on the record, opens one page of the bag's material tab and clicks
// its craft buttons by full path. OpenTab saves the record before it loads the scene, so amounts
// have to be set before calling it. Stored() reloads the saved record over the live one, so a
// change that was not saved is lost there and a craft that forgot to save shows up as no craft.
// Expected costs are written out as numbers in the tests, not asked from the rules.
const std::string kTab = "UI Root/UI_ALL_UI/UI_MATERIAL/";
// Row i turns stone 70 + i into stone 71 + i: row 1 spends 71 to make 72, row 5 spends 75 to make
// 76.
std::string StoneRow(int i) { return kTab + "INVEN_MATERIAL_0/Invens_Craft/Btn_Material_Craft_" + std::to_string(i) + "/"; }
// Row i spends material 26 + i together with material 1 and makes chest 91 + i, so row 2 takes 28
// and 1 and gives 93.
std::string ChestRow(int i) {
  return kTab + "INVEN_MATERIAL_1/Invens_Craft_Chest/Btn_Material2_Craft_" + std::to_string(i) + "/";
}
// Built from kTab when the program starts, so it must stay below kTab in this file.
const std::string kKeyRow = kTab + "INVEN_MATERIAL_2/Invens_Etc_Craft/Btn_Etc_Craft_0/";

class WeaponBagCraftTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));
  }
  GameData& Record() { return DataManager::Instance()->gameData; }
  // Returns a copy, but leaves the reloaded record live as well; references from Record() then
  // show the stored values.
  GameData Stored() {
    DataManager::Instance()->LoadData();
    return Record();
  }
  // Loads the bag, switches to the material view and picks the page: 0 stones, 1 chests, 2 keys, 3
  // the list of materials.
  void OpenTab(int page) {
    DataManager::Instance()->SaveData();
    ASSERT_EQ(Run("load 5_Weapon\nwait 0.5\nclick UI Root/UI_ALL_UI/UI_NORMAL/tomaterial\nclick " + kTab + "totap_mat_" +
                  std::to_string(page) + "\n"),
              0)
        << LastFailure();
  }
  // A wrong path comes back as readable text, so the failed comparison names it.
  static std::string Text(const std::string& path) {
    engine::GameObject* go = engine::Find(path);
    return go ? go->GetComponent<engine::UILabel>()->text() : "(none at " + path + ")";
  }
  // The path must name an existing object that carries a UISprite.
  static float Alpha(const std::string& path) { return engine::Find(path)->GetComponent<engine::UISprite>()->alpha(); }
};

TEST_F(WeaponBagCraftTest, StonesChestsAndKeysCraftOnceOrElevenTimes) {
  // Material counts before and after, the purse before and after.
  struct Mat {
    int id, before, after;
  };
  // Rows that leave out the key counts expect both kinds of key to stay at 0.
  struct Case {
    const char* what;
    int page;
    std::string button;
    std::vector<Mat> mats;
    double goldBefore, goldAfter;
    int silverBefore = 0, silverAfter = 0, goldKeysAfter = 0;
  };
  // Eleven crafts cost eleven times one: 11 x 10 stones and 11 x 100 gold for stone 72. Where a
  // little extra is given, it must be left over: 115 - 110 = 5 stones and 27,500,001 - 27,500,000
  // = 1 gold for stone 76, and 111 - 110 = 1 of material 1 for the chests.
  const Case cases[] = {
      {"one stone 72", 0, StoneRow(1) + "tocraft_material", {{71, 10, 0}, {72, 0, 1}}, 100, 0},
      {"eleven stones 72", 0, StoneRow(1) + "tocraft_material_11x", {{71, 110, 0}, {72, 0, 11}}, 1100, 0},
      {"eleven stones 76", 0, StoneRow(5) + "tocraft_material_11x", {{75, 115, 5}, {76, 0, 11}}, 27500001, 1},
      {"one chest of star 3", 1, ChestRow(2) + "tocraft_material", {{28, 10, 0}, {1, 50, 0}, {93, 0, 1}}, 5000, 0},
      {"eleven chests of star 1", 1, ChestRow(0) + "tocraft_material_11x", {{26, 110, 0}, {1, 111, 1}, {91, 0, 11}},
       1100, 0},
      {"eleven gold keys", 2, kKeyRow + "tocraft_material_11x", {}, 110000, 0, 11000, 0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameData& d = Record();
    d.gold = c.goldBefore;
    d.Sliver_Key = c.silverBefore;
    d.Gold_Key = 0;
    // Clears what the previous case left or made, so that this case's inputs are all there is.
    for (int& m : d.material) m = 0;
    for (const Mat& m : c.mats) d.material[static_cast<std::size_t>(m.id)] = m.before;
    OpenTab(c.page);
    // The counter runs on through the whole session, so the craft is measured against its value
    // just before the click.
    const int sounds = engine::Audio::PlayedCount("ui_upgrade");
    ASSERT_EQ(Run("click " + c.button + "\n"), 0) << LastFailure();
    const GameData after = Stored();
    for (const Mat& m : c.mats) EXPECT_EQ(after.material[static_cast<std::size_t>(m.id)], m.after) << "material " << m.id;
    EXPECT_EQ(after.gold, c.goldAfter);
    EXPECT_EQ(after.Sliver_Key, c.silverAfter);
    EXPECT_EQ(after.Gold_Key, c.goldKeysAfter);
    EXPECT_EQ(engine::Audio::PlayedCount("ui_upgrade"), sounds + 1) << "the row's effect follows a craft";
    // Everything spent: the same button now refuses, silently and without a change.
    const GameData before = Stored();
    const int refusals = engine::Audio::PlayedCount("ui_refused");
    ASSERT_EQ(Run("click " + c.button + "\n"), 0) << LastFailure();
    // The whole record is compared, so a change outside the fields of this case is caught too.
    EXPECT_TRUE(Stored() == before);
    EXPECT_EQ(engine::Audio::PlayedCount("ui_upgrade"), sounds + 1);
    EXPECT_EQ(engine::Audio::PlayedCount("ui_refused"), refusals);
  }
}

TEST_F(WeaponBagCraftTest, RowsShowWhatIsHeldAndNeededAndDimWhatCannotBeMade) {
  GameData& d = Record();
  for (int& m : d.material) m = 0;
  d.material[26] = 500;  // plenty of the dismantle material, none of material 1
  // Enough for one chest at 100 gold, so material 1 alone holds back the single craft; eleven
  // would also be 100 gold short.
  d.gold = 1000;
  OpenTab(1);
  const std::string row = ChestRow(0);
  EXPECT_EQ(Text(row + "Label_Craft_Need_Mat"), "500 / 10");
  EXPECT_EQ(Text(row + "Label_Craft_Need_Mat2"), "0 / 10");
  EXPECT_EQ(Text(row + "Label_Craft_Price"), "100");
  EXPECT_EQ(Text(row + "Label_Craft_End_Mat"), "1(0)");
  auto* second = engine::Find(row + "Label_Craft_Need_Mat2")->GetComponent<engine::UILabel>();
  // Limits on red and green are used, so a small change of shade does not fail the test.
  EXPECT_GT(second->color.r, 0.9f);
  EXPECT_LT(second->color.g, 0.5f) << "a missing input reads red";
  EXPECT_FLOAT_EQ(Alpha(row + "tocraft_material"), 0.35f);
  EXPECT_FLOAT_EQ(Alpha(row + "tocraft_material_11x"), 0.35f);
  const GameData before = Stored();
  // A dimmed button still takes the click, so the refusal has to come from the craft itself.
  ASSERT_EQ(Run("click " + row + "tocraft_material\n"), 0) << LastFailure();
  EXPECT_TRUE(Stored() == before);

  // The gold key row needs 1,000 silver keys and 10,000 gold for one, eleven times that for eleven.
  Record().Sliver_Key = 1000;
  Record().gold = 10000;
  OpenTab(2);
  EXPECT_EQ(Text(kKeyRow + "Label_Craft_Need_Mat"), "1,000 / 1,000");
  EXPECT_EQ(Text(kKeyRow + "Label_Craft_Price"), "10,000");
  EXPECT_FLOAT_EQ(Alpha(kKeyRow + "tocraft_material"), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(kKeyRow + "tocraft_material_11x"), 0.35f);

  // The material page counts what is held; material 0 carries no number.
  Record().material[72] = 1234;
  OpenTab(3);
  const std::string page = kTab + "INVEN_MATERIAL_3/Invens_Material/";
  EXPECT_EQ(Text(page + "Material_72/Label_Now_Have"), "1,234");
  EXPECT_EQ(Text(page + "Material_72/Label_No"), "no.72");
  EXPECT_EQ(Text(page + "Material_0/Label_No"), "");
}

TEST_F(WeaponBagCraftTest, CraftingSpendsStonesTheUpgradePriceThenNoLongerCounts) {
  GameData& d = Record();
  // Empties every weapon slot and its level, so that the weapon set next is the one the bag has to
  // price.
  for (int i = 0; i < 100; ++i) d.WeaponHave[static_cast<std::size_t>(i)] = 0, d.WeaponLv[static_cast<std::size_t>(i)] = 0;
  d.WeaponHave[0] = 2;  // rarity 2: stone 72
  d.material[71] = 10;
  d.material[72] = 1;
  d.gold = 100;
  OpenTab(0);
  // Closing the tab with tox returns to the bag, where the upgrade button's price can be read.
  ASSERT_EQ(Run("click " + StoneRow(1) + "tocraft_material\nclick " + kTab + "tox\n"), 0) << LastFailure();
  // One stone 72 was held and one crafted, so 2 are held against the 1 needed.
  EXPECT_EQ(Text("UI Root/UI_ALL_UI/UI_ButtonSet/BTN_UPGRADE/Label_PriceUpgrade"), "2 / 1");
  // Stones spent by a stone craft below (72 -> 73) are gone from the price at once.
  Record().material[72] = 10;
  Record().gold = 500;
  OpenTab(0);
  ASSERT_EQ(Run("click " + StoneRow(2) + "tocraft_material\nclick " + kTab + "tox\n"), 0) << LastFailure();
  // Row 2 took all 10 stones 72 to make one 73.
  EXPECT_EQ(Record().material[72], 0);
  EXPECT_EQ(Text("UI Root/UI_ALL_UI/UI_ButtonSet/BTN_UPGRADE/Label_PriceUpgrade"), "0 / 1");
  const GameData before = Stored();
  // The click itself succeeds with no stone held; the stored record shows that nothing was bought.
  ASSERT_EQ(Run("click UI Root/UI_ALL_UI/UI_ButtonSet/BTN_UPGRADE\n"), 0) << LastFailure();
  EXPECT_TRUE(Stored() == before) << "no stone goes below 0";
}

}  // namespace
}  // namespace scenario
