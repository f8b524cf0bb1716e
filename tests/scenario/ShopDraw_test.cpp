// The draw section of the shop driven by the script runner on a stored record: every draw
// kind with room for exactly its weapons, one slot short and a full bag; refusals leave the
// record byte-identical; the video ten-draw keeps its slot when the bag filled meanwhile; the
// 10- and 50-card popups reveal their cards one by one; seeded draws keep the rules' rates.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ScenarioSession.h"
#include "ShopSession.h"
#include "core/DataStream_PFB.h"
#include "core/EffectManager.h"
#include "economy/Draw_Eq_10x.h"
#include "economy/Weapon_Draw.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "lobby/Button_ToShop.h"
#include "rules/DataBaseScript.h"

namespace scenario {
namespace {

constexpr const char* kDraw = "UI Root/Shop/UI_ALL_1/";

struct DrawCase {
  const char* name;
  int page;             // draw-shop page
  std::string path;     // below the section
  int count;            // weapons the draw gives
  int star;             // a chest's star, else 0
  bool silent;          // the gold draw refuses and pays without sounds
  std::function<void(GameData&)> fund;     // just enough to pay
  std::function<void(GameData&)> underfund;  // one short
  std::function<bool(const GameData& before, const GameData& after)> paid;
};

std::vector<DrawCase> DrawCases() {
  auto chest = [](int star) { return DataBaseScript::InstanceOrDefault().Get_Chest_Index_by_Star(star); };
  std::vector<DrawCase> cases = {
      {"gold", 0, "UI_1_DRAWSHOP_0/DRAW_GOLD/todraw_n", 1, 0, true, [](GameData& d) { d.gold = 5000; },
       [](GameData& d) { d.gold = 4999; }, [](const GameData&, const GameData& a) { return a.gold == 0; }},
      {"gem 1", 0, "UI_1_DRAWSHOP_0/DRAW_GEM_0/tobuy_wp_gem_0", 1, 0, false, [](GameData& d) { d.gem = 50; },
       [](GameData& d) { d.gem = 49; }, [](const GameData&, const GameData& a) { return a.gem == 0; }},
      {"gem 10", 0, "UI_1_DRAWSHOP_0/DRAW_GEM_1/tobuy_wp_gem_1", 10, 0, false, [](GameData& d) { d.gem = 500; },
       [](GameData& d) { d.gem = 499; }, [](const GameData&, const GameData& a) { return a.gem == 0; }},
      {"gem 50", 0, "UI_1_DRAWSHOP_0/DRAW_GEM_2/tobuy_wp_gem_2", 50, 0, false, [](GameData& d) { d.gem = 2500; },
       [](GameData& d) { d.gem = 2499; }, [](const GameData&, const GameData& a) { return a.gem == 0; }},
      {"box 1", 1, "UI_1_DRAWSHOP_1/DRAW_BOX_0/tobuy_wp_box_0", 1, 0, false, [](GameData& d) { d.DRAW_BOX_11X = 1; },
       [](GameData& d) { d.DRAW_BOX_11X = 0; }, [](const GameData&, const GameData& a) { return a.DRAW_BOX_11X == 0; }},
      {"box 10", 1, "UI_1_DRAWSHOP_1/DRAW_BOX_1/tobuy_wp_box_1", 10, 0, false, [](GameData& d) { d.DRAW_BOX_11X = 1; },
       [](GameData& d) { d.DRAW_BOX_11X = 0; }, [](const GameData&, const GameData& a) { return a.DRAW_BOX_11X == 0; }},
      {"box 50", 1, "UI_1_DRAWSHOP_1/DRAW_BOX_2/tobuy_wp_box_2", 50, 0, false, [](GameData& d) { d.DRAW_BOX_11X = 5; },
       [](GameData& d) { d.DRAW_BOX_11X = 4; }, [](const GameData&, const GameData& a) { return a.DRAW_BOX_11X == 0; }},
  };
  for (int star : {1, 3, 5}) {
    const int m = chest(star);
    cases.push_back({"chest", 6, "UI_1_DRAWSHOP_6/CHEST_" + std::to_string(star) + "/todraw_star_" + std::to_string(star),
                     1, star, false, [m](GameData& d) { d.material[m] = 1; }, [m](GameData& d) { d.material[m] = 0; },
                     [m](const GameData&, const GameData& a) { return a.material[m] == 0; }});
    cases.push_back({"ten chests", 6,
                     "UI_1_DRAWSHOP_6/CHEST_" + std::to_string(star) + "/todraw_star_10x_" + std::to_string(star), 10,
                     star, false, [m](GameData& d) { d.material[m] = 10; }, [m](GameData& d) { d.material[m] = 9; },
                     [m](const GameData&, const GameData& a) { return a.material[m] == 0; }});
  }
  cases.push_back({"free", 0, "UI_1_DRAWSHOP_0/DRAW_FREE/BTN_VIDEO_WEAPON_2", 1, 0, false, [](GameData&) {}, nullptr,
                   [](const GameData&, const GameData&) {
                     const DataStream_PFB* s = DataStream_PFB::instance.get();
                     return s && !s->Stream_On[StreamSlot::FreeWeaponDraw] &&
                            s->Stream_Time[StreamSlot::FreeWeaponDraw] > 590.0f;
                   }});
  return cases;
}

std::string PopupFor(int count) { return count == 1 ? "MSG_POPUP_EQ_1X" : count <= 10 ? "MSG_POPUP_EQ_10X" : "MSG_POPUP_EQ_50X"; }

class ShopDrawTest : public ShopSessionTest {};

TEST_F(ShopDrawTest, EveryDrawKindFillsExactRoomAndRefusesWithoutIt) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  for (const DrawCase& c : DrawCases()) {
    SCOPED_TRACE(std::string(c.name) + " star " + std::to_string(c.star));
    // Room for exactly the draw: it pays, fills the bag to the last slot and shows its popup.
    Fresh([&](GameData& d) {
      FillBag(d, 100 - c.count);
      c.fund(d);
    });
    OpenShop(1, c.page);
    const GameData before = Record();
    const int buys = engine::Audio::PlayedCount("ui_buy");
    Click(kDraw + c.path);
    const GameData after = Stored();
    EXPECT_TRUE(c.paid(before, after));
    for (int slot = 100 - c.count; slot < 100; ++slot) {
      const int id = after.WeaponHave[slot];
      ASSERT_GT(id, 0) << "slot " << slot;
      EXPECT_TRUE(after.Book_Weapon[id]);
      const int rarity = db.Get_Rare_Weapon(id);
      const int least = c.star ? c.star : std::string(c.name).rfind("gem", 0) == 0 ? 2 : 1;
      const int most = c.star ? c.star : 4;
      EXPECT_TRUE(rarity >= least && rarity <= most) << rarity;
    }
    EXPECT_EQ(after.Fast_Quest_Now_Value[3], before.Fast_Quest_Now_Value[3] + c.count);
    EXPECT_EQ(engine::Audio::PlayedCount("ui_buy") - buys, c.silent ? 0 : 1);
    EXPECT_TRUE(Exists("UI Root/" + PopupFor(c.count))) << PopupFor(c.count);

    // One slot short, and a full bag: refused with text 173, nothing paid or granted.
    for (int filled : {101 - c.count, 100}) {
      if (filled > 100) continue;
      Fresh([&](GameData& d) {
        FillBag(d, filled);
        c.fund(d);
      });
      OpenShop(1, c.page);
      ExpectRefused(kDraw + c.path, EffectManager::kTextInvenFull, c.silent ? 0 : 1);
    }
    // Room but one short of the price.
    if (c.underfund) {
      Fresh([&](GameData& d) {
        FillBag(d, 1);
        c.underfund(d);
      });
      OpenShop(1, c.page);
      ExpectRefused(kDraw + c.path, EffectManager::kTextNotEnough, c.silent ? 0 : 1);
    }
  }
}

TEST_F(ShopDrawTest, TheVideoTenDrawPaysOnItsRewardAndKeepsItsSlotWhenTheBagFilledMeanwhile) {
  // The bag filled while the video played: nothing granted, no buy sound, the slot still ready.
  Fresh([](GameData& d) { FillBag(d, 91); });
  OpenShop(1, 0);
  const std::string json = Json(Record());
  const int buys = engine::Audio::PlayedCount("ui_buy");
  ASSERT_NE(Weapon_Draw::instance.get(), nullptr);
  Weapon_Draw::instance->toend_video_wp_10x();
  Step();
  EXPECT_TRUE(Json(Record()) == json);
  EXPECT_EQ(engine::Audio::PlayedCount("ui_buy"), buys);
  EXPECT_TRUE(DataStream_PFB::instance->Stream_On[StreamSlot::TenWeaponDrawVideo]);
  EXPECT_TRUE(ShowsText(DataBaseScript::Text(EffectManager::kTextInvenFull)));

  // With room: ten weapons, the slot runs 600 s, and no cloud upload is asked.
  Fresh([](GameData& d) { FillBag(d, 90); });
  OpenShop(1, 0);
  Weapon_Draw::instance->toend_video_wp_10x();
  Step();
  const GameData after = Stored();
  EXPECT_GT(after.WeaponHave[99], 0);
  EXPECT_FALSE(DataStream_PFB::instance->Stream_On[StreamSlot::TenWeaponDrawVideo]);
  EXPECT_TRUE(Exists("UI Root/MSG_POPUP_EQ_10X"));
  // The video button is now its waiting twin with the time left.
  EXPECT_FALSE(Exists(std::string(kDraw) + "UI_1_DRAWSHOP_0/DRAW_VIDEO/BTN_VIDEO_WEAPON"));
  EXPECT_TRUE(Exists(std::string(kDraw) + "UI_1_DRAWSHOP_0/DRAW_VIDEO/BTN_VIDEO_WEAPON_END"));
}

TEST_F(ShopDrawTest, TheFreeDrawComesBackWhenItsCountdownEndsWhileTheShopIsOpen) {
  Fresh([](GameData& d) {
    FillBag(d, 1);
    d.playerLevel = 1;
    d.DRAW_BOX_11X = 0;
  });
  OpenShop(1, 0);
  const std::string page = std::string(kDraw) + "UI_1_DRAWSHOP_0/";
  Click(page + "DRAW_FREE/BTN_VIDEO_WEAPON_2");
  ASSERT_EQ(Run("click UI Root/MSG_POPUP_EQ_1X/Desthis\n"), 0) << LastFailure();
  EXPECT_FALSE(Exists(page + "DRAW_FREE/BTN_VIDEO_WEAPON_2"));
  EXPECT_FALSE(Exists("UI Root/Shop/UI_ALL_1/totap_1_0/RedOn"));
  DataStream_PFB::instance->Stream_Time[StreamSlot::FreeWeaponDraw] = 0.5f;
  session->Run(1.0);
  EXPECT_TRUE(Exists(page + "DRAW_FREE/BTN_VIDEO_WEAPON_2"));
  EXPECT_FALSE(Exists(page + "DRAW_FREE/BTN_VIDEO_WEAPON_END_2"));
  EXPECT_TRUE(Exists("UI Root/Shop/UI_ALL_1/totap_1_0/RedOn"));
}

// The player's road: the lobby's shop button, the draw section, a free draw, its popup closed,
// back to the lobby; the weapon is in the stored record at every step after the draw.
TEST_F(ShopDrawTest, FromTheLobbyToAFreeDrawAndBack) {
  Fresh([](GameData& d) { FillBag(d, 3); });
  ASSERT_EQ(Run("load 3_Lobby\nwait 1\n"), 0) << LastFailure();
  Button_ToShop* shopButton = engine::FindObjectOfType<Button_ToShop>();
  ASSERT_NE(shopButton, nullptr);
  Click(engine::UI::PathOf(shopButton->gameObject()));
  ASSERT_TRUE(session->RunUntilScene(scene_names::kShop, 5.0));
  Step();
  Click("UI Root/Shop/totap_all_1");
  Click(std::string(kDraw) + "totap_1_0");
  Click(std::string(kDraw) + "UI_1_DRAWSHOP_0/DRAW_FREE/BTN_VIDEO_WEAPON_2");
  const int drawn = Record().WeaponHave[3];
  ASSERT_GT(drawn, 0);
  EXPECT_EQ(Stored().WeaponHave[3], drawn);
  EXPECT_EQ(Find("UI Root/Shop/Label_Now_Weapon_Numb")->GetComponent<engine::UILabel>()->text(), "4 / 100");
  // The back key first closes the popup, then leaves.
  ASSERT_EQ(Run("back\n"), 0);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), scene_names::kShop);
  ASSERT_EQ(Run("back\nwait 0.5\n"), 0);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), scene_names::kLobby);
  EXPECT_EQ(Stored().WeaponHave[3], drawn);
}

TEST_F(ShopDrawTest, TicketsForGemsOrAVideo) {
  Fresh([](GameData& d) { d.gem = 100; });
  OpenShop(1, 3);
  const int before = Record().Now_Ticket[1];
  Click(std::string(kDraw) + "UI_1_DRAWSHOP_3/TICKET_GEM/buy_ticket");
  EXPECT_EQ(Stored().gem, 0);
  EXPECT_EQ(Stored().Now_Ticket[1], before + 1);
  EXPECT_TRUE(ShowsText(DataBaseScript::Text(EffectManager::kTextBuySuccess)));
  // Short of gems: no reaction at all.
  const std::string json = Json(Record());
  const int sounds = static_cast<int>(engine::Audio::PlayedLog().size());
  Click(std::string(kDraw) + "UI_1_DRAWSHOP_3/TICKET_GEM/buy_ticket");
  EXPECT_TRUE(Json(Record()) == json);
  EXPECT_EQ(static_cast<int>(engine::Audio::PlayedLog().size()), sounds);
  // The video's reward: a ticket, and slot 4 runs 1,500 s.
  Weapon_Draw::instance->view_end_ticket();
  Step();
  EXPECT_EQ(Stored().Now_Ticket[1], before + 2);
  EXPECT_FALSE(DataStream_PFB::instance->Stream_On[StreamSlot::DungeonTicketVideo]);
  EXPECT_GT(DataStream_PFB::instance->Stream_Time[StreamSlot::DungeonTicketVideo], 1490.0f);
}

TEST_F(ShopDrawTest, ChestsOfAStarOutsideOneToFiveAreIgnored) {
  Fresh([](GameData& d) {
    FillBag(d, 1);
    for (int m = 91; m <= 95; ++m) d.material[m] = 20;
  });
  OpenShop(1, 6);
  const std::string json = Json(Record());
  for (int star : {0, 6, -1}) {
    Weapon_Draw::instance->todraw_star(star);
    Weapon_Draw::instance->todraw_star_10x(star);
  }
  Step();
  EXPECT_TRUE(Json(Record()) == json);
}

TEST_F(ShopDrawTest, TenAndFiftyCardPopupsRevealOneCardAtATime) {
  for (int count : {10, 50}) {
    SCOPED_TRACE(count);
    Fresh([count](GameData& d) {
      FillBag(d, 1);
      d.gem = count == 10 ? 500 : 2500;
    });
    OpenShop(1, 0);
    Click(std::string(kDraw) + "UI_1_DRAWSHOP_0/DRAW_GEM_" + std::to_string(count == 10 ? 1 : 2) + "/tobuy_wp_gem_" +
          std::to_string(count == 10 ? 1 : 2));
    engine::GameObject* popup = Find("UI Root/" + PopupFor(count));
    ASSERT_NE(popup, nullptr);
    auto* cards = popup->GetComponent<Draw_Eq_10x>();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(static_cast<int>(cards->Invens.size()), count);
    EXPECT_FALSE(State_Main::instance->UI_ACTIVE);
    // The cards appear in order, the last one 0.2 s + 0.1 s per card after opening.
    const double opened = session->Time();
    int shown = 0;
    while (cards->Shown() < count && session->Time() < opened + 10.0) {
      Step();
      ASSERT_GE(cards->Shown(), shown);
      shown = cards->Shown();
      for (int i = 0; i < count; ++i)
        EXPECT_EQ(cards->Invens[i]->gameObject()->activeSelf(), i < shown) << "card " << i;
    }
    EXPECT_NEAR(session->Time() - opened, 0.2 + 0.1 * (count - 1), 0.05);
    // Each card shows its weapon.
    const GameData d = Record();
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(cards->Invens[i]->Label_No->text(), "no." + std::to_string(d.WeaponHave[1 + i]));
    // The back key closes it and gives the screen back.
    ASSERT_EQ(Run("back\n"), 0);
    EXPECT_FALSE(Exists("UI Root/" + PopupFor(count)));
    EXPECT_TRUE(State_Main::instance->UI_ACTIVE);
  }
}

TEST_F(ShopDrawTest, APopupWithFewerCardsThanWeaponsFillsWhatItHas) {
  OpenShop(1, 0);
  EffectManager::instance->Make_Popup_Get_Eq_10x({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  engine::GameObject* popup = Find("UI Root/MSG_POPUP_EQ_10X");
  ASSERT_NE(popup, nullptr);
  auto* cards = popup->GetComponent<Draw_Eq_10x>();
  session->Run(2.0);
  EXPECT_EQ(cards->Shown(), 10);
  EXPECT_EQ(cards->Invens[9]->Label_No->text(), "no.10");
  ASSERT_EQ(Run("click UI Root/MSG_POPUP_EQ_10X/Desthis\n"), 0) << LastFailure();
  // Three weapons on ten cards: three shown, seven stay hidden.
  EffectManager::instance->Make_Popup_Get_Eq_10x({7, 8, 9});
  popup = Find("UI Root/MSG_POPUP_EQ_10X");
  ASSERT_NE(popup, nullptr);
  cards = popup->GetComponent<Draw_Eq_10x>();
  session->Run(2.0);
  EXPECT_EQ(cards->Shown(), 3);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(cards->Invens[i]->gameObject()->activeSelf(), i < 3) << i;
}

// Seeded draws through the draw screen against the rules' rates, within four standard
// deviations of the binomial count (plus one for the rarest rarity).
TEST_F(ShopDrawTest, SeededDrawsKeepTheRulesRates) {
  OpenShop(1, 0);
  Weapon_Draw* draw = Weapon_Draw::instance.get();
  ASSERT_NE(draw, nullptr);
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  engine::Random::Seed(20270104);
  // No popups for this many draws.
  engine::Ref<EffectManager> fx = EffectManager::instance;
  EffectManager::instance = nullptr;
  struct Kind {
    int type;
    std::vector<double> rates;  // rarity 1 to 4
  };
  for (const Kind& k : {Kind{Weapon_Draw::kDrawNormal, {0.50, 0.40, 0.099, 0.001}},
                        Kind{Weapon_Draw::kDrawPremium, {0.0, 0.845, 0.15, 0.005}}}) {
    SCOPED_TRACE(k.type);
    std::vector<int> seen(5, 0);
    constexpr int kRounds = 400;
    for (int r = 0; r < kRounds; ++r) {
      GameData& d = Record();
      std::fill(d.WeaponHave.begin(), d.WeaponHave.end(), 0);
      ASSERT_TRUE(draw->CHECK_DRAW_AND_GET_WP_DRAW(k.type, 50, false));
      for (int slot = 0; slot < 50; ++slot) ++seen[db.Get_Rare_Weapon(d.WeaponHave[slot])];
    }
    const double n = kRounds * 50.0;
    for (int rarity = 1; rarity <= 4; ++rarity) {
      const double p = k.rates[rarity - 1];
      const double sd = std::sqrt(n * p * (1.0 - p));
      EXPECT_NEAR(seen[rarity], n * p, 4.0 * sd + 1.0) << "rarity " << rarity;
    }
  }
  EffectManager::instance = fx;
}

}  // namespace
}  // namespace scenario
