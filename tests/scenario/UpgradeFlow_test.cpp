// One walk through the character screens by their buttons, as a player would: lobby -> skills
// -> book -> abilities -> upgrades -> lobby, the record checked after each step.
#include <gtest/gtest.h>

#include <string>

#include "UpgradeScreensFixture.h"
#include "economy/Upgrade_Text.h"
#include "engine/device/Culture.h"
#include "rules/DataBaseScript.h"

namespace scenario {
namespace {

class UpgradeFlowTest : public UpgradeScreensTest {};

TEST_F(UpgradeFlowTest, LobbySkillsBookAbilitiesUpgradesLobby) {
  // The purse is sized for the walk: 50 rare books buy skill 5 and leave 0, 300 gold less 50 for
  // the ability leaves 250, and 50 gems pay for one special upgrade and leave 0.
  D().Rare_Book = 50;
  D().Normal_Book = 15;
  D().gold = 300;
  D().gem = 50;
  D().PetHave[5] = false;
  Open("3_Lobby");
  // Taken before anything is bought, for the comparison at the end.
  const int powerBefore = RulesInt("Get_Total_Power");

  ASSERT_TRUE(Click("UI_NORMAL/BOTTOM/BTN_SKILL"));
  // The click only starts the scene change; the wait lets it finish before the next path is looked
  // up.
  ASSERT_EQ(Run("wait 0.3\nexpect scene 13_Skill\n"), 0) << LastFailure();
  ASSERT_TRUE(Click("Skill_Script/LIST/OB_BTN_SKILL_INVEN/BTN_Skill_5"));
  ASSERT_TRUE(Click("Skill_Script/CARD/Btn_BUY"));
  ASSERT_TRUE(Click("Skill_Script/CARD/Btn_EQUIP"));
  ASSERT_TRUE(Click("Skill_Script/CARD/Btn_UPGRADE"));
  GameData s = Stored();
  EXPECT_TRUE(s.PetHave[5]);
  EXPECT_EQ(s.SkillEquip[0], 5);
  EXPECT_EQ(s.PetLv[5], 1);
  EXPECT_EQ(s.Rare_Book, 0);

  ASSERT_TRUE(Click("Skill_Script/BTN_BACK"));
  ASSERT_EQ(Run("wait 0.3\nexpect scene 3_Lobby\n"), 0) << LastFailure();
  ASSERT_TRUE(Click("UI_NORMAL/BOTTOM/BTN_BOOK"));
  ASSERT_EQ(Run("wait 0.3\nexpect scene 16_Book\n"), 0) << LastFailure();
  // No book entry has been clicked yet, so opening the book is what marked weapon 0.
  EXPECT_TRUE(Stored().Book_Weapon[0]);
  ASSERT_TRUE(Click("Book_ScriptBox/UI_ALL/GRID/UI_INVEN_0/BTN_Book_7"));

  ASSERT_TRUE(Click("Book_ScriptBox/BTN_BACK"));
  ASSERT_EQ(Run("wait 0.3\n"), 0);
  ASSERT_TRUE(Click("UI_NORMAL/BOTTOM/BTN_PASSIVE"));
  ASSERT_EQ(Run("wait 0.3\nexpect scene 17_Passive\n"), 0) << LastFailure();
  ASSERT_TRUE(Click("Upgrade_Passive/PAGES/INVEN_Upgrade_4/Btn_Upgrade_Gold_12/Btn_Upgrade"));
  // s is a copy, so it is read again after each purchase.
  s = Stored();
  EXPECT_EQ(s.Upgrade_Ability_Lv[12], 1);
  EXPECT_EQ(s.gold, 250);

  ASSERT_TRUE(Click("Upgrade_Passive/BTN_BACK"));
  ASSERT_EQ(Run("wait 0.3\n"), 0);
  ASSERT_TRUE(Click("UI_NORMAL/BOTTOM/BTN_UPGRADE"));
  ASSERT_EQ(Run("wait 0.3\nexpect scene 11_Upgrade\n"), 0) << LastFailure();
  EXPECT_TRUE(Shown("Upgrade/PAGES/Upgrade_Speacial"));
  ASSERT_TRUE(Click("Upgrade/PAGES/Upgrade_Speacial/ROW_6/Upgrade_SU_3"));
  s = Stored();
  EXPECT_EQ(s.UpgradeLv[6], 1);
  EXPECT_EQ(s.gem, 0);

  ASSERT_EQ(Run("back\nwait 0.3\nexpect scene 3_Lobby\n"), 0) << LastFailure();
  EXPECT_GT(RulesInt("Get_Total_Power"), powerBefore);
}

TEST(UpgradeText, FloatsInTheirShortestFormWithTheCulturesMark) {
  struct Case {
    float v;
    const char* want;
  };
  // 0.1f * 7.0f is stored as roughly 0.69999999 yet must print as 0.7, and negative zero must lose
  // its sign.
  const Case cases[] = {{5.0f, "5"}, {0.3f, "0.3"}, {0.1f * 7.0f, "0.7"}, {50.5f, "50.5"}, {-0.0f, "0"}, {10.1f, "10.1"}};
  for (const Case& c : cases) EXPECT_EQ(upgrade_text::FloatText(c.v), c.want) << c.v;
  engine::Cultures::SetCurrent("RU");
  EXPECT_EQ(upgrade_text::FloatText(0.5f), "0,5");
  // The culture is shared by the process, so it is reset for later tests. EXPECT does not return
  // on failure, so this line is still reached.
  engine::Cultures::SetCurrent("");
}

}  // namespace
}  // namespace scenario
