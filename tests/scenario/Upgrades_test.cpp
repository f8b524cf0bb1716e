// The ability, potion, special and stat-point screens on stored records: every row at its
// cap boundary in its currency, prices as korvalune-rules answers them, refusals that change
// nothing, the ticket maximum and combat power that follow a purchase, stat points spent and
// reset, and the page the hand-off preference opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UpgradeScreensFixture.h"
#include "core/DataStream_PFB.h"
#include "core/State_Main.h"
#include "economy/OrbCharmScript.h"
#include "economy/Status_Manager.h"
#include "economy/Upgrade_Passive.h"
#include "economy/Upgrade_Potion.h"
#include "economy/Upgrade_Speacial.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rules/DataBaseScript.h"

namespace scenario {
namespace {

// Sets levels, points and held currency on the live record, lets Open store them and load the
// screen, and then clicks by path. Results are read in three places: the live record through D(),
// the saved one through Stored(), which puts the live record back afterwards, and the labels,
// toast and sounds. Refusals() and Upgrades() return what was heard since their last call, so a
// call with its result dropped, just before a click, starts the count afresh. Prices come from
// Rules(), which writes the live record out for each query, so levels that a query reads from the
// record must be set before asking.
enum class Pay { Stone, Gem, Coin, Gold };

struct AbilityCase {
  Pay pay;
  int page;
  int slot;
};

// Stone rows share the gold rows' button prefix, so only the page and slot tell them apart.
// {Pay::Coin, 3, 20} gives "Upgrade_Passive/PAGES/INVEN_Upgrade_3/Btn_Upgrade_Pupple_20". "UI
// Root/" is left off because Click, Label and Shown add it.
std::string RowPath(const AbilityCase& c) {
  const char* kind = c.pay == Pay::Gem ? "Btn_Upgrade_Gem_" : c.pay == Pay::Coin ? "Btn_Upgrade_Pupple_" : "Btn_Upgrade_Gold_";
  return "Upgrade_Passive/PAGES/INVEN_Upgrade_" + std::to_string(c.page) + "/" + kind + std::to_string(c.slot);
}

class AbilityTest : public UpgradeScreensTest {
 protected:
  // Stones are counted in an int material slot, hence the cast. The largest amount used here, 1e9,
  // still fits a 32-bit int.
  void SetHeld(Pay p, double v) {
    switch (p) {
      case Pay::Stone: D().material[32] = static_cast<int>(v); break;
      case Pay::Gem: D().gem = v; break;
      case Pay::Coin: D().b_coin = v; break;
      case Pay::Gold: D().gold = v; break;
    }
  }
  // Reads the live record, not the stored one. Gold leaves the switch and is answered by the last
  // return, so the function returns a value on every path.
  double HeldNow(Pay p) {
    switch (p) {
      case Pay::Stone: return D().material[32];
      case Pay::Gem: return D().gem;
      case Pay::Coin: return D().b_coin;
      case Pay::Gold: break;
    }
    return D().gold;
  }
  // Calls the purchase handler without going through the button, which is hidden at the cap and so
  // cannot be clicked. The passive scene has to be open for the instance to be found. The ASSERT
  // leaves this helper alone; the calling test goes on to its own checks.
  void CallHandler(const AbilityCase& c) {
    OrbCharmScript* orb = OrbCharmScript::instance.get();
    ASSERT_NE(orb, nullptr);
    switch (c.pay) {
      // The stone handler is told which material pays; 32 must stay the same index that SetHeld
      // and HeldNow use.
      case Pay::Stone: orb->up_ab_material(c.slot, 32); break;
      case Pay::Gem: orb->up_ab_gem(c.slot); break;
      case Pay::Coin: orb->up_ab_pcoin(c.slot); break;
      case Pay::Gold: orb->up_ab_gold(c.slot); break;
    }
  }
};

// Each currency's pages, with the short caps (tickets 2, refill 10) and the banded prices.
const AbilityCase kAbility[] = {
    {Pay::Stone, 0, 31}, {Pay::Stone, 0, 35}, {Pay::Gem, 1, 0},   {Pay::Gem, 1, 2},    {Pay::Gem, 2, 3},
    {Pay::Gem, 2, 4},    {Pay::Coin, 3, 20},  {Pay::Coin, 3, 22}, {Pay::Gold, 4, 11},  {Pay::Gold, 4, 12},
    {Pay::Gold, 4, 15},
};

// The record is carried from row to row, so rows tested earlier stay at their caps while later
// ones run.
TEST_F(AbilityTest, EachRowBuysUpToItsCapAtTheRulesPriceAndNoFurther) {
  for (const AbilityCase& c : kAbility) {
    SCOPED_TRACE(RowPath(c));
    const int cap = RulesInt("GetData_MaxLv_Upgrade_Gem " + std::to_string(c.slot));
    ASSERT_GT(cap, 0);
    // The first and the last purchase of the row: a cap of 2 gives levels 0 and 1, a cap of 10
    // gives 0 and 9. The order matters, because buying at cap - 1 leaves the row at its cap for
    // the checks after the loop.
    for (int level : {0, cap - 1}) {
      SCOPED_TRACE("level " + std::to_string(level));
      D().Upgrade_Ability_Lv[static_cast<std::size_t>(c.slot)] = level;
      const int price = RulesInt("GetData_Price_Upgrade_Gem " + std::to_string(c.slot) + " " + std::to_string(level));
      // A price of 0 would make the amount below -1, and the refusal would then prove nothing
      // about the price.
      ASSERT_GT(price, 0);
      // One unit short: refused with its toast, nothing taken.
      SetHeld(c.pay, price - 1);
      Open("17_Passive");
      // The row's page has to be up before its button can be clicked; the scene is loaded anew for
      // each level, so the tab is chosen each time.
      ASSERT_TRUE(Click("Upgrade_Passive/TAB_" + std::to_string(c.page)));
      EXPECT_EQ(Label(RowPath(c) + "/PRICE/Label_UpgradePrice"), DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(price));
      // Drops the refusals heard so far, so that the 1 expected below belongs to this click.
      Refusals();
      ASSERT_TRUE(Click(RowPath(c) + "/Btn_Upgrade"));
      EXPECT_EQ(Refusals(), 1);
      EXPECT_EQ(Toast(), kNotEnough);
      EXPECT_EQ(D().Upgrade_Ability_Lv[static_cast<std::size_t>(c.slot)], level);
      EXPECT_EQ(HeldNow(c.pay), price - 1);
      // Exactly the price: one level, paid in full, stored without a lobby to redraw.
      SetHeld(c.pay, price);
      Upgrades();
      // The scene is not reopened after the amount was raised on the live record, so this passes
      // only if the purchase looks at the amount held at the moment of the click.
      ASSERT_TRUE(Click(RowPath(c) + "/Btn_Upgrade"));
      EXPECT_EQ(Upgrades(), 1);
      EXPECT_EQ(D().Upgrade_Ability_Lv[static_cast<std::size_t>(c.slot)], level + 1);
      EXPECT_EQ(HeldNow(c.pay), 0.0);
      const GameData stored = Stored();
      EXPECT_EQ(stored.Upgrade_Ability_Lv[static_cast<std::size_t>(c.slot)], level + 1);
    }
    // At the cap the button is hidden and the marker shown; the handler refuses one past it.
    EXPECT_FALSE(Shown(RowPath(c) + "/Btn_Upgrade"));
    EXPECT_TRUE(Shown(RowPath(c) + "/Btn_Max"));
    // rfind with position 0 can match only at the start, so this asks whether the value begins
    // with the colour tag; any other text gives npos.
    EXPECT_EQ(Label(RowPath(c) + "/Label_Value").rfind("[99ff00]", 0), 0u);
    // Plenty in hand, so that a lack of currency cannot be the reason for the refusal.
    SetHeld(c.pay, 1e9);
    Refusals();
    CallHandler(c);
    EXPECT_EQ(Refusals(), 1);
    EXPECT_EQ(Toast(), kAtMax);
    EXPECT_EQ(D().Upgrade_Ability_Lv[static_cast<std::size_t>(c.slot)], cap);
    EXPECT_EQ(HeldNow(c.pay), 1e9);
  }
}

// The maximum is read from the running DataStream_PFB with no scene load between purchase and
// check, so the purchase itself has to refresh it. Comparing with the rules as well shows that the
// refreshed number matches the record's new level.
TEST_F(AbilityTest, TheGemTicketUpgradeRaisesTheBossRaidMaximumAtOnce) {
  D().Upgrade_Ability_Lv[3] = 0;
  D().gem = 1e6;
  Open("17_Passive");
  DataStream_PFB* stream = DataStream_PFB::instance.get();
  ASSERT_NE(stream, nullptr);
  const int before = stream->Max_Ticket_Ins[1];
  EXPECT_EQ(before, RulesInt("Get_Max_Ticket 1"));
  ASSERT_TRUE(Click("Upgrade_Passive/TAB_2"));
  ASSERT_TRUE(Click("Upgrade_Passive/PAGES/INVEN_Upgrade_2/Btn_Upgrade_Gem_3/Btn_Upgrade"));
  EXPECT_EQ(stream->Max_Ticket_Ins[1], before + 1);
  EXPECT_EQ(stream->Max_Ticket_Ins[1], RulesInt("Get_Max_Ticket 1"));
}

// The lobby is visited before and after the purchase, because its label is compared between two
// separate loads of the scene.
TEST_F(AbilityTest, CombatPowerRisesOnTheScreenAndInTheLobby) {
  D().gold = 1e6;
  Open("3_Lobby");
  const std::string lobbyBefore = Label("UI_NORMAL/PLAYER/Label_Power");
  // Asked before the purchase: the rules answer from the live record, so the same query gives the
  // new power afterwards.
  const int before = RulesInt("Get_Total_Power");
  Open("17_Passive");
  EXPECT_EQ(Label("Upgrade_Passive/SUMMARY/Power/Value"), DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(before));
  // No tab is clicked first, so the gold page has to be the one showing when the scene opens.
  ASSERT_TRUE(Click("Upgrade_Passive/PAGES/INVEN_Upgrade_4/Btn_Upgrade_Gold_11/Btn_Upgrade"));
  const int after = RulesInt("Get_Total_Power");
  EXPECT_GT(after, before);
  EXPECT_EQ(Label("Upgrade_Passive/SUMMARY/Power/Value"), DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(after));
  EXPECT_EQ(Label("Upgrade_Passive/SUMMARY/Damage/Value"), "+2% + 1");
  Open("3_Lobby");
  EXPECT_NE(Label("UI_NORMAL/PLAYER/Label_Power"), lobbyBefore);
  // The lobby label may hold more than the number, so the formatted power is searched for inside
  // it.
  EXPECT_NE(Label("UI_NORMAL/PLAYER/Label_Power").find(DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(after)),
            std::string::npos);
}

TEST_F(AbilityTest, ANegativeStoredLevelIsPricedAndRaisedAsLevelZero) {
  // Slot 20's first band would price level -7 below zero: the level is read as 0.
  D().Upgrade_Ability_Lv[20] = -7;
  // The query names level 0 outright while the record still holds -7.
  const int price = RulesInt("GetData_Price_Upgrade_Gem 20 0");
  D().b_coin = price;
  Open("17_Passive");
  ASSERT_TRUE(Click("Upgrade_Passive/TAB_3"));
  EXPECT_EQ(Label("Upgrade_Passive/PAGES/INVEN_Upgrade_3/Btn_Upgrade_Pupple_20/PRICE/Label_UpgradePrice"), std::to_string(price));
  ASSERT_TRUE(Click("Upgrade_Passive/PAGES/INVEN_Upgrade_3/Btn_Upgrade_Pupple_20/Btn_Upgrade"));
  // Read as level 0, one purchase gives 1; adding one to the raw value would give -6.
  EXPECT_EQ(Stored().Upgrade_Ability_Lv[20], 1);
  EXPECT_EQ(D().b_coin, 0.0);
}

// Tabs 1 and 2 are not checked, as they are paid in gems and this test does not set the gem
// amount.
TEST_F(AbilityTest, TheTabsRedDotsFollowWhatCanBeBought) {
  D().gold = 50;  // exactly one level of a gold row
  D().b_coin = 0;
  D().material[32] = 0;
  Open("17_Passive");
  EXPECT_TRUE(Shown("Upgrade_Passive/TAB_4/RedIcon"));
  EXPECT_FALSE(Shown("Upgrade_Passive/TAB_3/RedIcon"));
  EXPECT_FALSE(Shown("Upgrade_Passive/TAB_0/RedIcon"));
  // Takes all 50 gold, so the dot has to go out on the open screen, without a reload.
  ASSERT_TRUE(Click("Upgrade_Passive/PAGES/INVEN_Upgrade_4/Btn_Upgrade_Gold_13/Btn_Upgrade"));
  EXPECT_FALSE(Shown("Upgrade_Passive/TAB_4/RedIcon"));
}

class PotionSpecialTest : public UpgradeScreensTest {};

TEST_F(PotionSpecialTest, EachUpgradeAtItsCapBoundaryAndTheRulesPrice) {
  // page is the value written to the UPGRADE preference, button the path below Upgrade/PAGES, and
  // slot the index into UpgradeLv. gems picks three things together: the currency, the cap and the
  // price query.
  struct Case {
    int page;
    std::string button;
    int slot;
    bool gems;
  };
  const Case cases[] = {
      {2, "Upgrade_Potion/ROWS/ROW_2/Upgrade_PU_2", 2, false}, {2, "Upgrade_Potion/ROWS/ROW_3/Upgrade_PU_3", 3, false},
      {0, "Upgrade_Speacial/ROW_4/Upgrade_SU_1", 4, true},     {0, "Upgrade_Speacial/ROW_5/Upgrade_SU_2", 5, true},
      {0, "Upgrade_Speacial/ROW_6/Upgrade_SU_3", 6, true},     {0, "Upgrade_Speacial/ROW_7/Upgrade_SU_4", 7, true},
  };
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const int cap = c.gems ? db.Speacial_UpgradeMaxLv : db.Potion_UpgradeMaxLv;
    ASSERT_GT(cap, 0);
    // A reference into the live record, so writing held changes the purse itself. It stays good
    // through Stored(), which assigns the record back in place.
    double& held = c.gems ? D().gem : D().gold;
    const std::string query = std::string(c.gems ? "DataGet_Upgrade_Price_Gem " : "DataGet_Upgrade_Price ") + std::to_string(c.slot);
    for (int level : {0, cap - 1}) {
      D().UpgradeLv[static_cast<std::size_t>(c.slot)] = level;
      // This query takes no level, unlike the ability one; the tool reads it from the record, so
      // UpgradeLv must be set first.
      const int price = RulesInt(query);
      held = price - 1;
      // Set before Open, because the scene picks its page from the preference when it loads.
      engine::PlayerPrefs::SetInt("UPGRADE", c.page);
      Open("11_Upgrade");
      Refusals();
      ASSERT_TRUE(Click("Upgrade/PAGES/" + c.button));
      EXPECT_EQ(Refusals(), 1);
      EXPECT_EQ(Toast(), kNotEnough);
      EXPECT_EQ(D().UpgradeLv[static_cast<std::size_t>(c.slot)], level);
      held = price;
      Upgrades();
      ASSERT_TRUE(Click("Upgrade/PAGES/" + c.button));
      EXPECT_EQ(Upgrades(), 1);
      EXPECT_EQ(Toast(), "Upgrade successful!");
      EXPECT_EQ(held, 0.0);
      EXPECT_EQ(Stored().UpgradeLv[static_cast<std::size_t>(c.slot)], level + 1);
    }
    EXPECT_FALSE(Click("Upgrade/PAGES/" + c.button)) << "hidden at the cap";
    held = 1e9;
    Refusals();
    // The panel's handler carries the button's own name, so the part after the last slash is sent:
    // "Upgrade_Speacial/ROW_4/Upgrade_SU_1" sends "Upgrade_SU_1". Renaming a button without its
    // handler would break this step.
    if (c.gems) engine::UI::FindByPath("UI Root/Upgrade/PAGES/Upgrade_Speacial")->SendMessage(c.button.substr(c.button.rfind('/') + 1));
    else engine::UI::FindByPath("UI Root/Upgrade/PAGES/Upgrade_Potion")->SendMessage(c.button.substr(c.button.rfind('/') + 1));
    EXPECT_EQ(Refusals(), 1);
    EXPECT_EQ(D().UpgradeLv[static_cast<std::size_t>(c.slot)], cap);
    EXPECT_EQ(held, 1e9);
  }
  // The potion cap upgrade shows in the counter beside the panel.
  const int potionCap = 15 + db.Potion_UpgradeMaxLv;
  // Relies on the loop above having left the potion rows at their cap.
  EXPECT_EQ(db.Get_Total_Potion_Max_End(D()), potionCap);
  engine::PlayerPrefs::SetInt("UPGRADE", 2);
  Open("11_Upgrade");
  // The count held stands before the slash, so only the maximum is searched for.
  EXPECT_NE(Label("Upgrade/PAGES/Upgrade_Potion/Shop_Items/Label_LV_TEXT_POTION").find("/ " + std::to_string(potionCap)),
            std::string::npos);
}

// A number outside the pages opens page 0, as the shop's controller does for its own pages.
TEST_F(PotionSpecialTest, TheHandOffPreferenceOpensItsPage) {
  struct Case {
    int pref;
    const char* shown;
  };
  // 0 and 2 are the numbers with a page of their own; 1, between them, falls back to page 0 just
  // like 9 and -3.
  const Case cases[] = {{0, "Upgrade_Speacial"}, {2, "Upgrade_Potion"}, {1, "Upgrade_Speacial"},
                        {9, "Upgrade_Speacial"}, {-3, "Upgrade_Speacial"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pref);
    engine::PlayerPrefs::SetInt("UPGRADE", c.pref);
    Open("11_Upgrade");
    EXPECT_TRUE(Shown(std::string("Upgrade/PAGES/") + c.shown));
    // The other page must be hidden too, or both could be drawn over each other and the check
    // above would still pass.
    EXPECT_FALSE(Shown(std::string("Upgrade/PAGES/") + (std::string(c.shown) == "Upgrade_Potion" ? "Upgrade_Speacial" : "Upgrade_Potion")));
  }
  // The last row left the special page up, so both tab clicks have to change the page.
  ASSERT_TRUE(Click("Upgrade/totap_1_2"));
  EXPECT_TRUE(Shown("Upgrade/PAGES/Upgrade_Potion/Shop_Items/Label_LV_TEXT_POTION"));
  ASSERT_TRUE(Click("Upgrade/totap_1_0"));
  EXPECT_TRUE(Shown("Upgrade/PAGES/Upgrade_Speacial"));
}

class StatPointTest : public UpgradeScreensTest {
 protected:
  // Ends in a slash, so child names are appended directly.
  static constexpr const char* kPanel = "UI_NORMAL/TABS/STATUS/STAT_POINTS/Status_Manager/";
  // The points are on a lobby tab, so the lobby is loaded first. Set the record before calling
  // this, since Open stores it.
  void OpenStatPoints() {
    Open("3_Lobby");
    ASSERT_TRUE(Click("UI_NORMAL/TABS/TAB_2"));
  }
  static std::string Plus(int slot) { return std::string(kPanel) + "Btn_Upgrade_Stat_" + std::to_string(slot) + "/Btn_Upgrade"; }
};

TEST_F(StatPointTest, SpendingAndResettingPoints) {
  D().playerLevel = 3;
  D().Now_Sp = 3;
  // Fills 100 entries with zero, so that every stat index used below exists and starts unspent.
  D().Status_Player.assign(100, 0);
  OpenStatPoints();
  EXPECT_EQ(Label(std::string(kPanel) + "Label_Total_Sp"), "Total : 3");
  // With nothing spent there is nothing to give back, so the locked form of the reset button
  // shows.
  EXPECT_TRUE(Shown(std::string(kPanel) + "Btn_Locked_Reset_Sp"));
  EXPECT_FALSE(Shown(std::string(kPanel) + "Btn_On_Reset_Sp"));
  ASSERT_TRUE(Click(Plus(1)));
  ASSERT_TRUE(Click(Plus(4)));
  ASSERT_TRUE(Click(Plus(4)));
  // One point on stat 1 and two on stat 4 use up all 3.
  EXPECT_EQ(D().Now_Sp, 0);
  EXPECT_EQ(Stored().Status_Player[1], 1);
  EXPECT_EQ(Stored().Status_Player[4], 2);
  EXPECT_EQ(Label("UI_NORMAL/PLAYER/Label_Sp"), "[ff0000]0[-]");
  // Stat 4 gives 15 a point: two points make 30, and the next would make 45.
  EXPECT_EQ(Label(std::string(kPanel) + "Btn_Upgrade_Stat_4/Label_Value"), "+30 -> [99ff00]+45");
  // No point left: refused, nothing changes.
  Refusals();
  // The plus button stays clickable with no points left, unlike that of a stat at its cap, so the
  // handler has to do the refusing.
  ASSERT_TRUE(Click(Plus(2)));
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(Toast(), kNotEnough);
  EXPECT_EQ(D().Status_Player[2], 0);
  EXPECT_EQ(D().Now_Sp, 0);
  // The reset gives every point back for free.
  ASSERT_TRUE(Click(std::string(kPanel) + "Btn_On_Reset_Sp"));
  // 1 + 2 points return to the 0 that were left.
  EXPECT_EQ(D().Now_Sp, 3);
  const GameData stored = Stored();
  EXPECT_EQ(stored.Now_Sp, 3);
  EXPECT_EQ(stored.Status_Player[1], 0);
  EXPECT_EQ(stored.Status_Player[4], 0);
  EXPECT_TRUE(Shown(std::string(kPanel) + "Btn_Locked_Reset_Sp"));
}

TEST_F(StatPointTest, AStatAtItsCapOrAClosedLockSpendsNothing) {
  D().playerLevel = 60;
  D().Now_Sp = 5;
  D().Status_Player.assign(100, 0);
  // 50 is the cap for this stat, so its plus button gives way to the marker.
  D().Status_Player[3] = 50;
  OpenStatPoints();
  EXPECT_FALSE(Shown(Plus(3)));
  EXPECT_TRUE(Shown(std::string(kPanel) + "Btn_Upgrade_Stat_3/Btn_Max"));
  Refusals();
  // Called directly because the button is hidden. With 5 points in hand, the cap is the one reason
  // left to refuse.
  Status_Manager::instance->toupgrade_stat(3);
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(D().Status_Player[3], 50);
  EXPECT_EQ(D().Now_Sp, 5);
  // While a popup holds the modal lock nothing is spent or reset, silently.
  State_Main::instance->UI_ACTIVE = false;
  // Stat 1 is at 0 with points to spend, and a reset would have 50 to return, so without the lock
  // both calls would change the record.
  Status_Manager::instance->toupgrade_stat(1);
  Status_Manager::instance->toreset_stat();
  EXPECT_EQ(Refusals(), 0);
  EXPECT_EQ(D().Status_Player[1], 0);
  EXPECT_EQ(D().Status_Player[3], 50);
  EXPECT_EQ(D().Now_Sp, 5);
  // Opens the lock again, so that it is not left closed behind the test.
  State_Main::instance->UI_ACTIVE = true;
}

}  // namespace
}  // namespace scenario
