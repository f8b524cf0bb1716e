// The shop driven by the script runner on a stored record: the product grant for every
// product number (with the shop closed), gold packs, timed rewards, goal packs, potions,
// pack offers, the coupon page, the reward reset, the opening hand-off and its clamping, the
// red dots and the busy overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShopSession.h"
#include "core/DB_Dungeon_Manager.h"
#include "core/DataStream_PFB.h"
#include "core/EffectManager.h"
#include "core/IShopServices.h"
#include "services/FullAD_InGame_PFB.h"
#include "support/ScriptedAdNetwork.h"
#include "economy/Shop_Items.h"
#include "economy/Shop_Script.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Service.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"

namespace scenario {
namespace {

// Drives the shop through scene loads, clicks and direct handler calls, and checks what reaches
// the stored record. The usual path is Fresh() to store a changed new game, OpenShop() to load the
// scene on a page, one action, then Stored() to read the result. Where a whole grant is checked,
// the expected record is a copy with the gains applied by hand, so a stray change in another field
// fails too. Stored() loads into the live record, so changes that were not saved are lost once it
// is called. The countdowns in DataStream_PFB and State_Main's UI_ACTIVE live outside the record,
// which is why Fresh() resets them as well.
constexpr const char* kGemShop = "UI Root/Shop/UI_ALL_0/";
constexpr const char* kDrawShop = "UI Root/Shop/UI_ALL_1/";

// Index into the material array of the chest with this many stars, asked from the database so that
// the tables below do not fix the number.
int Chest(int star) { return DataBaseScript::InstanceOrDefault().Get_Chest_Index_by_Star(star); }

class ShopTest : public ShopSessionTest {
 protected:
  // A running total, so a test takes a reading before the action and compares the difference.
  static int Played(const char* clip) { return engine::Audio::PlayedCount(clip); }
};

// ---- the product grant ----

struct ProductCase {
  // The product number, which is also the index of its counter in INAPP.
  int n;
  std::function<void(GameData&)> goods;  // what the record gains besides the counters
  std::string toast;                     // a text shown, "" for none
};

// Built when the test runs, because the success text and the chest indices come from the database.
// Goods list only what differs between products; the two purchase counters are added by the test
// for every product.
std::vector<ProductCase> ProductCases() {
  const std::string buy = DataBaseScript::Text(EffectManager::kTextBuySuccess);
  // Gives a costume pack's goods: the four pieces become owned and are put on at once. The
  // returned function captures the numbers by value, since the parameters are gone by the time it
  // is called.
  auto dress = [](int skin, int wing, int helmet, int shield) {
    return [=](GameData& d) {
      d.SkinHave[skin] = d.WingHave[wing] = d.HelmetHave[helmet] = d.ShieldHave[shield] = true;
      d.Equiped_Character = skin;
      d.Equiped_Wing = wing;
      d.Equiped_Helmet = helmet;
      d.Equiped_Shield = shield;
    };
  };
  // An empty goods function (4, 7 and 12) means that the purchase shows only in the counters.
  // Number toasts carry a thousands separator, so 1200 gems read "+1,200"; product 5 pays gems and
  // gold, and its gold text is the one looked for.
  std::vector<ProductCase> cases = {
      {0, [](GameData& d) { d.gem += 200; }, "+200"},
      {1, [](GameData& d) { d.gem += 550; }, "+550"},
      {2, [](GameData& d) { d.gem += 1200; }, "+1,200"},
      {3, [](GameData& d) { d.gem += 6500; }, "+6,500"},
      {4, [](GameData&) {}, buy},
      {5, [](GameData& d) { d.gem += 2000, d.gold += 300000; }, "+300,000"},
      {6, [](GameData& d) { d.gem += 10000, d.material[Chest(4)] += 3, d.material[74] += 20; }, buy},
      {7, [](GameData&) {}, buy},
      {8, dress(13, 13, 16, 19), buy},
      {9, dress(1, 10, 18, 13), buy},
      {10, [](GameData& d) { d.gem += 100, d.gold += 20000, d.material[Chest(3)] += 5, d.material[73] += 20; }, buy},
      {11, [](GameData& d) { d.gem += 20000, d.material[Chest(5)] += 2, d.material[75] += 20; }, buy},
      {12, [](GameData&) {}, buy},
  };
  // Numbers 13 to 19 are still counted as purchases but pay no goods, and no text is checked for
  // them.
  for (int n = 13; n < 20; ++n) cases.push_back({n, [](GameData&) {}, ""});
  return cases;
}

TEST_F(ShopTest, BuySuccessGrantsEveryProductOnTheRecordWithTheShopClosed) {
  // The grant has to work from the static BuySuccess alone, so the test first makes sure that no
  // shop object exists.
  ASSERT_EQ(Shop_Script::instance.get(), nullptr);
  for (const ProductCase& c : ProductCases()) {
    SCOPED_TRACE(c.n);
    // Odd starting amounts tell adding from setting: product 0 must leave 207 gems, not 200.
    Fresh([](GameData& d) {
      d.gem = 7;
      d.gold = 11;
    });
    // Copied after Fresh() and before the grant, so the hand-made gains and the real ones start
    // from the same record.
    GameData expected = Record();
    c.goods(expected);
    expected.INAPP[c.n] += 1;
    expected.INAPP_BUY += 1;
    const int gains = Played("ui_gain");
    Shop_Script::BuySuccess(c.n);
    Step();
    // Read back from the store rather than from memory, so a grant that was applied but not saved
    // fails here.
    const GameData stored = Stored();
    EXPECT_TRUE(Json(stored) == Json(expected)) << "differs in " << Differences(stored, expected);
    EXPECT_EQ(Played("ui_gain") - gains, 1);
    if (!c.toast.empty()) {
      EXPECT_TRUE(ShowsText(c.toast)) << c.toast;
    }
  }
  // Twice the counter product: counted twice, nothing else.
  Fresh([](GameData&) {});
  // No reload between the two calls: the second must add to the first, giving 2 in both the
  // product's own counter and the total.
  Shop_Script::BuySuccess(4);
  Shop_Script::BuySuccess(4);
  EXPECT_EQ(Stored().INAPP[4], 2);
  EXPECT_EQ(Stored().INAPP_BUY, 2);
  // Numbers without a product change nothing and make no sound.
  for (int n : {-1, 20, 25, 1000}) {
    const std::string before = Json(Stored());
    // The length of the whole log catches a sound of any name, where Played() would watch one clip
    // only.
    const int sounds = static_cast<int>(engine::Audio::PlayedLog().size());
    Shop_Script::BuySuccess(n);
    Step();
    EXPECT_TRUE(Json(Stored()) == before) << n;
    EXPECT_EQ(static_cast<int>(engine::Audio::PlayedLog().size()), sounds) << n;
  }
}

TEST_F(ShopTest, TheAdFreePackRaisesTheBossRaidTicketCapAtOnce) {
  Fresh([](GameData&) {});
  // A rules object made here, outside any scene, is handed the record on each call. No frame runs
  // between the purchase and the second reading, so the cap must follow the record directly.
  DB_Dungeon_Manager rules;
  const int cap = rules.Get_Max_Ticket(Record(), 1);
  Shop_Script::BuySuccess(4);
  EXPECT_EQ(rules.Get_Max_Ticket(Record(), 1), cap + 2);
}

TEST_F(ShopTest, AGrantOrAnUnknownProductClosesTheBusyOverlay) {
  // Product 2 is a real grant and 40 has no product; the overlay must close for both, or an
  // unknown answer would leave the player locked behind it.
  for (int n : {2, 40}) {
    SCOPED_TRACE(n);
    Fresh([](GameData&) {});
    OpenShop(0, 0, 5);
    Shop_Script::instance->toLoading_Ing();
    Step();
    EXPECT_TRUE(Exists("UI Root/Shop/UI_ON_1"));
    // The back key waits while the coupon is asked.
    ASSERT_EQ(Run("back\n"), 0);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), scene_names::kShop);
    Shop_Script::BuySuccess(n);
    Step();
    EXPECT_FALSE(Exists("UI Root/Shop/UI_ON_1"));
    EXPECT_EQ(Shop_Script::instance->State_On, 0);
  }
  // Nobody answers: the overlay closes by itself after 10 s.
  Shop_Script::instance->toLoading_Ing();
  // 9.5 s is still short of the 10 s limit; the 0.6 s below brings the total to 10.1 s, just past
  // it.
  session->Run(9.5);
  EXPECT_TRUE(Exists("UI Root/Shop/UI_ON_1"));
  session->Run(0.6);
  EXPECT_FALSE(Exists("UI Root/Shop/UI_ON_1"));
}

TEST_F(ShopTest, PlusGemAndTheRewardReset) {
  Fresh([](GameData& d) { d.gem = 1; });
  // 1 gem held plus 75 gives the 76 read from the store.
  Shop_Script::Plus_Gem(75);
  Step();
  EXPECT_EQ(Stored().gem, 76);
  EXPECT_TRUE(ShowsText("+75"));

  // The reset applies and stores the timers at once, then asks for network time.
  struct Clock : IShopNetworkTime {
    int asked = 0;
    void Request_Reset_Stamp() override { ++asked; }
  } clock;
  // The service points at a local object, so it has to be removed again before the test ends.
  auto installed = engine::Service<IShopNetworkTime>::Install(clock);
  // Set in memory only. The later check still finds this stamp in the store because the reset
  // saves the whole record, not just its timers.
  Record().Saved_7_Day_Time_long = 123456789;
  const int successes = Played("ui_success");
  Shop_Script::GetReward_Reset();
  DataStream_PFB* s = DataStream_PFB::instance.get();
  // Every slot must leave the ready state that Fresh() gave it: 20 s to run and the flag off, with
  // the ticket timers set alike.
  for (int i = 0; i < DataStream_PFB::kCount; ++i) {
    EXPECT_FLOAT_EQ(s->Stream_Time[i], 20.0f) << i;
    EXPECT_FALSE(s->Stream_On[i]) << i;
    EXPECT_FLOAT_EQ(s->Time_Ticket_T[i], 20.0f) << i;
  }
  EXPECT_EQ(clock.asked, 1);
  EXPECT_EQ(Played("ui_success") - successes, 1);
  const GameData stored = Stored();
  EXPECT_FLOAT_EQ(stored.Stream_Time[0], 20.0f);
  // A failed query (1900) keeps the old stamp; a real time replaces it.
  Shop_Script::Apply_Reset_Stamp(599266080000000000LL);
  // The refused stamp leaves the earlier value in the store, which shows that the failed time was
  // not written over it.
  EXPECT_EQ(Stored().Saved_7_Day_Time_long, 123456789);
  Shop_Script::Apply_Reset_Stamp(639000000000000000LL);
  EXPECT_EQ(Stored().Saved_7_Day_Time_long, 639000000000000000LL);
  installed.Remove();
}

// ---- gold packs ----

TEST_F(ShopTest, GoldPacksSellAtTheirPriceAndRefuseOneGemShort) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  for (int pack = 0; pack < 4; ++pack) {
    SCOPED_TRACE(pack);
    // Entry 0 is the price in gems and entry 1 the gold paid out.
    const std::vector<int> p = db.GetData_Goldpack(pack);
    const std::string path = std::string(kGemShop) + "UI_SHOP_0/Goldpack_" + std::to_string(pack) + "/GetGold_" +
                             std::to_string(pack);
    // Exactly the price is held, the lowest amount that may buy, so the purchase must end at 0
    // gems.
    Fresh([&](GameData& d) { d.gem = p[0]; });
    OpenShop(0, 0, 0);
    // The price, the gold and the button at full opacity.
    engine::GameObject* btn = Find(path);
    ASSERT_NE(btn, nullptr);
    EXPECT_FLOAT_EQ(btn->GetComponent<engine::UISprite>()->color.a, 1.0f);
    Click(path);
    const GameData after = Stored();
    EXPECT_EQ(after.gem, 0);
    EXPECT_EQ(after.gold, p[1]);
    // The gold toast is compared as plain digits, without the thousands separator of the product
    // toasts.
    EXPECT_TRUE(ShowsText("+" + std::to_string(p[1])));
    // With 0 gems left the same button dims to half opacity, without the scene being loaded again.
    EXPECT_FLOAT_EQ(btn->GetComponent<engine::UISprite>()->color.a, 0.5f);

    Fresh([&](GameData& d) { d.gem = p[0] - 1; });
    OpenShop(0, 0, 0);
    // One gem short must change nothing, show text 160 and play the refusal sound once. The path
    // is looked up again here, because btn belongs to the scene that the reload replaced.
    ExpectRefused(path, 160, 1, "ui_refused");
  }
}

// ---- timed rewards ----

TEST_F(ShopTest, TimedRewardsPayAndStartTheirCountdowns) {
  Fresh([](GameData& d) { d.gem = 0; });
  OpenShop(0, 0, 2);
  const std::string page = std::string(kGemShop) + "UI_SHOP_2/";
  EXPECT_TRUE(Exists(page + "VIDEO_GEM/BTN_VIDEO_GEM"));
  EXPECT_FALSE(Exists(page + "VIDEO_GEM/BTN_VIDEO_GEM_END"));
  // The video's reward (the broker hands it over).
  Shop_Script::instance->view_end_gem();
  Step();
  EXPECT_EQ(Stored().gem, 20);
  EXPECT_TRUE(ShowsText("+20"));
  DataStream_PFB* s = DataStream_PFB::instance.get();
  EXPECT_FALSE(s->Stream_On[StreamSlot::ShopGemVideo]);
  // The tolerance allows for the frame that Step() has already taken off the 300 s.
  EXPECT_NEAR(s->Stream_Time[StreamSlot::ShopGemVideo], 300.0f, 0.5f);
  EXPECT_FALSE(Exists(page + "VIDEO_GEM/BTN_VIDEO_GEM"));
  EXPECT_TRUE(Exists(page + "VIDEO_GEM/BTN_VIDEO_GEM_END"));
  // The time left, whole seconds cut toward zero.
  s->Stream_Time[StreamSlot::ShopGemVideo] = 90.7f;
  Step();
  engine::GameObject* time = Find(page + "VIDEO_GEM/BTN_VIDEO_GEM_END/Label_VIDEO_GEM_Time");
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->GetComponent<engine::UILabel>()->text(), DataBaseScript::InstanceOrDefault().SecondToTime(90));

  // The gold key.
  Shop_Script::instance->view_end_free_key();
  Step();
  EXPECT_EQ(Stored().Gold_Key, 1);
  EXPECT_FALSE(s->Stream_On[StreamSlot::ShopFreeKeyVideo]);
  EXPECT_TRUE(Exists(page + "VIDEO_FREEKEY/BTN_VIDEO_FREEKEY_END"));
}

TEST_F(ShopTest, TheFreeRewardsGoldGrowsWithTheLevel) {
  struct Case {
    int level, least, most;
  };
  // Both ranges span 500 values, and their lower ends differ by 2450 over 49 levels, which is 50
  // gold a level. The lower end thus fits 100 + 50 * level: 150 at level 1 and 2600 at level 50.
  for (const Case& c : {Case{1, 150, 649}, Case{50, 2600, 3099}}) {
    // Eight seeds try several random amounts against the same limits, since a single draw could
    // fall inside them by chance.
    for (int seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(std::to_string(c.level) + " seed " + std::to_string(seed));
      Fresh([&](GameData& d) {
        d.playerLevel = c.level;
        d.gold = 0;
        d.gem = 0;
      });
      OpenShop(0, 0, 2);
      // Seeded after the page has opened, so random numbers used while loading cannot shift the
      // one behind the reward.
      engine::Random::Seed(static_cast<std::uint64_t>(seed));
      Click(std::string(kGemShop) + "UI_SHOP_2/VIDEO_FREEGEM/BTN_VIDEO_FREEGEM");
      const GameData after = Stored();
      EXPECT_EQ(after.gem, 5);
      EXPECT_GE(after.gold, c.least);
      EXPECT_LE(after.gold, c.most);
      EXPECT_FALSE(DataStream_PFB::instance->Stream_On[StreamSlot::ShopFreeGems]);
      EXPECT_TRUE(Exists(std::string(kGemShop) + "UI_SHOP_2/VIDEO_FREEGEM/BTN_VIDEO_FREEGEM_END"));
    }
  }
}

// Each video button of the shop through the real ad broker: a skipped video grants nothing, a
// completed one grants its reward once and starts its countdown.
TEST_F(ShopTest, VideoButtonsGrantTheirRewardOnceThroughTheAdBroker) {
  auto owned = std::make_unique<korvtest::ScriptedAdNetwork>();
  // Ownership moves to the broker below, so this plain pointer is kept to steer the network from
  // the test. It must not be used once the broker lets go of the network.
  korvtest::ScriptedAdNetwork* network = owned.get();
  ASSERT_NE(FullAD_InGame_PFB::instance.get(), nullptr);
  FullAD_InGame_PFB::instance->SetNetwork(std::move(owned));
  struct Case {
    const char* what;
    // The three numbers go to OpenShop() in this order; gemPage matters for section 0 and page for
    // section 1.
    int section, page, gemPage;
    std::string button;
    int slot;  // the countdown started, or -1
    // Compares the record before the click with the stored one after the video, and looks only at
    // the goods of its own row.
    std::function<bool(const GameData& before, const GameData& after)> granted;
  };
  const std::vector<Case> cases = {
      {"gems", 0, 0, 2, std::string(kGemShop) + "UI_SHOP_2/VIDEO_GEM/BTN_VIDEO_GEM", StreamSlot::ShopGemVideo,
       [](const GameData& b, const GameData& a) { return a.gem == b.gem + 20; }},
      {"gold key", 0, 0, 2, std::string(kGemShop) + "UI_SHOP_2/VIDEO_FREEKEY/BTN_VIDEO_FREEKEY",
       StreamSlot::ShopFreeKeyVideo, [](const GameData& b, const GameData& a) { return a.Gold_Key == b.Gold_Key + 1; }},
      {"ten draws", 1, 0, 0, std::string(kDrawShop) + "UI_1_DRAWSHOP_0/DRAW_VIDEO/BTN_VIDEO_WEAPON",
       StreamSlot::TenWeaponDrawVideo, [](const GameData&, const GameData& a) { return a.WeaponHave[10] != 0; }},
      {"ticket", 1, 3, 0, std::string(kDrawShop) + "UI_1_DRAWSHOP_3/TICKET_VIDEO/BTN_VIDEO_TICKET",
       StreamSlot::DungeonTicketVideo,
       [](const GameData& b, const GameData& a) { return a.Now_Ticket[1] == b.Now_Ticket[1] + 1; }},
      {"potions", 1, 2, 0, std::string(kDrawShop) + "UI_1_DRAWSHOP_2/POTION_VIDEO/toads_potion", -1,
       [](const GameData& b, const GameData& a) { return a.PotionHave > b.PotionHave; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh([](GameData& d) {
      // One weapon in slot 0 means that ten draws reach slot 10, the slot which the "ten draws"
      // row looks at. No potions are held, so the refill has room to show.
      FillBag(d, 1);
      d.PotionHave = 0;
    });
    OpenShop(c.section, c.page, c.gemPage);
    // Taken after the shop has opened, so a change made by opening it is not put down to the
    // video.
    const GameData before = Record();
    Click(c.button);
    ASSERT_EQ(network->shows.size(), 1u);
    // The record must be wholly unchanged after a skip, which also means that the watched video is
    // not counted.
    network->End(VideoResult::Skipped);
    Step();
    EXPECT_TRUE(Json(Record()) == Json(before)) << "a skipped video grants nothing";
    // The button must still work after a skip: had the skip started the countdown, this second
    // click could not lead to a reward.
    Click(c.button);
    // Reports the end of one video twice. The reward and the video counter must both move once, so
    // the second report has to be ignored.
    network->EndTwice(VideoResult::Completed);
    Step();
    const GameData after = Stored();
    EXPECT_TRUE(c.granted(before, after));
    EXPECT_EQ(after.TOTAL_VIDEO_VIEW, before.TOTAL_VIDEO_VIEW + 1);
    // Potions have no countdown slot here (-1), so their button is not expected to disappear.
    if (c.slot >= 0) {
      EXPECT_FALSE(DataStream_PFB::instance->Stream_On[c.slot]);
      EXPECT_FALSE(Exists(c.button));
    }
    // Closes a draw popup the reward opened.
    State_Main::instance->UI_ACTIVE = true;
  }
}

// ---- goal packs ----

struct GoalCase {
  // The pack is 1 or 2 and picks the page, the owned flag and the handler; the step runs from 0 to
  // 3.
  int pack, step;
  std::function<void(GameData&)> goods;
};

TEST_F(ShopTest, GoalPackStepsPayOnceAndOnlyWhenReached) {
  const std::vector<GoalCase> cases = {
      {1, 0, [](GameData& d) { d.material[Chest(3)] += 2, d.gold += 2000, d.gem += 250; }},
      {1, 1, [](GameData& d) { d.Sliver_Key += 100, d.gold += 10000, d.gem += 500; }},
      {1, 2, [](GameData& d) { d.material[Chest(4)] += 1, d.gold += 50000, d.gem += 750; }},
      {1, 3, [](GameData& d) { d.Gold_Key += 20, d.gold += 200000, d.gem += 1000; }},
      {2, 0, [](GameData& d) { d.material[74] += 100, d.gold += 5000, d.gem += 500; }},
      {2, 1, [](GameData& d) { d.Gold_Key += 100, d.gold += 20000, d.gem += 1000; }},
      {2, 2, [](GameData& d) { d.Rare_Book += 120, d.gold += 100000, d.gem += 1500; }},
      {2, 3, [](GameData& d) { d.material[Chest(5)] += 1, d.gold += 500000, d.gem += 2000; }},
  };
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.pack) + "/" + std::to_string(c.step));
    const bool second = c.pack == 2;
    // The lowest level that reaches the step: 5, 10, 15 and 20 for steps 0 to 3. The next step is
    // therefore always out of reach.
    const int level = 5 + 5 * c.step;
    const std::string claim = std::string(kGemShop) + (second ? "UI_SHOP_3/GOALPACK2/Step_" : "UI_SHOP_0/GOALPACK/Step_") +
                              std::to_string(c.step) + (second ? "/get_reward_goalpack2_" : "/get_reward_goalpack_") +
                              std::to_string(c.step);
    // Owned and reached: the claim button pays the step once.
    Fresh([&](GameData& d) {
      d.playerLevel = level;
      // Ownership is the purchase counter of product 7 for the first pack and of product 12 for
      // the second.
      d.INAPP[second ? 12 : 7] = 1;
    });
    OpenShop(0, 0, second ? 3 : 0);
    // Copied once the shop is open, then given the goods and the step's paid flag, so the claim
    // may change nothing else.
    GameData expected = Record();
    c.goods(expected);
    (second ? expected.GOALPACK_2_END : expected.GOALPACK_END)[c.step] = true;
    Click(claim);
    const GameData stored = Stored();
    EXPECT_TRUE(Json(stored) == Json(expected)) << "differs in " << Differences(stored, expected);
    EXPECT_FALSE(Exists(claim));
    // A second claim of the same step, and a step not reached, pay nothing.
    const std::string json = Json(Record());
    if (second) {
      Shop_Script::instance->get_reward_goalpack2(c.step);
      Shop_Script::instance->get_reward_goalpack2(c.step + 1);
    } else {
      Shop_Script::instance->get_reward_goalpack(c.step);
      Shop_Script::instance->get_reward_goalpack(c.step + 1);
    }
    EXPECT_TRUE(Json(Record()) == json) << "paid twice or unreached";
  }
  // Not owned: the button shows dimmed and a press does nothing, silently.
  Fresh([](GameData& d) { d.playerLevel = 5; });
  OpenShop(0, 0, 0);
  const std::string claim = std::string(kGemShop) + "UI_SHOP_0/GOALPACK/Step_0/get_reward_goalpack_0";
  ASSERT_TRUE(Exists(claim));
  EXPECT_FLOAT_EQ(Find(claim)->GetComponent<engine::UISprite>()->color.a, 0.3f);
  // Text 0 skips the toast check and 0 sounds means silence, unlike the refusals for missing gems
  // or gold.
  ExpectRefused(claim, 0, 0, "ui_refused");
  // Steps outside 0..3 are ignored.
  Fresh([](GameData& d) {
    // A high level with both packs owned leaves the step number as the only ground for refusing.
    d.playerLevel = 50;
    d.INAPP[7] = d.INAPP[12] = 1;
  });
  OpenShop(0, 0, 0);
  const std::string json = Json(Record());
  for (int step : {-1, 4, 9}) {
    Shop_Script::instance->get_reward_goalpack(step);
    Shop_Script::instance->get_reward_goalpack2(step);
  }
  EXPECT_TRUE(Json(Record()) == json);
  // A step not yet reached shows its lock.
  Fresh([](GameData& d) { d.playerLevel = 9; });
  OpenShop(0, 0, 0);
  EXPECT_TRUE(Exists(std::string(kGemShop) + "UI_SHOP_0/GOALPACK/Step_1/BTN_GOALPACK_LOCKED_1"));
  EXPECT_FALSE(Exists(std::string(kGemShop) + "UI_SHOP_0/GOALPACK/Step_1/get_reward_goalpack_1"));
}

// ---- potions ----

TEST_F(ShopTest, PotionsSellToTheCapAndTheVideoFillsWithoutTakingAny) {
  const std::string page = std::string(kDrawShop) + "UI_1_DRAWSHOP_2/POTION_BUY/";
  Fresh([](GameData& d) {
    // Exactly the price of one potion: the first click leaves 0 gold, and the second has to be
    // refused.
    d.gold = 500;
    d.PotionHave = 0;
  });
  OpenShop(1, 2);
  // Max_Potion is read from the shop's live object, so the scene must be open first. The cap must
  // be above 1, or the potion bought below would already fill it and hide the button.
  const int cap = Shop_Items::instance->Max_Potion;
  ASSERT_GT(cap, 1);
  const int done = Played("ui_done");
  Click(page + "tobuy_potion");
  GameData after = Stored();
  EXPECT_EQ(after.gold, 0);
  EXPECT_EQ(after.PotionHave, 1);
  EXPECT_EQ(Played("ui_done") - done, 1);
  // Short of gold: the refusal sound only.
  ExpectRefused(page + "tobuy_potion", 0, 1, "ui_refused");

  // At the cap the buy button gives way to the full marker.
  Fresh([cap](GameData& d) {
    // Plenty of gold, so only the full stock can explain the missing buy button.
    d.gold = 5000;
    d.PotionHave = cap;
  });
  OpenShop(1, 2);
  EXPECT_FALSE(Exists(page + "tobuy_potion"));
  EXPECT_TRUE(Exists(page + "BTN_BUY_POTION_FULL"));

  // The video's refill: to the cap from below, and nothing taken from above it.
  for (int held : {0, cap + 3}) {
    Fresh([held](GameData& d) { d.PotionHave = held; });
    OpenShop(1, 2);
    Shop_Items::instance->toend_full_potion();
    EXPECT_EQ(Stored().PotionHave, std::max(held, cap)) << held;
  }
}

// ---- offers without a store, and the coupon page ----

TEST_F(ShopTest, PackOffersShowTheirPriceAndSellNothing) {
  for (int product : {0, 3, 5, 8}) {
    SCOPED_TRACE(product);
    // Product 0 and 3 sit on page 1, product 5 on page 4 and product 8 on page 6.
    const int page = product < 4 ? 1 : product == 8 ? 6 : 4;
    // A large stock of gems rules out a refusal for lack of them, and any wrong charge would show
    // in the compared record.
    Fresh([](GameData& d) { d.gem = 100000; });
    OpenShop(0, 0, page);
    ExpectRefused(std::string(kGemShop) + "UI_SHOP_" + std::to_string(page) + "/Product_" + std::to_string(product) +
                      "/BTN_INAPP_ONCE/tobuy_inapp_" + std::to_string(product),
                  2438, 1, "ui_refused");
  }
  // A pack once bought shows its owned marker in place of the offer.
  Fresh([](GameData& d) { d.INAPP[6] = 1; });
  OpenShop(0, 0, 4);
  EXPECT_FALSE(Exists(std::string(kGemShop) + "UI_SHOP_4/Product_6/BTN_INAPP_ONCE"));
  EXPECT_TRUE(Exists(std::string(kGemShop) + "UI_SHOP_4/Product_6/BTN_INAPP_ONCE_BUYED"));
  EXPECT_TRUE(Exists(std::string(kGemShop) + "UI_SHOP_4/Product_5/BTN_INAPP_ONCE"));
}

TEST_F(ShopTest, TheCouponPageSendsATypedCodeAndEmptiesTheField) {
  // Stands in for the coupon service and keeps each code it receives, in order.
  struct Coupons : IShopCoupon {
    std::vector<std::string> sent;
    void SendCoupon(const std::string& c) override { sent.push_back(c); }
  } coupons;
  auto installed = engine::Service<IShopCoupon>::Install(coupons);
  for (const std::string& page : {std::string(kGemShop) + "UI_SHOP_5/", std::string("UI Root/Shop/UI_ALL_2/UI_2_GIFT_0/")}) {
    SCOPED_TRACE(page);
    coupons.sent.clear();
    // The gift page belongs to section 2 and the other one to section 0, where gem page 5 holds
    // the coupon field.
    OpenShop(page.find("UI_ALL_2") != std::string::npos ? 2 : 0, 0, 5);
    auto* input = Find(page + "Coupon/Input_UIINPUT")->GetComponent<engine::UIInput>();
    ASSERT_NE(input, nullptr);
    Click(page + "Coupon/toinput_coupon");  // empty: nothing sent
    input->SetValue("SPRING-2027");
    Click(page + "Coupon/toinput_coupon");
    // Exactly one entry proves two things: the typed code went out once, and the earlier click on
    // the empty field sent nothing.
    EXPECT_EQ(coupons.sent, std::vector<std::string>{"SPRING-2027"});
    EXPECT_EQ(input->value(), "");
  }
  // Removed before the local receiver goes out of scope, or the service would be left pointing at
  // a dead object.
  installed.Remove();
}

// ---- opening, tabs, dots and leaving ----

TEST_F(ShopTest, TheHandOffOpensItsPageAndOutOfRangeValuesFallBackToTheFirst) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  struct Case {
    // Named after the three prefs that OpenShop() writes: SHOP_ALL, SHOP and UPGRADE.
    int all, shop, upgrade;
    std::string section, page, tab;
  };
  const std::vector<Case> cases = {
      {1, 0, 6, "UI_ALL_1", "UI_1_DRAWSHOP_6", "totap_1_6"},
      {1, 0, 2, "UI_ALL_1", "UI_1_DRAWSHOP_2", "totap_1_2"},
      {0, 5, 0, "UI_ALL_0", "UI_SHOP_5", "SelectBtn_5"},
      {2, 0, 0, "UI_ALL_2", "UI_2_GIFT_0", "totap_2_0"},
      // Values no page answers to: a missing draw page, past the end, below zero.
      {1, 0, 4, "UI_ALL_1", "UI_1_DRAWSHOP_0", "totap_1_0"},
      {1, 0, 99, "UI_ALL_1", "UI_1_DRAWSHOP_0", "totap_1_0"},
      {7, 0, 0, "UI_ALL_0", "UI_SHOP_0", "SelectBtn_0"},
      {0, -3, 0, "UI_ALL_0", "UI_SHOP_0", "SelectBtn_0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.all) + " " + std::to_string(c.shop) + " " + std::to_string(c.upgrade));
    Fresh([](GameData&) {});
    // OpenShop() takes the draw page before the gem page, so upgrade goes second and shop third,
    // the reverse of their order in the case.
    OpenShop(c.all, c.upgrade, c.shop);
    EXPECT_TRUE(Exists("UI Root/Shop/" + c.section + "/" + c.page));
    // The hand-off stays as written: the upgrade screen reads "UPGRADE" too.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPGRADE"), c.upgrade);
    for (const char* s : {"UI_ALL_0", "UI_ALL_1", "UI_ALL_2"})
      EXPECT_EQ(Exists(std::string("UI Root/Shop/") + s), c.section == s) << s;
    const engine::Color chosen = Find("UI Root/Shop/" + c.section + "/" + c.tab)->GetComponent<engine::UISprite>()->color;
    EXPECT_TRUE(chosen == db.Get_Color_Orange_New());
    // Every other tab of the section is grey.
    for (engine::Transform* t : Find("UI Root/Shop/" + c.section)->transform().children()) {
      const std::string& name = t->gameObject()->name();
      if (name == c.tab || name.rfind("UI_", 0) == 0) continue;
      EXPECT_FALSE(t->gameObject()->GetComponent<engine::UISprite>()->color == db.Get_Color_Orange_New()) << name;
    }
  }
}

TEST_F(ShopTest, TabsSwitchWithAClickAndTheBackKeyLeavesForTheLobby) {
  Fresh([](GameData&) {});
  OpenShop(0, 0, 0);
  const int clicks = Played("ui_click");
  Click("UI Root/Shop/totap_all_1");
  EXPECT_TRUE(Exists("UI Root/Shop/UI_ALL_1/UI_1_DRAWSHOP_0"));
  Click(std::string(kDrawShop) + "totap_1_6");
  EXPECT_TRUE(Exists(std::string(kDrawShop) + "UI_1_DRAWSHOP_6"));
  EXPECT_FALSE(Exists(std::string(kDrawShop) + "UI_1_DRAWSHOP_0"));
  // One click sound for each of the two tab switches.
  EXPECT_EQ(Played("ui_click") - clicks, 2);
  // Not while a popup holds the screen.
  State_Main::instance->UI_ACTIVE = false;
  Click("UI Root/Shop/totap_all_2");
  EXPECT_FALSE(Exists("UI Root/Shop/UI_ALL_2"));
  ASSERT_EQ(Run("back\n"), 0);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), scene_names::kShop);
  State_Main::instance->UI_ACTIVE = true;
  // The short wait gives the scene change time to finish before the active scene is read.
  ASSERT_EQ(Run("back\nwait 0.1\n"), 0);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), scene_names::kLobby);
}

TEST_F(ShopTest, RedDotsFollowWhatIsWaiting) {
  struct Case {
    const char* what;
    // Changes either the record or the countdowns, as a dot can depend on both.
    std::function<void(GameData&, DataStream_PFB&)> setup;
    std::vector<std::string> dots;  // the dots shown, below "UI Root/Shop/"
  };
  // Everything that waits lights two dots, one on the section's tab and one on the page's tab
  // inside it, so the player can follow them from the outside in.
  const std::vector<Case> cases = {
      {"nothing", [](GameData&, DataStream_PFB&) {}, {}},
      {"goal step", [](GameData& d, DataStream_PFB&) { d.playerLevel = 5, d.INAPP[7] = 1; },
       {"totap_all_0/RedOn", "UI_ALL_0/SelectBtn_0/RedOn"}},
      {"grand goal step", [](GameData& d, DataStream_PFB&) { d.playerLevel = 5, d.INAPP[12] = 1; },
       {"totap_all_0/RedOn", "UI_ALL_0/SelectBtn_3/RedOn"}},
      {"free gems", [](GameData&, DataStream_PFB& s) { s.Stream_On[StreamSlot::ShopFreeGems] = true; },
       {"totap_all_0/RedOn", "UI_ALL_0/SelectBtn_2/RedOn"}},
      {"free draw", [](GameData&, DataStream_PFB& s) { s.Stream_On[StreamSlot::FreeWeaponDraw] = true; },
       {"totap_all_1/RedOn", "UI_ALL_1/totap_1_0/RedOn"}},
      {"draw box", [](GameData& d, DataStream_PFB&) { d.DRAW_BOX_11X = 1; },
       {"totap_all_1/RedOn", "UI_ALL_1/totap_1_0/RedOn"}},
      {"chest", [](GameData& d, DataStream_PFB&) { d.material[93] = 1; },
       {"totap_all_1/RedOn", "UI_ALL_1/totap_1_6/RedOn"}},
  };
  // Every dot under watch. Those a case does not name must be off, so a dot lit for the wrong
  // reason fails as well.
  const std::vector<std::string> all = {"totap_all_0/RedOn",         "totap_all_1/RedOn",        "totap_all_2/RedOn",
                                        "UI_ALL_0/SelectBtn_0/RedOn", "UI_ALL_0/SelectBtn_2/RedOn", "UI_ALL_0/SelectBtn_3/RedOn",
                                        "UI_ALL_1/totap_1_0/RedOn",   "UI_ALL_1/totap_1_6/RedOn",   "UI_ALL_2/totap_2_0/RedOn"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Level 1 is below the 5 needed for the first goal step, so no goal dot is lit unless a case
    // raises the level.
    Fresh([](GameData& d) { d.playerLevel = 1; });
    DataStream_PFB* s = DataStream_PFB::instance.get();
    // Fresh() has just made every countdown ready, which would light dots of its own. All are
    // turned off here with 500 s to run, long enough that none becomes ready during the check.
    s->Stream_On.fill(false);
    s->Stream_Time.fill(500.0f);
    // Runs after Fresh() has saved, so the change lives in memory only; a call to Stored() before
    // the checks would drop it.
    c.setup(Record(), *s);
    OpenShop(0, 0, 0);
    for (const std::string& dot : all) {
      const bool want = std::find(c.dots.begin(), c.dots.end(), dot) != c.dots.end();
      // A dot on a hidden section's tab still counts as shown when its own flag is set.
      engine::GameObject* go = Find("UI Root/Shop/" + dot);
      ASSERT_NE(go, nullptr) << dot;
      EXPECT_EQ(go->activeSelf(), want) << dot;
    }
  }
}

}  // namespace
}  // namespace scenario
