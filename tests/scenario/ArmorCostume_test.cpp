// The armour, character and craft screens on the real game, headless, from stored records:
// every armour and costume price carried to its cap and one past it, each the rules tool's
// answer for the same record; buys, upgrades and equips that pay, refuse and save; a reload
// before a purchase that keeps the play counters; damaged costume indices; crafting.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScenarioSession.h"
#include "battle/GameScript.h"
#include "battle/Set_Custume.h"
#include "battle/Status.h"
#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/GameDataJson.h"
#include "core/SceneNames.h"
#include "core/State_Main.h"
#include "economy/Armor_Script.h"
#include "economy/Craft_Script.h"
#include "economy/Helmet_ScirptBox.h"
#include "economy/Sd_ScirptBox.h"
#include "economy/Skin_ScirptBox.h"
#include "economy/Wing_ScirptBox.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UILabel.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

// Detail half of the armour tab; the trailing slash lets widget names be appended directly.
constexpr const char* kArmor = "UI Root/UI_INFORALL_0/";
// Clip played when an action is refused. Its count since the last Open is how the tests tell a
// refusal from a click that did nothing.
constexpr const char* kRefused = "ui_refused";

class ArmorCostumeTest : public SessionTest {
 protected:
  // The instances used below are dereferenced without a check, so the session first has to get as
  // far as the lobby.
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));
  }

  static DataManager& Dm() { return *DataManager::Instance(); }
  // This is the live record, not a copy: a write through it stays in memory until SaveData stores
  // it.
  static GameData& D() { return Dm().gameData; }

  // A new game's record with every screen unlocked.
  static GameData Fresh() {
    GameData d;
    ApplyNewGameValues(d);
    d.playerLevel = 30;
    return d;
  }
  // Stores d as the record.
  static void Store(const GameData& d) {
    D() = d;
    Dm().SaveData();
  }
  // The record as stored; the one in memory stays.
  static GameData Stored() {
    // LoadData overwrites the live record, so it is copied first and put back afterwards. Without
    // that, a mere check would discard the unsaved changes some tests rely on.
    const GameData now = D();
    Dm().LoadData();
    GameData stored = D();
    D() = now;
    return stored;
  }
  void Open(std::string_view scene) {
    ASSERT_EQ(Run("load " + std::string(scene) + "\nwait 0.1\nexpect scene " + std::string(scene) + "\n"), 0)
        << LastFailure();
    // Clearing the log makes Played count from this opening, which is why the tests can expect
    // exact counts such as 1.
    engine::Audio::ClearPlayedLog();
  }
  // Clicks a visible widget; false when none is there to take the click.
  bool Click(const std::string& path) { return Run("click " + path + "\n") == 0; }
  // True needs the object and its parents to be active. A path that does not exist also gives
  // false, so a false result alone does not prove that the widget was hidden.
  static bool Shown(const std::string& path) {
    engine::GameObject* go = engine::Find(path);
    return go && go->activeInHierarchy();
  }
  // A missing label yields a marker holding its path rather than "", so it cannot pass where an
  // empty caption is expected, and the failure message names the widget.
  static std::string Text(const std::string& path) {
    engine::GameObject* go = engine::Find(path);
    engine::UILabel* l = go ? go->GetComponent<engine::UILabel>() : nullptr;
    return l ? std::string(l->text()) : "<no label " + path + ">";
  }
  static int Played(const char* clip) { return engine::Audio::PlayedCount(clip); }
  // The text of the toast on screen, or "".
  static std::string Toast() {
    // Each link may be absent (no effect manager, no toast yet, no label in it), and each of those
    // cases reads as "".
    EffectManager* fx = EffectManager::instance.get();
    engine::GameObject* toast = fx ? fx->OB_INS_TXTUP.get() : nullptr;
    engine::UILabel* l = toast ? toast->GetComponentInChildren<engine::UILabel>() : nullptr;
    return l ? std::string(l->text()) : "";
  }
  static std::string Lang(int id) { return DataBaseScript::Text(id); }

  // The rules tool's answer to a query on the stored record.
  std::string Tool(const std::string& query) {
    const fs::path save = dir / "tool-record.json";
    // The tool runs as a separate process and sees only files, so the stored record is written out
    // for it. The unnamed stream closes here, before the command starts.
    std::ofstream(save) << GameDataToJson(Stored());
    // Error output is dropped, so a tool that prints no answer yields "". Callers that pass the
    // result to std::stoi then get an exception rather than a wrong price.
    const std::string cmd = std::string(KORV_BIN_DIR) + "/korvalune-rules --tables " KORV_SOURCE_DIR "/data --save " +
                            save.string() + " " + query + " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char buf[512];
      std::size_t n;
      while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      pclose(p);
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  // Expected captions go through the game's own number formatter, so the comparison holds for
  // whatever grouping or shortening it applies.
  static std::string Digits(long long n) { return DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(static_cast<double>(n)); }
};

// ---- armour ----

TEST_F(ArmorCostumeTest, ArmourPiecesClimbToTheCapAtTheRulesPrices) {
  if (!fs::exists(fs::path(KORV_BIN_DIR) / "korvalune-rules")) GTEST_SKIP() << "korvalune-rules not built";
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  for (int piece = 0; piece < Armor_Script::kPieces; ++piece) {
    // 1 and 2 are the low end, 49 is the last level that can still be raised, and 50 is the cap.
    for (int level : {1, 2, 49, 50}) {
      SCOPED_TRACE("piece " + std::to_string(piece) + " at level " + std::to_string(level));
      GameData d = Fresh();
      d.ArmorLv[static_cast<size_t>(piece)] = level;
      const int price = static_cast<int>(rules.DataGet_Armor(piece, level)[0]);
      // The gold is exactly the price. Below the cap one upgrade empties it; at the cap it shows
      // that the refusal is not for want of gold.
      d.gold = price;
      Store(d);
      Open(scene_names::kArmor);
      ASSERT_TRUE(Click("UI Root/UI_Inven_0/SelectArmor_" + std::to_string(piece)));
      const std::string tool = Tool("DataGet_Armor " + std::to_string(piece) + " " + std::to_string(level));
      // The answer is a list with one character before its first value. If that value is 180, the
      // comma is at index 4, so 4 - 1 = 3 characters are taken from index 1.
      EXPECT_EQ(tool.substr(1, tool.find(',') - 1), std::to_string(price));
      EXPECT_EQ(Text(std::string(kArmor) + "Label_Itemplus"), "+" + std::to_string(level));
      if (level == 50) {
        // At the cap the upgrade is gone, and the handler refuses too.
        EXPECT_FALSE(Shown(std::string(kArmor) + "Btn_Upgrade"));
        EXPECT_TRUE(Shown(std::string(kArmor) + "Btn_Upgrade_Max"));
        // With the button hidden there is nothing to click, so the handler is called directly.
        engine::FindObjectOfType<Armor_Script>()->toupgrade();
        EXPECT_EQ(Played(kRefused), 1);
        EXPECT_EQ(Stored().ArmorLv[static_cast<size_t>(piece)], 50);
        EXPECT_EQ(Stored().gold, price);
        continue;
      }
      EXPECT_EQ(Text(std::string(kArmor) + "Btn_Upgrade/Label_UpgradePrice"), Digits(price));
      // Exactly the price: paid to zero, one level, saved.
      ASSERT_TRUE(Click(std::string(kArmor) + "Btn_Upgrade"));
      EXPECT_EQ(Stored().ArmorLv[static_cast<size_t>(piece)], level + 1);
      EXPECT_EQ(Stored().gold, 0.0);
      EXPECT_EQ(Played("ui_upgrade"), 1);
      EXPECT_EQ(Played(kRefused), 0);
      // The cell shows one less than the stored level, unlike the detail half. From level 49 the
      // record now holds 50 and the cell reads "+49".
      EXPECT_EQ(Text("UI Root/UI_Inven_0/SelectArmor_" + std::to_string(piece) + "/Label_ItemPlus_inven"),
                "+" + std::to_string(level));
      // Coming from 49 the piece is now at 50, so the button must have gone without the screen
      // being reopened.
      EXPECT_EQ(Shown(std::string(kArmor) + "Btn_Upgrade"), level + 1 < 50);
      // One more with nothing left: refused with its toast, nothing changes.
      engine::FindObjectOfType<Armor_Script>()->toupgrade();
      EXPECT_EQ(Played(kRefused), 1);
      // From 49 the piece has just reached the cap, so the second try is no longer simply a matter
      // of gold; the toast is checked for the lower levels alone.
      if (level + 1 < 50) {
        EXPECT_EQ(Toast(), Lang(172));
      }
      EXPECT_EQ(Stored().ArmorLv[static_cast<size_t>(piece)], level + 1);
      // Still one: the refused try must not play the upgrade sound.
      EXPECT_EQ(Played("ui_upgrade"), 1);
    }
  }
}

TEST_F(ArmorCostumeTest, FirstArmourPieceCosts180ThenTwoHundredSeventy) {
  GameData d = Fresh();
  // 180 + 270 = 450, so two upgrades leave exactly nothing.
  d.gold = 450;
  Store(d);
  Open(scene_names::kArmor);
  EXPECT_EQ(Text(std::string(kArmor) + "Btn_Upgrade/Label_UpgradePrice"), "180");
  // At level 1 the cell is blank rather than "+0", since it shows the level less one.
  EXPECT_EQ(Text("UI Root/UI_Inven_0/SelectArmor_0/Label_ItemPlus_inven"), "");
  ASSERT_TRUE(Click(std::string(kArmor) + "Btn_Upgrade"));
  EXPECT_EQ(Text(std::string(kArmor) + "Btn_Upgrade/Label_UpgradePrice"), "270");
  EXPECT_EQ(Text("UI Root/UI_Inven_0/SelectArmor_0/Label_ItemPlus_inven"), "+1");
  EXPECT_EQ(Text(std::string(kArmor) + "Label_Itemplus"), "+2");
  ASSERT_TRUE(Click(std::string(kArmor) + "Btn_Upgrade"));
  EXPECT_EQ(Stored().gold, 0.0);
  EXPECT_EQ(Stored().ArmorLv[0], 3);
}

TEST_F(ArmorCostumeTest, OpeningTheArmourScreenGrantsTheStarterCostumesOnce) {
  GameData d = Fresh();
  d.HelmetHave[0] = d.SkinHave[0] = d.ShieldHave[0] = d.WingHave[0] = false;
  // One owned wing beyond the starters shows that the grant adds to the lists instead of replacing
  // them.
  d.WingHave[5] = true;
  Store(d);
  Open(scene_names::kArmor);
  // No click or save follows the opening, so what is read here was stored by the screen itself.
  const GameData s = Stored();
  EXPECT_TRUE(s.HelmetHave[0] && s.SkinHave[0] && s.ShieldHave[0] && s.WingHave[0]);
  EXPECT_TRUE(s.WingHave[5]);
  EXPECT_FALSE(s.ShieldHave[1]);
}

TEST_F(ArmorCostumeTest, AnArmourLevelRaisesTheFightersHealthInBattle) {
  // The lambda returns a value, so it uses EXPECT: the ASSERT macros return without one and would
  // not compile here.
  auto battleHealth = [&](int level) {
    GameData d = Fresh();
    d.ArmorLv[4] = level;
    Store(d);
    // The three preferences pick the battle and must be written before the loading scene, which
    // moves on to the battle scene by itself.
    EXPECT_EQ(Run("pref MODE 0\npref STAGE 1\npref DIFFICULT 0\nload 8_Loading_togame\n"), 0);
    EXPECT_TRUE(session->RunUntilScene("7_Game_01", 10.0));
    // One more frame runs after the scene appears, before the run and its player are read.
    session->Step();
    GameScript* run = GameScript::instance.get();
    Status* player = run ? run->Player_Status.get() : nullptr;
    // -1 stands for no player. If both battles failed this way the difference would be 0, not 400,
    // so the test still fails.
    return player ? player->maxHealth : -1;
  };
  const int low = battleHealth(1);
  // The script loads the lobby if the session is not already there; the second battle has to begin
  // from outside the first.
  ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 0.0) || Run("load 3_Lobby\nwait 0.1\n") == 0);
  const int high = battleHealth(11);
  // From level 1 to 11 is 10 levels, and 10 * 40 = 400.
  EXPECT_EQ(high - low, 400) << "armour piece 4 gives 40 health a level";
}

// ---- costumes ----

struct Family {
  const char* tab;      // the armour screen's tab
  const char* grid;     // cell path of item 1 under the tab's grid
  const char* panel;    // the detail half
  int tabIndex;
};

// The numbers in these paths belong to the armour screen. The character screen has its shields
// under number 1, so the paths cannot be reused there.
const Family kShield{"toinven_2", "UI_Inven_2/Invens_Items/UI_Sd_Inven_0/BTN_SHD_1", "UI_INFORALL_2/Sd_ScirptBox/", 2};
const Family kHelmet{"toinven_3", "UI_Inven_3/Invens_Items/UI_Hel_Inven_0/BTN_HELMET_1", "UI_INFORALL_3/Helmet_ScirptBox/", 3};
const Family kWing{"toinven_4", "UI_Inven_4/Invens_Items/UI_Wing_Inven_0/BTN_WING_1", "UI_INFORALL_4/Wing_ScirptBox/", 4};

TEST_F(ArmorCostumeTest, KeyCostumesBuyUpgradeToTheCapAndEquip) {
  if (!fs::exists(fs::path(KORV_BIN_DIR) / "korvalune-rules")) GTEST_SKIP() << "korvalune-rules not built";
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  struct Kind {
    const Family* f;
    const char* query;  // the rules' upgrade-price query
    const char* buyQuery;
    // Pointers to members let one loop body serve the three families: record.*have is that
    // family's list of owned items, and lv and worn work the same way.
    std::vector<bool> GameData::*have;
    std::vector<int> GameData::*lv;
    int GameData::*worn;
    // The cap comes from the rules object, so a changed limit moves the levels tried below along
    // with it.
    int cap;
  };
  const Kind kinds[] = {
      {&kShield, "DataGet_Shd_Upgrade_Price", "DataGet_Shd_Price", &GameData::ShieldHave, &GameData::ShieldLv,
       &GameData::Equiped_Shield, rules.Shield_UpgradeMaxLv},
      {&kHelmet, "DataGet_Helmet_Upgrade_Price", "DataGet_Helmet_Price", &GameData::HelmetHave, &GameData::HelmetLv,
       &GameData::Equiped_Helmet, rules.Helmet_UpgradeMaxLv},
      {&kWing, "DataGet_Wing_Upgrade_Price", "DataGet_Wing_Price", &GameData::WingHave, &GameData::WingLv,
       &GameData::Equiped_Wing, rules.Wing_UpgradeMaxLv},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.f->panel);
    const std::string panel = std::string("UI Root/") + k.f->panel;
    // Buy item 1: one key short is refused with its toast; the exact price buys it.
    GameData d = Fresh();
    const int price = std::stoi(Tool(std::string(k.buyQuery) + " 1"));
    d.Gold_Key = price - 1;
    Store(d);
    Open(scene_names::kArmor);
    ASSERT_TRUE(Click(std::string("UI Root/TABS/") + k.f->tab));
    ASSERT_TRUE(Click(std::string("UI Root/") + k.f->grid));
    EXPECT_EQ(Text(panel + "BTN_BUY/Label_Price_Buy"), Digits(price));
    ASSERT_TRUE(Click(panel + "BTN_BUY"));
    EXPECT_EQ(Played(kRefused), 1);
    EXPECT_EQ(Toast(), Lang(172));
    EXPECT_FALSE((Stored().*k.have)[1]);
    EXPECT_EQ(Stored().Gold_Key, price - 1);
    // The key count has to be saved as well as set, because a purchase reloads the stored record
    // first and would otherwise still see one key too few.
    D().Gold_Key = price;
    Dm().SaveData();
    ASSERT_TRUE(Click(panel + "BTN_BUY"));
    EXPECT_TRUE((Stored().*k.have)[1]);
    EXPECT_EQ(Stored().Gold_Key, 0);
    EXPECT_EQ(Toast(), Lang(171));
    // Two clicks were made, but the refused one must not play the buying sound.
    EXPECT_EQ(Played("ui_buy"), 1);
    EXPECT_FALSE(Shown(panel + "BTN_BUY"));
    EXPECT_TRUE(Shown(panel + "BTN_EQUIP"));

    // Upgrades at 0, 1, cap - 1 with the exact price; at the cap the button is gone.
    for (int level : {0, 1, k.cap - 1, k.cap}) {
      SCOPED_TRACE("level " + std::to_string(level));
      // Starting from the stored record keeps the item bought above; a fresh one would not own it.
      GameData u = Stored();
      (u.*k.lv)[1] = level;
      // Stored twice on purpose. The tool prices the level it finds in the saved record, so the
      // level must be stored before the query, and the keys can be set only once the price is
      // known.
      Store(u);
      const int up = std::stoi(Tool(std::string(k.query) + " 1"));
      u.Sliver_Key = up;
      Store(u);
      // Reopening makes the screen read the new record and resets the sound counts for this level.
      Open(scene_names::kArmor);
      ASSERT_TRUE(Click(std::string("UI Root/TABS/") + k.f->tab));
      ASSERT_TRUE(Click(std::string("UI Root/") + k.f->grid));
      EXPECT_EQ(Text(std::string("UI Root/") + k.f->grid + "/Label_Lv"), "+" + std::to_string(level));
      if (level == k.cap) {
        EXPECT_FALSE(Shown(panel + "BTN_UPGRADE"));
        // The hidden button cannot be clicked, so the handler is called on the box of the open
        // tab. Boxes of the other families are passed over, as their refusals would spoil the
        // count of one.
        for (CostumeKeyBox* box : engine::FindObjectsOfType<CostumeKeyBox>())
          if (box->gameObject()->activeInHierarchy()) box->toupgrade_sd();
        EXPECT_EQ(Played(kRefused), 1);
        EXPECT_EQ((Stored().*k.lv)[1], k.cap);
        // The keys would have covered the quoted price, so it is the cap that refuses, and it
        // takes nothing.
        EXPECT_EQ(Stored().Sliver_Key, up);
        continue;
      }
      EXPECT_EQ(Text(panel + "BTN_UPGRADE/Label_Price_Upgrade"), Digits(up));
      ASSERT_TRUE(Click(panel + "BTN_UPGRADE"));
      EXPECT_EQ((Stored().*k.lv)[1], level + 1);
      EXPECT_EQ(Stored().Sliver_Key, 0);
      EXPECT_EQ(Toast(), Lang(156));
      EXPECT_EQ(Text(std::string("UI Root/") + k.f->grid + "/Label_Lv"), "+" + std::to_string(level + 1));
      EXPECT_EQ(Shown(panel + "BTN_UPGRADE"), level + 1 < k.cap);
      if (level + 1 < k.cap) {
        // Nothing left for the next level: refused, unchanged.
        ASSERT_TRUE(Click(panel + "BTN_UPGRADE"));
        // The button is still there for the next level, but the last upgrade used up the keys.
        EXPECT_EQ(Played(kRefused), 1);
        EXPECT_EQ((Stored().*k.lv)[1], level + 1);
      }
    }

    // Equip: worn, saved, and the worn marks follow.
    ASSERT_TRUE(Click(panel + "BTN_EQUIP"));
    // The last pass of the loop left the panel open on item 1 at its cap, so this also shows that
    // a finished item can be worn.
    EXPECT_EQ(Stored().*k.worn, 1);
    EXPECT_TRUE(Shown(panel + "BTN_EQUIPED"));
    EXPECT_TRUE(Shown(std::string("UI Root/") + k.f->grid + "/Ob_Select"));
    EXPECT_EQ(Played("ui_equip"), 1);
  }
}

TEST_F(ArmorCostumeTest, SkinsAreBoughtWithGemsEvenUnderAPopupButEquippedOnlyWithout) {
  if (!fs::exists(fs::path(KORV_BIN_DIR) / "korvalune-rules")) GTEST_SKIP() << "korvalune-rules not built";
  GameData d = Fresh();
  // The record is stored before the query, because the tool answers from the stored one.
  Store(d);
  const int price = std::stoi(Tool("DataGet_SkinPrice 3"));
  d.gem = price - 1;
  Store(d);
  Open(scene_names::kCharacter);
  const std::string cell = "UI Root/UI_Inven_0/Invens_Skins/UI_Skin_Inven_0/UIButtonMessageSkin_3";
  const std::string panel = "UI Root/UI_INFORALL_0/Skin_ScirptBox/";
  ASSERT_TRUE(Click(cell));
  EXPECT_EQ(Text(panel + "BTN_BUY/Label_Price_Buy"), Digits(price));
  ASSERT_TRUE(Click(panel + "BTN_BUY"));
  EXPECT_EQ(Played(kRefused), 1);
  EXPECT_EQ(Toast(), Lang(172));
  EXPECT_FALSE(Stored().SkinHave[3]);

  D().gem = price;
  Dm().SaveData();
  // False is the state while a popup is up. The handlers are called directly, so the result shows
  // their own check of the flag and not whether a click could reach the button.
  State_Main::instance->UI_ACTIVE = false;
  Skin_ScirptBox::instance->tobuy_skin();
  EXPECT_TRUE(Stored().SkinHave[3]);
  // The gems were exactly the price, so a purchase made under the popup is still paid in full.
  EXPECT_EQ(Stored().gem, 0.0);
  Skin_ScirptBox::instance->toequip_skin();
  EXPECT_EQ(Stored().Equiped_Character, 0) << "no equip while a popup holds the lock";
  State_Main::instance->UI_ACTIVE = true;
  ASSERT_TRUE(Click(panel + "BTN_EQUIP"));
  EXPECT_EQ(Stored().Equiped_Character, 3);
  EXPECT_TRUE(Shown(panel + "BTN_EQUIPED"));
}

TEST_F(ArmorCostumeTest, APurchaseReloadsTheStoredRecordButKeepsThePlayCounters) {
  GameData d = Fresh();
  // Enough for shield 1; a refused purchase would leave nothing to compare.
  d.Gold_Key = 100;
  d.gold = 500;
  Store(d);
  Open(scene_names::kArmor);
  ASSERT_TRUE(Click("UI Root/TABS/toinven_2"));
  ASSERT_TRUE(Click("UI Root/" + std::string(kShield.grid)));
  // In memory only: play time and quest counts (stored with the next save), and some gold.
  const float playTime = D().Infor_Play_Time + 5000.0f;
  D().Infor_Play_Time = playTime;
  D().Delay_Stream_7Day = 777.0f;
  // Quest counts are raised in memory without a save, so a plain reload would lose these 40.
  D().Quest_Daily_Value[1] += 40;
  D().Fast_Quest_Now_Value[1] += 40;
  const int daily = D().Quest_Daily_Value[1];
  // Unlike the counters, this gold must not survive: the purchase goes back to the stored 500.
  D().gold = 99999;
  ASSERT_TRUE(Click("UI Root/" + std::string(kShield.panel) + "BTN_BUY"));
  const GameData s = Stored();
  EXPECT_TRUE(s.ShieldHave[1]);
  // At least, not exactly: the clock may run on during the frames of the click.
  EXPECT_GE(s.Infor_Play_Time, playTime);
  EXPECT_GE(s.Delay_Stream_7Day, 777.0f);
  EXPECT_EQ(s.Quest_Daily_Value[1], daily);
  EXPECT_EQ(s.Fast_Quest_Now_Value[1], D().Fast_Quest_Now_Value[1]);
  EXPECT_EQ(s.gold, 500.0) << "an unsaved change is dropped by the reload";
}

TEST_F(ArmorCostumeTest, DamagedCostumeIndicesFallBackToTheFirstItem) {
  GameData d = Fresh();
  // The stored numbers lie outside the costume lists on both sides, too high as well as negative.
  d.Equiped_Shield = 999;
  d.Equiped_Helmet = -4;
  d.Equiped_Wing = 200;
  d.Equiped_Character = 15;
  Store(d);
  // The event log already holds entries from the start of the session, so the count begins at this
  // mark.
  const std::size_t from = session->Events().size();
  for (std::string_view scene : {scene_names::kArmor, scene_names::kCharacter}) {
    Open(scene);
    // The first box is asserted before it is used, so a screen that failed to build ends the test
    // instead of crashing it.
    ASSERT_NE(Sd_ScirptBox::instance.get(), nullptr);
    EXPECT_EQ(Sd_ScirptBox::instance->State_Shd, 0);
    EXPECT_EQ(Helmet_ScirptBox::instance->State_Shd, 0);
    EXPECT_EQ(Wing_ScirptBox::instance->State_Shd, 0);
    EXPECT_EQ(Skin_ScirptBox::instance->State_Skin, 0);
  }
  int logged = 0;
  for (std::size_t i = from; i < session->Events().size(); ++i)
    if (session->Events()[i].text.find("names no costume") != std::string::npos) ++logged;
  // One message for each of the four damaged indices at the least; the second screen may log them
  // again.
  EXPECT_GE(logged, 4);
}

// ---- crafting ----

TEST_F(ArmorCostumeTest, ACraftedShieldIsOwnedWornAndShownOnThePreview) {
  // Tab 1 holds the shields, and this is slot 2 on it, the same button that is clicked below.
  const RefCraft* r = Craft_Script::Recipe(1, 2);
  ASSERT_NE(r, nullptr);
  GameData d = Fresh();
  d.material[static_cast<size_t>(r->C_M1)] = r->C_M1_N;
  d.material[static_cast<size_t>(r->C_M2)] = r->C_M2_N;
  // One short in the third material alone, so the first try fails on that count and no other. This
  // relies on the recipe naming three different materials, since a repeat would overwrite an
  // earlier line.
  d.material[static_cast<size_t>(r->C_M3)] = r->C_M3_N - 1;
  Store(d);
  Open(scene_names::kCraft);
  EXPECT_TRUE(Shown("UI Root/GRID/UI_INVEN_0/INVEN_SKIN_0/BTN_Craft_1/Sprite_Flame")) << "opens on skin recipe 1";
  EXPECT_FALSE(Shown("UI Root/GRID/btn_left"));
  ASSERT_TRUE(Click("UI Root/TABS/toinven_1"));
  ASSERT_TRUE(Click("UI Root/GRID/UI_INVEN_1/INVEN_SHIELD_0/BTN_Craft_2"));
  // From another tab the chosen recipe is still the one made.
  ASSERT_TRUE(Click("UI Root/TABS/toinven_3"));
  ASSERT_TRUE(Click("UI Root/RECIPE/BTN_CRAFT"));
  EXPECT_EQ(Played(kRefused), 1);
  EXPECT_EQ(Toast(), Lang(172));
  // The recipe counts its reward from 1 while the owned list counts from 0.
  const int item = r->C_GETITEMNUM - 1;
  EXPECT_FALSE(Stored().ShieldHave[static_cast<size_t>(item)]);
  // The single missing piece is added and saved; the recipe chosen earlier is not clicked again.
  D().material[static_cast<size_t>(r->C_M3)] += 1;
  Dm().SaveData();
  ASSERT_TRUE(Click("UI Root/RECIPE/BTN_CRAFT"));
  const GameData s = Stored();
  EXPECT_TRUE(s.ShieldHave[static_cast<size_t>(item)]);
  EXPECT_EQ(s.material[static_cast<size_t>(r->C_M1)], 0);
  // The stock matched the recipe exactly, so a successful craft leaves nothing of it.
  EXPECT_EQ(s.material[static_cast<size_t>(r->C_M3)], 0);
  EXPECT_EQ(Toast(), Lang(199));
  EXPECT_EQ(Played("ui_gain"), 1);
  EXPECT_TRUE(Shown("UI Root/GRID/UI_INVEN_1")) << "the screen returns to the shield tab";
  EXPECT_TRUE(Shown("UI Root/RECIPE/BTN_HAVE"));
  EXPECT_FALSE(Shown("UI Root/RECIPE/BTN_CRAFT"));
  // The requirement line is redrawn after the craft: none held, against the number needed.
  EXPECT_EQ(Text("UI Root/RECIPE/Material_1/Label_Material_Numb"), "0 / " + Digits(r->C_M1_N));

  // Worn from the character screen, the preview rig shows it.
  Open(scene_names::kCharacter);
  ASSERT_TRUE(Click("UI Root/TABS/toinven_1"));
  // The item is on the second page of the grid, so the page has to be turned before its cell can
  // be clicked.
  ASSERT_TRUE(Click("UI Root/UI_Inven_1/Sd_Btn_Right"));
  ASSERT_TRUE(Click("UI Root/UI_Inven_1/Invens_Items/UI_Sd_Inven_1/BTN_SHD_" + std::to_string(item)));
  ASSERT_TRUE(Click("UI Root/UI_INFORALL_1/Sd_ScirptBox/BTN_EQUIP"));
  EXPECT_EQ(Stored().Equiped_Shield, item);
  engine::GameObject* holder = engine::Find("Preview_Player/Shield");
  ASSERT_NE(holder, nullptr);
  const Set_Custume* set = holder->GetComponent<Set_Custume>();
  ASSERT_NE(set, nullptr);
  // The size is asserted first so that the index reaches a real costume in the loop.
  ASSERT_GT(set->Ob_Custume.size(), static_cast<size_t>(item));
  // Exactly one costume in the holder may be active, and its position in the list is the item
  // number.
  for (size_t i = 0; i < set->Ob_Custume.size(); ++i)
    EXPECT_EQ(set->Ob_Custume[i]->activeSelf(), static_cast<int>(i) == item) << i;
}

TEST_F(ArmorCostumeTest, RecipesNamingOneMaterialTwiceNeedTheSumAndMissingRowsMakeNothing) {
  DataTableManager* tables = DataTableManager::Instance();
  ASSERT_NE(tables, nullptr);
  // A reference into the loaded table, so these edits change the recipe the screen will use. They
  // are made before the screen opens.
  RefCraft& r = tables->refCraft[1];
  r.C_M1 = 26;
  r.C_M2 = 26;
  r.C_M3 = 3;
  r.C_M1_N = 6;
  r.C_M2_N = 6;
  r.C_M3_N = 1;
  GameData d = Fresh();
  d.material[26] = 10;  // each count alone fits; both together do not
  d.material[3] = 1;
  Store(d);
  Open(scene_names::kCraft);
  ASSERT_TRUE(Click("UI Root/RECIPE/BTN_CRAFT"));
  EXPECT_EQ(Played(kRefused), 1);
  // 6 + 6 = 12 are needed and 10 are held. Comparing each count separately would let this through
  // and take the stock to -2.
  EXPECT_EQ(Stored().material[26], 10);
  EXPECT_FALSE(Stored().SkinHave[10]);
  D().material[26] = 12;
  Dm().SaveData();
  ASSERT_TRUE(Click("UI Root/RECIPE/BTN_CRAFT"));
  // Both counts are taken from the same pile: 12 - 6 - 6 = 0.
  EXPECT_EQ(Stored().material[26], 0);
  EXPECT_TRUE(Stored().SkinHave[10]);

  // A slot without a recipe row is not chosen, and a chosen slot whose row went makes nothing.
  Craft_Script* craft = Craft_Script::instance.get();
  craft->toselect(42);
  // The choice stays on recipe 1, because the slot asked for has no row.
  EXPECT_EQ(craft->Inven_Num, 1);
  tables->refCraft.erase(2);
  // Set directly, because toselect would turn down a slot without a row. This is the case of a row
  // that vanished after it was chosen.
  craft->Inven_Num = 2;
  // Plenty of everything, so a shortage cannot be the reason for the refusal.
  D().material.assign(D().material.size(), 1000);
  const GameData before = D();
  // The earlier refusal and craft are still in the log, so it is emptied before counting again.
  engine::Audio::ClearPlayedLog();
  craft->tocraft();
  EXPECT_EQ(Played(kRefused), 1);
  // The live record is compared here, which would show a change even if it had not been saved.
  EXPECT_EQ(D().material, before.material);
  EXPECT_EQ(D().SkinHave, before.SkinHave);
}

TEST_F(ArmorCostumeTest, ThePreviewDressesInTheChoiceAtOnceAndTurnsWhenDragged) {
  GameData d = Fresh();
  // Wing 3 is owned but wing 5 is the one clicked, so the preview cannot be going by ownership.
  d.WingHave[3] = true;
  Store(d);
  Open(scene_names::kCharacter);
  engine::GameObject* rig = engine::Find("Preview_Player");
  ASSERT_NE(rig, nullptr);
  const Set_Custume* wings = engine::Find("Preview_Player/Wing")->GetComponent<Set_Custume>();
  ASSERT_TRUE(Click("UI Root/TABS/toinven_3"));
  ASSERT_TRUE(Click("UI Root/UI_Inven_3/Invens_Items/UI_Wing_Inven_0/BTN_WING_5"));
  EXPECT_TRUE(wings->Ob_Custume[5]->activeSelf()) << "a chosen item, owned or not, is shown at once";
  // The wing shown before must go as the new one appears, or two would be drawn at once.
  EXPECT_FALSE(wings->Ob_Custume[0]->activeSelf());

  // A drag across the preview panel turns the rig; nothing else does.
  const engine::Quaternion before = rig->transform().localRotation;
  // The finger goes 80 units sideways at constant height, in two moves.
  ASSERT_EQ(Run("touch down 195 0\ntouch move 235 0\ntouch move 275 0\ntouch up 275 0\n"), 0) << LastFailure();
  const engine::Quaternion after = rig->transform().localRotation;
  // A turn about the vertical axis changes the y and w parts of the quaternion. Summing both
  // differences catches a turn in either direction.
  EXPECT_GT(std::abs(after.y - before.y) + std::abs(after.w - before.w), 0.01f);
  // Some time passes without touch, which would reveal a rig that goes on spinning or swings back.
  ASSERT_EQ(Run("wait 0.2\n"), 0);
  const engine::Quaternion still = rig->transform().localRotation;
  EXPECT_FLOAT_EQ(still.y, after.y) << "released, it stays where it was turned";
}

// ---- the way through ----

TEST_F(ArmorCostumeTest, TheLobbyReachesEveryScreenAndBack) {
  Store(Fresh());
  // The round trip uses both ways back, the button on the craft screen and the back key on the
  // character screen. The waits give each scene change time to finish before the next check.
  ASSERT_EQ(Run("load 3_Lobby\nwait 0.5\n"), 0);
  EXPECT_TRUE(Shown("UI Root/UI_NORMAL/TABS/HOME/Preview")) << "the character stands on the home page";
  ASSERT_EQ(Run("click UI Root/UI_NORMAL/BOTTOM/BTN_ARMOR\nwait 1\nexpect scene 12_Armor\n"
                "click UI Root/TABS/toinven_1\nclick UI Root/TABS/tocraft_scene\nwait 1\nexpect scene 14_Craft\n"
                "click UI Root/TABS/BTN_BACK\nwait 1\nexpect scene 3_Lobby\n"
                "click UI Root/UI_NORMAL/BOTTOM/BTN_COSTUME\nwait 1\nexpect scene 6_Character\n"
                "back\nwait 1\nexpect scene 3_Lobby\n"),
            0)
      << LastFailure();
}

}  // namespace
}  // namespace scenario
