// The weapon bag "5_Weapon" driven through the script runner on a stored record: equip order,
// sell and break by rarity with the quick-break choice, plain and great upgrades at the rules'
// stone prices, advances by rarity, refusals that leave the record as it was, and the guards
// that keep a panel or a sequence from acting on another weapon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioSession.h"
#include "core/DataManager.h"
#include "core/IGameServices.h"
#include "core/SceneNames.h"
#include "economy/Weapon_Script.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UI.h"
#include "engine/ui/UILabel.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

namespace scenario {
namespace {

// Plays the weapon bag scene on prepared records and checks both what it shows and what it stores.
// A test writes a bag with StoreBag, loads the scene with Open, then clicks through the script
// runner or sends messages straight to the bag's handlers. Results are mostly read through Stored,
// which reloads the record, so a change that was made but not saved would show up. Random rolls,
// preferences and the achievement service are set from outside to make the outcome exact.
const std::string kUi = "UI Root/UI_ALL_UI/";
// The number in the button's name is the record's slot index, counted from 0.
std::string Cell(int slot) { return kUi + "UI_BAG/Invens_Wp/BTN_Weapon_" + std::to_string(slot); }
const std::string kEquip = kUi + "UI_ButtonSet/BTN_EQUIP";
const std::string kSell = kUi + "UI_ButtonSet/BTN_SELL";
const std::string kUpgrade = kUi + "UI_ButtonSet/BTN_UPGRADE";
const std::string kAdvance = kUi + "UI_ButtonSet/BTN_ADVANCE";
const std::string kLock = kUi + "UI_ButtonSet/BTN_LOCK";

const DataBaseScript& Rules() { return DataBaseScript::InstanceOrDefault(); }

// Records the achievements reported.
class Achievements final : public IGameServices {
 public:
  // Keeps order and repeats, so comparing the whole list also catches an achievement reported
  // twice.
  void AchieveEnd(int slot) override { slots.push_back(slot); }
  std::vector<int> slots;
};
int Rarity(int id) { return DataBaseScript::Tables().Weapon(id).ITEM_RARITY; }

// Starts a session for the test, brings it to the lobby and gives short ways to prepare the
// record, act on the bag and read the outcome.
class WeaponBagTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // A fatal failure here skips the test body, which relies on a running game with its
    // DataManager.
    ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));
  }
  void TearDown() override {
    // Scripted rolls are shared static state; a value left unused by one test would otherwise be
    // drawn by the next.
    engine::Random::ClearScript();
    SessionTest::TearDown();
  }
  // A reference to the live record. A change made through it reaches the store with the next
  // SaveData.
  GameData& Record() { return DataManager::Instance()->gameData; }

  // Stores a bag (ids from slot 0, with levels and locks) and the given purse.
  void StoreBag(const std::vector<int>& ids, const std::vector<int>& levels = {}, const std::vector<bool>& locks = {}) {
    // Slots beyond the end of a list are cleared, so nothing stays from an earlier round of a
    // loop. For {1, 16} slots 0 and 1 are filled and the other 98 get id 0, level 0 and no lock.
    GameData& d = Record();
    for (int i = 0; i < 100; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      d.WeaponHave[k] = k < ids.size() ? ids[k] : 0;
      d.WeaponLv[k] = k < levels.size() ? levels[k] : 0;
      d.Weapon_Locked[k] = k < locks.size() ? static_cast<bool>(locks[k]) : false;
    }
    DataManager::Instance()->SaveData();
  }
  // Also used to load the scene again after a change to the record. The wait gives the new scene
  // time to start before the test acts on it.
  void Open() { ASSERT_EQ(Run("load 5_Weapon\nwait 0.5\nexpect scene 5_Weapon\n"), 0) << LastFailure(); }
  // The record as stored, read back from the store.
  GameData Stored() {
    // Loading replaces the live record, so call this after any unsaved change has served its
    // purpose. The caller gets a copy, which later loads and clicks leave alone.
    DataManager::Instance()->LoadData();
    return Record();
  }
  // Dereferences the scene's instance, so the bag scene must be open.
  static Weapon_Script& Bag() { return *Weapon_Script::instance.get(); }
  // Reaches a handler without its button, even when that button is hidden, which puts the
  // handler's own guards to the test. RequireReceiver makes a message without a handler count as
  // an error.
  static void Send(std::string_view message, engine::MessageArg arg = {}) {
    Bag().gameObject()->SendMessage(message, arg, engine::SendOptions::RequireReceiver);
  }
  // False covers an object that doesn't exist as well as one hidden by itself or by an inactive
  // parent.
  static bool Shown(const std::string& path) {
    engine::GameObject* go = engine::Find(path);
    return go && go->activeInHierarchy();
  }
  // A running total, so tests note it before an action and compare the difference.
  static int Refusals() { return engine::Audio::PlayedCount("ui_refused"); }
  // Object name and text must stand in the same dumped line, so the same words shown elsewhere
  // don't count as the toast.
  static bool ToastSays(const std::string& text) {
    for (const std::string& line : engine::UI::DumpTree())
      if (line.find("SystemMessageOb_2") != std::string::npos && line.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(WeaponBagTest, EquipMovesTheChosenWeaponToSlotZeroWithItsLevelAndLock) {
  // Slot 5 holds weapon 36 with level 5 and a lock. Equipping it moves those three values to slot
  // 0 and shifts slots 0 to 4 down by one, while slot 6 stays put. The lock of slot 1 therefore
  // ends up in slot 2.
  StoreBag({1, 2, 16, 26, 50, 36, 3}, {0, 1, 2, 3, 4, 5, 6}, {false, true, false, false, false, true, false});
  Open();
  EXPECT_TRUE(Shown(kUi + "UI_ButtonSet/BTN_EQUIPED")) << "slot 0 is the equipped weapon";
  EXPECT_FALSE(Shown(kEquip));
  EXPECT_FALSE(Shown(kSell)) << "the equipped weapon is never offered for sale";
  ASSERT_EQ(Run("click " + Cell(5) + "\nclick " + kEquip + "\n"), 0) << LastFailure();

  const GameData d = Stored();
  EXPECT_EQ(std::vector<int>(d.WeaponHave.begin(), d.WeaponHave.begin() + 8), (std::vector<int>{36, 1, 2, 16, 26, 50, 3, 0}));
  EXPECT_EQ(std::vector<int>(d.WeaponLv.begin(), d.WeaponLv.begin() + 8), (std::vector<int>{5, 0, 1, 2, 3, 4, 6, 0}));
  EXPECT_EQ(std::vector<bool>(d.Weapon_Locked.begin(), d.Weapon_Locked.begin() + 8),
            (std::vector<bool>{true, false, true, false, false, false, false, false}));
  // The selection follows the weapon to its new slot, so the buttons still belong to the weapon
  // that was chosen.
  EXPECT_EQ(Bag().SelectedW_I_Num(), 0);
  EXPECT_TRUE(Shown(kUi + "UI_ButtonSet/BTN_EQUIPED"));
  EXPECT_EQ(engine::Find(kUi + "UI_NORMAL/Label_B_Num")->GetComponent<engine::UILabel>()->text(), "7 / 100");
}

TEST_F(WeaponBagTest, SellButtonBreaksAtOnceUpToTheQuickRarityAndAsksAbove) {
  struct Case {
    int weapon;
    int breakRare;  // -1: no preference
    bool breaksAtOnce;
    bool confirmBySelling;  // otherwise the panel's break
  };
  // Choice 0 breaks at once up to rarity 2 and choice 1 up to rarity 3. Weapon 16 has rarity 3, so
  // it asks under choice 0 and breaks under choice 1. Weapons 26 and 50 lie above both limits.
  const Case cases[] = {{1, -1, true, false},  {2, 0, true, false},   {16, 0, false, true},
                        {16, 1, true, false},  {26, 1, false, true},  {50, 1, false, false},
                        {16, 7, true, false}};  // an unusable choice reads as the nearest one (1)
  for (const Case& c : cases) {
    SCOPED_TRACE("weapon " + std::to_string(c.weapon) + " BREAK_RARE " + std::to_string(c.breakRare));
    if (c.breakRare < 0) engine::PlayerPrefs::DeleteKey("BREAK_RARE");
    else engine::PlayerPrefs::SetInt("BREAK_RARE", c.breakRare);
    // The weapon under test sits between two others, so weapon 36 arriving in slot 1 shows that
    // the gap was closed.
    StoreBag({1, c.weapon, 36});
    // Starting from an empty purse lets the checks below read gold and keys as the exact yield of
    // this one sale or break.
    Record().gold = 0;
    Record().Sliver_Key = Record().Gold_Key = 0;
    DataManager::Instance()->SaveData();
    Open();
    ASSERT_EQ(Run("click " + Cell(1) + "\nclick " + kSell + "\n"), 0) << LastFailure();
    if (!c.breaksAtOnce) {
      ASSERT_TRUE(Shown(kUi + "UI_SELL/tosell_end")) << "the sale asks first";
      // Stored reloads the record while the panel is open; the answer given next acts on that
      // reloaded record.
      EXPECT_EQ(Stored().WeaponHave[1], c.weapon) << "nothing changes before the answer";
      ASSERT_EQ(Run("click " + kUi + (c.confirmBySelling ? "UI_SELL/tosell_end\n" : "UI_SELL/tobreak\n")), 0)
          << LastFailure();
    }
    const GameData d = Stored();
    EXPECT_EQ(d.WeaponHave[1], 36) << "the later weapons move up";
    EXPECT_EQ(d.WeaponHave[2], 0);
    // The sold slot now holds another weapon, so the selection returns to the equipped one.
    EXPECT_EQ(Bag().SelectedW_I_Num(), 0);
    EXPECT_EQ(Bag().WeaponState, Weapon_Script::kBrowse);
    if (c.confirmBySelling) {
      EXPECT_EQ(d.gold, Rules().Get_Price_Weapon_Sell(c.weapon));
      EXPECT_EQ(d.Sliver_Key, 0);
    } else {
      EXPECT_EQ(d.gold, 0.0);
      EXPECT_GT(d.Sliver_Key, 0) << "a break yields keys";
      // Weapon 50 is the one case that gets here: the other breaks are of rarity 3 or less, and
      // weapon 26 is sold.
      if (Rarity(c.weapon) >= 4) {
        EXPECT_GE(d.Gold_Key, 1);
      }
    }
  }
}

TEST_F(WeaponBagTest, TheQuickBreakBoxesStoreTheChoiceAndTickOneBox) {
  // With no stored preference the first box is ticked, the same as for choice 0.
  engine::PlayerPrefs::DeleteKey("BREAK_RARE");
  StoreBag({1, 16});
  Open();
  const std::string box = kUi + "UI_NORMAL/to_on_break_fast_";
  EXPECT_TRUE(Shown(box + "0/Btn_Check_BF"));
  EXPECT_FALSE(Shown(box + "1/Btn_Check_BF"));
  ASSERT_EQ(Run("click " + box + "1\n"), 0) << LastFailure();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BREAK_RARE", -1), 1);
  // The limit is the stored choice plus 2: choice 1 gives rarity 3, choice 0 gives rarity 2.
  EXPECT_EQ(Bag().Break_Fast_Rare, 3);
  EXPECT_FALSE(Shown(box + "0/Btn_Check_BF"));
  EXPECT_TRUE(Shown(box + "1/Btn_Check_BF"));
  // Now the rarity-3 weapon breaks at once.
  ASSERT_EQ(Run("click " + Cell(1) + "\nclick " + kSell + "\n"), 0) << LastFailure();
  EXPECT_EQ(Stored().WeaponHave[1], 0);
  EXPECT_TRUE(Shown("UI Root/UI_Message_KeyGet")) << "the break shows what it yielded";
  ASSERT_EQ(Run("click UI Root/UI_Message_KeyGet/BTN_OK\nclick " + box + "0\n"), 0) << LastFailure();
  EXPECT_EQ(Bag().Break_Fast_Rare, 2);
}

TEST_F(WeaponBagTest, LockedAndEquippedWeaponsCannotBeSoldOrBroken) {
  // Slot 0 is equipped but not locked and slot 1 is locked but not equipped, so either guard is
  // tested without help from the other.
  StoreBag({26, 16}, {}, {false, true});
  Open();
  ASSERT_EQ(Run("click " + Cell(1) + "\n"), 0);
  EXPECT_FALSE(Shown(kSell)) << "a locked weapon offers no sale";
  const GameData before = Stored();
  const int refused = Refusals();
  for (int slot : {0, 1}) {
    // The sale button is hidden for both slots, so messages are used to reach the handlers.
    Send("SelectWeapon_btn", slot);
    Send("tosell");
    Send("tobreak");
  }
  EXPECT_TRUE(Stored() == before);
  // Two slots times two refused actions make four; picking a slot adds no refusal sound.
  EXPECT_EQ(Refusals(), refused + 4);
  // Unlocking brings the sale back at once, without loading the scene again.
  ASSERT_EQ(Run("click " + Cell(1) + "\nclick " + kUi + "UI_ButtonSet/BTN_LOCKED\n"), 0) << LastFailure();
  EXPECT_FALSE(Stored().Weapon_Locked[1]);
  EXPECT_TRUE(Shown(kSell));
}

TEST_F(WeaponBagTest, PlainUpgradePaysTheRulesStonesAndRefusesWithTooFew) {
  struct Case {
    int weapon, level, stone, count;  // the stone and count the rules name, written out
  };
  // The stone's number is also its index in material. In these cases it is 70 plus the weapon's
  // rarity, so weapon 16 of rarity 3 pays with stone 73.
  const Case cases[] = {{1, 0, 71, 1}, {2, 5, 72, 6}, {16, 7, 73, 15}, {50, 22, 75, 221}, {26, 17, 74, 86}};
  for (const Case& c : cases) {
    SCOPED_TRACE("weapon " + std::to_string(c.weapon) + " level " + std::to_string(c.level));
    const std::vector<int> price = Rules().GetData_Price_Weapon_Upgrade(c.weapon, c.level);
    ASSERT_EQ(price, (std::vector<int>{c.stone, c.count}));
    StoreBag({c.weapon}, {c.level});
    Record().material[c.stone] = c.count - 1;
    // The counter carries over from one case to the next, so the check below uses its growth by
    // one.
    const int quests = Record().Quest_Daily_Value[5];
    DataManager::Instance()->SaveData();
    Open();
    // One short: refused with the refusal sound; nothing changes.
    const GameData before = Stored();
    const int refused = Refusals();
    ASSERT_EQ(Run("click " + kUpgrade + "\n"), 0) << LastFailure();
    EXPECT_EQ(Refusals(), refused + 1);
    EXPECT_TRUE(Stored() == before);
    // The label shows stones held over stones needed, for instance "14 / 15" for weapon 16 at
    // level 7.
    EXPECT_EQ(engine::Find(kUpgrade + "/Label_PriceUpgrade")->GetComponent<engine::UILabel>()->text(),
              std::to_string(c.count - 1) + " / " + std::to_string(c.count));

    Record().material[c.stone] = c.count;
    DataManager::Instance()->SaveData();
    Open();
    // The first roll decides whether the upgrade is great: 50 gives a plain one here, while 5
    // gives a great one in the next test.
    engine::Random::ScriptFloats({50.0f});  // no great upgrade
    Achievements reported;
    // Declared after the object it was given, so it is destroyed first, while that object still
    // exists.
    auto installed = engine::Service<IGameServices>::Install(reported);
    // Cleared right before the click, so the 1 read afterwards comes from this upgrade.
    engine::PlayerPrefs::SetInt("SAVE_INT", 0);
    ASSERT_EQ(Run("click " + kUpgrade + "\n"), 0) << LastFailure();
    EXPECT_EQ(reported.slots, std::vector<int>{12});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVE_INT", 0), 1) << "an upgrade asks for the automatic cloud copy";
    const GameData d = Stored();
    EXPECT_EQ(d.WeaponLv[0], c.level + 1);
    // The purse held exactly the price, so zero proves that the full count was paid.
    EXPECT_EQ(d.material[c.stone], 0);
    EXPECT_EQ(d.Quest_Daily_Value[5], quests + 1);
    EXPECT_EQ(Bag().WeaponState, Weapon_Script::kBrowse);
  }
}

TEST_F(WeaponBagTest, GreatUpgradeRunsUnderTheCloseViewAndPaysWhatItCapturedOnce) {
  // One level below the cap of 15; the great roll adds 4, past the cap.
  StoreBag({16, 2}, {14});
  Record().material[73] = 50;
  DataManager::Instance()->SaveData();
  Open();
  // The second roll picks the bonus: 3 gives four levels, so level 14 becomes 18, and 50 gives
  // two.
  engine::Random::ScriptFloats({5.0f, 3.0f});  // great; +4
  ASSERT_EQ(Run("click " + kUpgrade + "\nwait 1\n"), 0) << LastFailure();
  // One second in, the sequence is still running; the further four seconds below are enough for it
  // to end.
  EXPECT_EQ(Bag().WeaponState, Weapon_Script::kBusy);
  EXPECT_TRUE(Bag().W_Cam_Animator.get()->GetBool("View"));
  EXPECT_FALSE(Shown(kUi + "UI_BAG")) << "no pick while the sequence runs";
  EXPECT_TRUE(Shown(kUi + "ObejctWeapon"));
  // Picks, tabs and closes are refused while busy.
  for (const char* m : {"tox", "tomaterial", "toequip"}) Send(m);
  // Slot 1 holds a real weapon, so the selection staying at 0 shows that the pick was refused and
  // not merely pointless.
  Send("SelectWeapon_btn", 1);
  Send("totap_material", 2);
  EXPECT_EQ(Bag().SelectedW_I_Num(), 0);
  EXPECT_EQ(Bag().WeaponState, Weapon_Script::kBusy);
  ASSERT_EQ(Run("wait 4\n"), 0);

  const GameData d = Stored();
  EXPECT_EQ(d.WeaponLv[0], 18) << "the whole bonus, past the cap";
  // One price is paid, that of the step from level 14, although four levels are gained.
  EXPECT_EQ(d.material[73], 50 - Rules().GetData_Price_Weapon_Upgrade(16, 14)[1]);
  EXPECT_EQ(Bag().WeaponState, Weapon_Script::kBrowse);
  EXPECT_FALSE(Bag().W_Cam_Animator.get()->GetBool("View"));
  EXPECT_TRUE(Shown(kAdvance)) << "above the cap the advance is offered";
  EXPECT_FALSE(Shown(kUpgrade));
  // Searching backwards from position 0 can match at the start alone, so this checks that the text
  // begins with the colour tag.
  EXPECT_EQ(engine::Find(kUi + "UI_LEFT/Stat_Damage/Label_Damage")->GetComponent<engine::UILabel>()->text().rfind("[99ff00]", 0), 0u);

  // Stones gone before the pay step: nothing is paid and no level is given.
  StoreBag({16}, {3});
  // Four stones are enough for the upgrade to start from level 3.
  Record().material[73] = 4;
  DataManager::Instance()->SaveData();
  Open();
  engine::Random::ScriptFloats({5.0f, 50.0f});  // great; +2
  ASSERT_EQ(Run("click " + kUpgrade + "\nwait 1\n"), 0) << LastFailure();
  // Lowered in the live record while the sequence runs, so the pay step finds fewer stones than
  // the start did.
  Record().material[73] = 1;
  ASSERT_EQ(Run("wait 4\n"), 0);
  // Read from the live record because the drop to one stone was not saved by the test; Stored
  // would load over it.
  EXPECT_EQ(Record().WeaponLv[0], 3);
  EXPECT_EQ(Record().material[73], 1);
}

TEST_F(WeaponBagTest, AdvanceTakesTheKeysOfItsRarityAndKeepsSlotAndLock) {
  struct Case {
    int weapon, silver, gold;
  };
  // Key prices by rarity, written out from rarity 1 to 4. Gold keys are needed from rarity 3 on.
  const Case cases[] = {{1, 20, 0}, {2, 200, 0}, {16, 1000, 10}, {26, 5000, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE("weapon " + std::to_string(c.weapon));
    const int rarity = Rarity(c.weapon);
    // An advance needs the level cap, five times the rarity: weapon 16 has rarity 3 and stands at
    // level 15. It is locked and not equipped, to show that neither stops an advance.
    StoreBag({36, c.weapon}, {0, 5 * rarity}, {false, true});
    // Gold keys are sufficient, so the missing silver key is the sole reason for the refusal.
    Record().Sliver_Key = c.silver - 1;
    Record().Gold_Key = c.gold;
    DataManager::Instance()->SaveData();
    Open();
    ASSERT_EQ(Run("click " + Cell(1) + "\nclick " + kAdvance + "\n"), 0) << LastFailure();
    ASSERT_TRUE(Shown(kUi + "UI_ADVANCE/toadvanceend"));
    // One silver key short: refused with the sound and the toast; nothing changes.
    const GameData before = Stored();
    const int refused = Refusals();
    ASSERT_EQ(Run("click " + kUi + "UI_ADVANCE/toadvanceend\nwait 0.1\n"), 0) << LastFailure();
    EXPECT_EQ(Refusals(), refused + 1);
    EXPECT_TRUE(ToastSays(DataBaseScript::Text(158)));
    EXPECT_TRUE(Stored() == before);

    // Added to the live record without a new Open: the panel is still up after the refusal and its
    // button is clicked a second time.
    Record().Sliver_Key = c.silver;
    Achievements reported;
    auto installed = engine::Service<IGameServices>::Install(reported);
    engine::PlayerPrefs::SetInt("SAVE_INT", 0);
    ASSERT_EQ(Run("click " + kUi + "UI_ADVANCE/toadvanceend\nwait 3\n"), 0) << LastFailure();
    // For weapon 16 of rarity 3 the list is 11, then 3, since rarity 4 is reached.
    EXPECT_EQ(reported.slots, (std::vector<int>{11, rarity})) << "11 at the start, then the rarity reached - 1";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVE_INT", 0), 0) << "an advance uploads nothing";
    const GameData d = Stored();
    const int next = d.WeaponHave[1];
    // The new weapon's id is not fixed; what must hold is a rarity one higher and the same weapon
    // type.
    EXPECT_EQ(Rarity(next), rarity + 1);
    EXPECT_EQ(DataBaseScript::Tables().Weapon(next).ITEM_W_TYPE, DataBaseScript::Tables().Weapon(c.weapon).ITEM_W_TYPE);
    EXPECT_EQ(d.WeaponLv[1], 0);
    EXPECT_TRUE(d.Weapon_Locked[1]);
    EXPECT_EQ(d.Sliver_Key, 0);
    EXPECT_EQ(d.Gold_Key, 0);
    EXPECT_EQ(Bag().SelectedW_I_Num(), 1);
    EXPECT_EQ(Bag().WeaponState, Weapon_Script::kBrowse);
  }
}

TEST_F(WeaponBagTest, TopRaritiesAtTheirCapOfferNoAdvance) {
  // Both weapons stand at their level cap, which is why the upgrade button is missing too.
  for (const auto& [weapon, level] : {std::pair{50, 25}, std::pair{96, 30}}) {
    SCOPED_TRACE(weapon);
    StoreBag({weapon}, {level});
    // Far more keys than the prices seen above, so a refusal can't be due to the purse.
    Record().Sliver_Key = Record().Gold_Key = 100000;
    DataManager::Instance()->SaveData();
    Open();
    EXPECT_FALSE(Shown(kAdvance));
    EXPECT_FALSE(Shown(kUpgrade));
    const GameData before = Stored();
    Send("toadvance");
    // Sent although no panel has opened, so the confirming handler has to refuse by itself.
    Send("toadvanceend");
    // An advance finishes within three seconds in the test above, so a change made late by a
    // sequence would be caught here.
    ASSERT_EQ(Run("wait 3\n"), 0);
    EXPECT_TRUE(Stored() == before);
  }
}

TEST_F(WeaponBagTest, EmptyHandOffersNothingAndTheHandlersRefuseIt) {
  // An empty list writes id 0 to all 100 slots, slot 0 included, so no weapon is equipped.
  StoreBag({});
  Open();
  for (const std::string& b : {kEquip, kSell, kUpgrade, kAdvance, kLock, kUi + "UI_ButtonSet/BTN_EQUIPED"})
    EXPECT_FALSE(Shown(b)) << b;
  EXPECT_TRUE(Shown(kUi + "Ob_Empty"));
  // Stones are at hand, so the upgrade must be refused for the empty slot and not for the price.
  Record().material[71] = 5;
  DataManager::Instance()->SaveData();
  const GameData before = Stored();
  for (const char* m : {"tolock", "toupgrade_first", "toadvance", "toequip", "tosell"}) Send(m);
  ASSERT_EQ(Run("wait 3\n"), 0);
  EXPECT_TRUE(Stored() == before) << "no level or lock waits for the next weapon won";
}

TEST_F(WeaponBagTest, APickUnderAnOpenPanelClosesItSoItActsOnNoOtherWeapon) {
  // A rarity-1 weapon's advance costs 20 silver keys; a rarity-4 one's 5,000 and 200 gold keys.
  StoreBag({36, 1, 26}, {0, 5, 20});
  Record().Sliver_Key = 20;
  DataManager::Instance()->SaveData();
  Open();
  ASSERT_EQ(Run("click " + Cell(1) + "\nclick " + kAdvance + "\n"), 0) << LastFailure();
  // The pick comes while the panel for slot 1 is open. If the panel stayed, its confirm button
  // would stand for slot 2 at the price shown for slot 1.
  Send("SelectWeapon_btn", 2);
  EXPECT_EQ(Bag().WeaponState, Weapon_Script::kBrowse);
  EXPECT_FALSE(Shown(kUi + "UI_ADVANCE"));
  const GameData before = Stored();
  Send("toadvanceend");
  ASSERT_EQ(Run("wait 3\n"), 0);
  EXPECT_TRUE(Stored() == before);

  // Choice 0 makes the sale of the rarity-4 weapon ask first, which opens the panel this part
  // needs.
  engine::PlayerPrefs::SetInt("BREAK_RARE", 0);
  Open();
  ASSERT_EQ(Run("click " + Cell(2) + "\nclick " + kSell + "\n"), 0) << LastFailure();
  ASSERT_TRUE(Shown(kUi + "UI_SELL"));
  Send("SelectWeapon_btn", 0);
  // The confirmation arrives after the pick has closed the panel, so it must find nothing to sell.
  Send("tosell_end");
  EXPECT_TRUE(Stored() == before) << "the equipped weapon was not sold at the other's price";
}

TEST_F(WeaponBagTest, AStoredBagOfOddLengthOrUnknownIdsIsReadSafely) {
  GameData& d = Record();
  // Three ids, two levels and one lock: the arrays differ in length, and id 999 is not in the
  // table.
  d.WeaponHave = {1, 999, 2};
  d.WeaponLv = {4, 2};
  d.Weapon_Locked = {false};
  DataManager::Instance()->SaveData();
  // Events before this point belong to the way to the lobby; the search below starts here, so an
  // older line can't satisfy it.
  const std::size_t from = session->Events().size();
  Open();
  ASSERT_EQ(Run("click " + Cell(1) + "\nclick " + Cell(2) + "\nclick " + kEquip + "\n"), 0) << LastFailure();
  bool logged = false;
  for (std::size_t i = from; i < session->Events().size(); ++i)
    if (session->Events()[i].text.find("weapon id 999 is not in the weapon table") != std::string::npos) logged = true;
  EXPECT_TRUE(logged);
  const GameData after = Stored();
  ASSERT_EQ(after.WeaponHave.size(), 100u) << "the bag's arrays come back whole";
  EXPECT_EQ(after.WeaponLv.size(), 100u);
  EXPECT_EQ(after.Weapon_Locked.size(), 100u);
  // Weapon 2 moves from slot 2 to slot 0 and its missing level reads as 0. Weapons 1 and 999 shift
  // by one with levels 4 and 2, so the unknown id is kept, not dropped.
  EXPECT_EQ(std::vector<int>(after.WeaponHave.begin(), after.WeaponHave.begin() + 4), (std::vector<int>{2, 1, 999, 0}));
  EXPECT_EQ(std::vector<int>(after.WeaponLv.begin(), after.WeaponLv.begin() + 4), (std::vector<int>{0, 4, 2, 0}));
}

}  // namespace
}  // namespace scenario
