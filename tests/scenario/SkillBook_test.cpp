// The skill screen and the weapon book on stored records: buying with rare books, levelling
// with normal books up to the cap and one past it, equipping into each slot as a swap, a
// damaged record that names no skill; the book's first-opening marks, count and pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UpgradeScreensFixture.h"
#include "economy/Book_ScriptBox.h"
#include "economy/Skill_Script.h"
#include "economy/WeaponPreview.h"
#include "rules/DataBaseScript.h"

namespace scenario {
namespace {

constexpr const char* kCard = "Skill_Script/CARD/";
std::string Cell(int skill) { return "Skill_Script/LIST/OB_BTN_SKILL_INVEN/BTN_Skill_" + std::to_string(skill); }

class SkillScreenTest : public UpgradeScreensTest {};

TEST_F(SkillScreenTest, BuyingTakesExactlyThePriceAndRefusesOneBookShort) {
  const int price = DataBaseScript::Tables().Skill(5).SKILL_PRICE_BUY;
  ASSERT_GT(price, 0);
  D().PetHave[5] = false;
  D().Rare_Book = price - 1;
  Open("13_Skill");
  ASSERT_TRUE(Click(Cell(5)));
  EXPECT_EQ(Label("Skill_Script/CARD/BUY_PRICE/Label_Price"), std::to_string(price));
  Refusals();
  ASSERT_TRUE(Click(std::string(kCard) + "Btn_BUY"));
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(Toast(), kNotEnough);
  EXPECT_FALSE(D().PetHave[5]);
  EXPECT_EQ(D().Rare_Book, price - 1);

  D().Rare_Book = price;
  ASSERT_TRUE(Click(std::string(kCard) + "Btn_BUY"));
  EXPECT_EQ(Refusals(), 0);
  EXPECT_EQ(Toast(), "Purchase complete!");
  EXPECT_TRUE(Stored().PetHave[5]);
  EXPECT_EQ(Stored().Rare_Book, 0);
  // Owned now: the buy button gives way to equip and level up.
  EXPECT_FALSE(Shown(std::string(kCard) + "Btn_BUY"));
  EXPECT_TRUE(Shown(std::string(kCard) + "Btn_EQUIP"));
  EXPECT_TRUE(Shown(std::string(kCard) + "Btn_UPGRADE"));
}

TEST_F(SkillScreenTest, LevellingToTheCapEachPriceFromTheRulesThenNoMore) {
  const int cap = DataBaseScript::InstanceOrDefault().Skill_MaxLv;
  ASSERT_GT(cap, 0);
  D().PetLv[2] = 0;
  D().Normal_Book = 1000000;
  Open("13_Skill");
  ASSERT_TRUE(Click(Cell(2)));
  for (int level = 0; level < cap; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const int price = RulesInt("DataGet_Skill_UpgradePrice 2");
    EXPECT_EQ(Label("Skill_Script/CARD/UPGRADE_PRICE/Label_Price"), DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(price));
    const int books = D().Normal_Book;
    ASSERT_TRUE(Click(std::string(kCard) + "Btn_UPGRADE"));
    EXPECT_EQ(D().PetLv[2], level + 1);
    EXPECT_EQ(D().Normal_Book, books - price);
  }
  EXPECT_EQ(Stored().PetLv[2], cap);
  EXPECT_EQ(Label(std::string(kCard) + "Label_Lv"), "+" + std::to_string(cap));
  // At the cap the button is gone, and the handler itself refuses.
  EXPECT_FALSE(Click(std::string(kCard) + "Btn_UPGRADE"));
  const int books = D().Normal_Book;
  Refusals();
  Skill_Script::instance->toupgrade();
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(Toast(), kAtMax);
  EXPECT_EQ(D().PetLv[2], cap);
  EXPECT_EQ(D().Normal_Book, books);
}

TEST_F(SkillScreenTest, EquippingSwapsSoNoSkillIsHeldTwice) {
  struct Case {
    int slot, skill;
    std::vector<int> want;
  };
  const Case cases[] = {
      {0, 3, {3, 2, 1}}, {1, 7, {1, 7, 3}}, {2, 1, {3, 2, 1}}, {2, 3, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " skill " + std::to_string(c.skill));
    D().SkillEquip = {1, 2, 3};
    D().PetHave[7] = true;
    Open("13_Skill");
    if (c.slot != 0) {
      ASSERT_TRUE(Click("Skill_Script/SLOTS/Btn_Side_" + std::to_string(c.slot)));
    }
    ASSERT_TRUE(Click(Cell(c.skill)));
    if (c.want == std::vector<int>{1, 2, 3}) {
      // The open slot holds it already: equipping is not offered.
      EXPECT_TRUE(Shown(std::string(kCard) + "Btn_EQUIPED"));
      EXPECT_FALSE(Click(std::string(kCard) + "Btn_EQUIP"));
    } else {
      ASSERT_TRUE(Click(std::string(kCard) + "Btn_EQUIP"));
    }
    EXPECT_EQ(D().SkillEquip, c.want);
    EXPECT_EQ(Stored().SkillEquip, c.want);
  }
}

TEST_F(SkillScreenTest, TheOpenSlotsTabKeepsTheShownSkillAndLockedSkillsCannotBeBought) {
  D().PetHave[9] = false;
  D().Rare_Book = 100000;
  Open("13_Skill");
  ASSERT_TRUE(Click(Cell(9)));
  ASSERT_TRUE(Click("Skill_Script/SLOTS/Btn_Side_0"));  // the open slot: nothing changes
  EXPECT_EQ(Skill_Script::instance->Skill_Num, 9);
  // A skill whose buy type is not 0 is locked: no buy button, and the handler takes nothing.
  const auto& rows = DataBaseScript::Tables().refSkill;
  for (const auto& [n, row] : rows) {
    if (row.SKILL_BUYTYPE == 0 || D().PetHave[static_cast<std::size_t>(n)]) continue;
    ASSERT_TRUE(Click(Cell(n)));
    EXPECT_TRUE(Shown(std::string(kCard) + "Btn_LOCKED"));
    Skill_Script::instance->tobuy();
    EXPECT_FALSE(D().PetHave[static_cast<std::size_t>(n)]);
    EXPECT_EQ(D().Rare_Book, 100000);
  }
}

TEST_F(SkillScreenTest, SlotsNamingNoSkillShowAFallbackAndAreLogged) {
  D().SkillEquip = {999, -4, 2};
  Open("13_Skill");
  EXPECT_TRUE(session->Logged("equip slot 0 holds 999"));
  EXPECT_TRUE(session->Logged("equip slot 1 holds -4"));
  EXPECT_EQ(Skill_Script::instance->Skill_Num, 1);
  // A cell number with no skill is refused by the screen, not read out of the arrays.
  Skill_Script::instance->selectskill(5000);
  EXPECT_EQ(Skill_Script::instance->Skill_Num, 1);
  // Equipping over the damaged slot puts a real skill there and keeps slot 2.
  ASSERT_TRUE(Click(Cell(3)));
  ASSERT_TRUE(Click(std::string(kCard) + "Btn_EQUIP"));
  EXPECT_EQ(Stored().SkillEquip, (std::vector<int>{3, -4, 2}));
}

class BookTest : public UpgradeScreensTest {};

TEST_F(BookTest, FirstOpeningMarksTheBagAndCountsEntryZero) {
  D().Book_Weapon.assign(200, false);
  D().WeaponHave.assign(100, 0);
  D().WeaponHave[0] = 5;
  D().WeaponHave[1] = 12;
  D().WeaponHave[2] = 12;
  D().WeaponHave[3] = 500;  // a damaged slot: no entry, skipped
  Open("16_Book");
  EXPECT_TRUE(session->Logged("holds weapon 500"));
  const GameData stored = Stored();
  std::vector<int> marked;
  for (std::size_t i = 0; i < stored.Book_Weapon.size(); ++i)
    if (stored.Book_Weapon[i]) marked.push_back(static_cast<int>(i));
  EXPECT_EQ(marked, (std::vector<int>{0, 1, 5, 12}));
  EXPECT_EQ(Label("Book_ScriptBox/NOW_BOOK/Label_Now_Book"), "4 / 100");
  EXPECT_EQ(Label("Book_ScriptBox/UI_ALL/GRID/Label_Index"), "0 / 5");

  // Later openings change nothing, even with new weapons in the bag.
  D().WeaponHave[4] = 30;
  Open("16_Book");
  EXPECT_FALSE(Stored().Book_Weapon[30]);
}

TEST_F(BookTest, PagesAndAWeaponNeverOwnedStillShowItsNumbers) {
  Open("16_Book");
  EXPECT_FALSE(Shown("Book_ScriptBox/BTN_LEFT"));
  for (int page = 1; page < 5; ++page) ASSERT_TRUE(Click("Book_ScriptBox/BTN_RIGHT"));
  EXPECT_EQ(Label("Book_ScriptBox/UI_ALL/GRID/Label_Index"), "4 / 5");
  EXPECT_FALSE(Shown("Book_ScriptBox/BTN_RIGHT"));
  EXPECT_TRUE(Shown("Book_ScriptBox/UI_ALL/GRID/UI_INVEN_4/BTN_Book_100"));
  ASSERT_FALSE(D().Book_Weapon[100]);
  ASSERT_TRUE(Click("Book_ScriptBox/UI_ALL/GRID/UI_INVEN_4/BTN_Book_100"));
  EXPECT_EQ(Book_ScriptBox::instance->State_Book, 100);
  // The model holder shows the chosen weapon.
  WeaponPreview* model = Book_ScriptBox::instance->OB_3DWEAPON->GetComponent<WeaponPreview>();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Weapon(), 100);
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const int max = db.Get_Weapon_Max_Lv_With_W_index(100);
  EXPECT_EQ(Label("Book_ScriptBox/INFOR/Label_Max_Lv"), "MAX LV (" + std::to_string(max) + ")");
  EXPECT_EQ(Label("Book_ScriptBox/INFOR/DAMAGE/Label_10_Damage"),
            std::to_string(static_cast<int>(db.DataGet_Weapon(D(), 100, max)[0])));
  EXPECT_TRUE(Shown("Book_ScriptBox/UI_ALL/GRID/UI_INVEN_4/BTN_Book_100/OB_LOCK"));
}

}  // namespace
}  // namespace scenario
