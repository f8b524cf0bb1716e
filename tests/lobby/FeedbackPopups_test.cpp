// The top bar, the popup receivers, the sweep reveal and the reward log.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/device/Clock.h"
#include "engine/ui/DevOverlay.h"

#include "core/DB_Dungeon_Manager.h"
#include "economy/Draw_Eq.h"
#include "economy/SetGradeStar.h"
#include "lobby/Label_Message_keyget.h"
#include "lobby/Label_Message_notenough.h"
#include "lobby/RewardManager.h"
#include "lobby/RewardScene.h"
#include "lobby/ToBackBtn.h"
#include "lobby/UI_Get_Items_3.h"
#include "lobby/UI_Get_Wp.h"
#include "lobby/UI_TOPFORM.h"
#include "tests/lobby/FeedbackFixture.h"

namespace {

using feedbacktest::FeedbackTest;
namespace ft = feedback_templates;

// Records what a by-name SetStar message delivers. star starts at -1, so a message that never
// arrives cannot pass for a real rarity.
class StarProbe : public engine::Component {
 public:
  int star = -1;
  void SetStar(int n) { star = n; }
  // SetStar has to be listed here because messages are looked up by name. The table is static, so
  // one copy serves every probe.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable t{{"SetStar", &StarProbe::SetStar}};
    return t;
  }
};

// Puts a dungeon manager and a fully wired top bar on top of the feedback scene. The group
// switches such as Ticket_Bool are left for each test to set, so a test turns on just the labels
// it looks at.
class TopBarTest : public FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    engine::GameObject::Create("Dungeon")->AddComponent<DB_Dungeon_Manager>();
    bar = engine::GameObject::Create("Top", ui)->AddComponent<UI_TOPFORM>();
    // Every label gets its own object under the bar, so a text written to the wrong label shows up
    // in the wrong field.
    for (auto* label : {&bar->LABEL_GOLD, &bar->LABEL_GEM, &bar->LABEL_S_KEY, &bar->LABEL_TICKET,
                        &bar->LABEL_TICKET_m2, &bar->LABEL_POTION})
      *label = engine::GameObject::Create("L", bar->gameObject())->AddComponent<engine::UILabel>();
    // Chest labels are indexed by star, 1 to 5. Slot 0 gets no label.
    for (int star = 1; star <= 5; ++star)
      bar->Label_Chest[star] = engine::GameObject::Create("C", bar->gameObject())->AddComponent<engine::UILabel>();
  }
  UI_TOPFORM* bar = nullptr;
};

// With 0 tickets and 75 seconds to go, the text is "0 / 2 (01:15)": tickets held, the maximum,
// then the wait as minutes and seconds. The colour depends on the count and turns green as soon as
// one ticket is held.
TEST_F(TopBarTest, TicketLabelIsRedWithTheRefillTimeWhenNoTicketIsLeft) {
  bar->Ticket_Bool = true;
  record.Now_Ticket[1] = 0;
  record.Ticket_Time[1] = 75.0f;
  // A non-zero key count makes the later empty-text check meaningful: the label stays blank
  // because Key_Bool is off, not because there is nothing to show.
  record.Sliver_Key = 99;
  Step();
  // The expected text goes through the same SecondToTime the rules offer, and the next check pins
  // it to a literal, so a change in the time format is noticed here too.
  const std::string expected = "0 / 2 (" + DataBaseScript::InstanceOrDefault().SecondToTime(75) + ")";
  EXPECT_EQ(expected, "0 / 2 (01:15)");
  EXPECT_EQ(bar->LABEL_TICKET->text(), expected);
  EXPECT_EQ(bar->LABEL_TICKET->color, engine::Color::red);
  EXPECT_EQ(bar->Max_Ticket, 2);
  EXPECT_EQ(bar->LABEL_S_KEY->text(), "");  // its group is off
  EXPECT_EQ(bar->LABEL_TICKET_m2->text(), "");

  record.Now_Ticket[1] = 1;  // read again every frame
  Step();
  // Just the first five characters are compared. The test leaves open what follows the count once
  // a ticket is held.
  EXPECT_EQ(bar->LABEL_TICKET->text().substr(0, 5), "1 / 2");
  EXPECT_EQ(bar->LABEL_TICKET->color, engine::Color::green);
}

TEST_F(TopBarTest, CurrenciesPotionsAndChestsFollowTheRecord) {
  bar->Key_Bool = bar->Potion_Bool = bar->Chest_Bool = true;
  record.gold = 1234567;
  record.gem = 0;
  record.Sliver_Key = 1500;
  record.PotionHave = 3;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  // The material slot for a star comes from the rules object, not from the star number itself. The
  // amounts 10, 20, 30, 40 and 50 all differ, so two swapped chest labels would fail.
  for (int star = 1; star <= 5; ++star) record.material[db.Get_Chest_Index_by_Star(star)] = star * 10;
  Step();
  EXPECT_EQ(bar->LABEL_GOLD->text(), "1,234,567");
  EXPECT_EQ(bar->LABEL_GEM->text(), "0");
  EXPECT_EQ(bar->LABEL_S_KEY->text(), "1,500");
  // The potion maximum is computed from the same record, so the test does not depend on a fixed
  // limit.
  EXPECT_EQ(bar->LABEL_POTION->text(), "3 / " + std::to_string(db.Get_Total_Potion_Max_End(record)));
  for (int star = 1; star <= 5; ++star) EXPECT_EQ(bar->Label_Chest[star]->text(), std::to_string(star * 10));
}

// toscene always closes the notice and asks for the shop, but it writes the tab preference just
// for a tab it knows. The preset 7 is none of the tried inputs, so 5 and -1 must leave 7 behind,
// while 2, 0 and 3 must overwrite it.
TEST_F(FeedbackTest, NotEnoughShopJumpSetsOnlyKnownTabs) {
  const struct {
    int n;
    int shopAfter;
  } cases[] = {{5, 7}, {-1, 7}, {2, 2}, {0, 0}, {3, 3}};
  for (const auto& c : cases) {
    engine::PlayerPrefs::SetInt("SHOP", 7);
    fx->MakeNotenough(0);
    // State_enough is the guard against a second notice: making one lowers it, leaving through the
    // notice raises it again.
    ASSERT_FALSE(fx->State_enough);
    Named(ft::kNotEnoughGold).at(0)->GetComponent<Label_Message_notenough>()->toscene(c.n);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SHOP"), c.shopAfter) << c.n;
    EXPECT_TRUE(fx->State_enough);
    // The load is only requested at this point. No frame has run, so the popup and fx can still be
    // examined.
    EXPECT_EQ(engine::SceneManager::PendingSceneName(), "4_Shop");
    EXPECT_TRUE(Named(ft::kNotEnoughGold).empty());
    // Carries the pending load through and returns to the test scene, so the next case starts
    // without a load waiting. The fx pointer is stale after this and must be assigned again before
    // use.
    engine::SceneManager::LoadSceneNow("FeedbackScene");
    // The scene load took the service with it; set it up again.
    engine::GameObject::Create("UI Root")->AddComponent<engine::UIRoot>();
    fx = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    ConfigureEffectManager(*fx);
    Step();
  }
}

// A notice acts on its first press and ignores later ones, whether they come through Desthisob or
// toscene.
TEST_F(FeedbackTest, NotEnoughNoticeClosesOnce) {
  fx->MakeNotenough(0);
  Step();
  auto* notice = Named(ft::kNotEnoughGold).at(0)->GetComponent<Label_Message_notenough>();
  engine::Audio::ClearPlayedLog();
  notice->Desthisob();
  EXPECT_TRUE(fx->State_enough);
  // A new notice is asked for before the old one is gone; the old one's late press must not
  // clear the new one's guard or leave the screen.
  fx->State_enough = false;
  // No Step runs after the first close, so the closed notice is still there to receive these two
  // late calls.
  notice->Desthisob();
  notice->toscene(1);
  EXPECT_FALSE(fx->State_enough);
  EXPECT_FALSE(engine::SceneManager::LoadPending());
  // One click for three calls: the sound belongs to the accepted press, not to every press.
  EXPECT_EQ(engine::Audio::PlayedCount("ui_click"), 1);
}

TEST_F(FeedbackTest, NotEnoughShopButtonOpensTheShop) {
  fx->MakeNotenough(1);
  Step();
  // Goes through the button's path in the UI tree, so the button's wiring is tested along with the
  // handler. The fixture calls this notice with 1, which brings up the gem version.
  ASSERT_TRUE(engine::UI::Click(std::string("UI Root/") + std::string(ft::kNotEnoughGem) + "/BTN_SHOP"));
  // The default of -1 tells a missing preference from a written tab 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SHOP", -1), 1);
  Step();
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "4_Shop");
}

// The six arguments are keys, gold, then two pairs of material id and amount. With 12, 3, 27, 4,
// 71, 1 the panel reads +12, m27 with +4 and m71 with +1. The gold row needs an amount above zero,
// so 0 and -2 both hide it.
TEST_F(FeedbackTest, BreakResultShowsKeysAndMaterialsAndHidesAnEmptyGoldRow) {
  const struct {
    int gold;
    bool rowShown;
  } cases[] = {{0, false}, {-2, false}, {3, true}};
  // The popup of one pass is left open on purpose, so the next pass also checks that a new result
  // takes its place.
  for (const auto& c : cases) {
    fx->SysMsg_Break_Weapon(12, c.gold, 27, 4, 71, 1);
    Step();
    auto popups = engine::FindObjectsOfType<Label_Message_keyget>();
    ASSERT_EQ(popups.size(), 1u);  // the previous result was replaced
    Label_Message_keyget* p = popups[0];
    EXPECT_EQ(p->OB_GOLDKEY->activeSelf(), c.rowShown) << c.gold;
    EXPECT_EQ(p->Label_S->text(), "+12");
    EXPECT_EQ(p->Sprite_Material->spriteName, "m27");
    EXPECT_EQ(p->Label_Material->text(), "+4");
    EXPECT_EQ(p->Sprite_Mat2->spriteName, "m71");
    EXPECT_EQ(p->Label_Mat2->text(), "+1");
    EXPECT_EQ(p->Sprite_Frame_Mat1->color, DataBaseScript::InstanceOrDefault().Get_Color_Material(27));
    EXPECT_EQ(p->Sprite_Frame_Mat2->color, DataBaseScript::InstanceOrDefault().Get_Color_Material(71));
  }
  ASSERT_TRUE(engine::UI::Click(std::string("UI Root/") + std::string(ft::kBreakResult) + "/BTN_OK"));
  Step();
  EXPECT_TRUE(engine::FindObjectsOfType<Label_Message_keyget>().empty());
}

// The receiver takes its values as one list and needs all six. A shorter list must be refused as a
// whole: an error is logged and no label is filled from the three values that did arrive.
TEST_F(FeedbackTest, BreakResultWithTooFewValuesIsLoggedAndLeftBlank) {
  engine::GameObject* go = engine::Instantiate(ft::kBreakResult, ui);
  // The capture has to exist before the message is sent, or the error would go by unseen.
  engine::LogCapture cap;
  go->SendMessage("SetLabelMessage", std::vector<int>{1, 2, 3});
  EXPECT_TRUE(cap.ContainsError("expected six values"));
  EXPECT_EQ(go->GetComponent<Label_Message_keyget>()->Label_S->text(), "");
}

// Texts are filled in while the popup is being made, but its four cells start hidden and appear on
// a timer. The popup also holds the UI lock, seen as UI_ACTIVE being false.
TEST_F(FeedbackTest, SweepPopupRevealsItsCellsOneByOneAndHoldsTheLock) {
  record.gold = 0;
  fx->Make_Popup_Get_Item_3_Wp_Item1_Item2_bcoin(12, 5, 1500, 1234567);
  // The effect manager keeps the popup under a more general type. The cast gives null for any
  // other popup, and the assertion then stops the test before p is used.
  auto* p = dynamic_cast<UI_Get_Items_3*>(fx->Script_Ins_Item_3.get());
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Label_Numb_1->text(), "5");
  EXPECT_EQ(p->Label_Numb_2->text(), "1,500");
  EXPECT_EQ(p->Label_Numb_3->text(), "1,234,567");
  ASSERT_EQ(p->Invens.size(), 4u);
  auto shown = [&] {
    int n = 0;
    for (auto& ob : p->Invens) n += ob->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(), 0);
  Step();
  EXPECT_FALSE(state->UI_ACTIVE);
  // Cell i shows at 0.2 + 0.1 i seconds.
  StepFor(0.15f);  // 0.167 s in
  EXPECT_EQ(shown(), 0);
  // Brings the time to about 0.217 s, past 0.2 for cell 0 but short of 0.3 for cell 1.
  StepFor(0.05f);
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(p->Invens[0]->activeSelf());
  // About 0.317 s in: cell 1 is due at 0.3 and cell 2 not before 0.4.
  StepFor(0.1f);
  EXPECT_EQ(shown(), 2);
  // About 0.617 s in, beyond the 0.5 s at which the last cell, number 3, is due.
  StepFor(0.3f);
  EXPECT_EQ(shown(), 4);
}

// The card hears the weapon while its face is still hidden and shows it once revealed; the
// glow comes from rarity 3 up in the rarity's star colour.
TEST_F(FeedbackTest, SweepPopupCardShowsTheWeaponItWasGiven) {
  // The rarities go into the table before the popups are made, because the card takes its stars
  // and glow from the table when it is given the weapon.
  tables.refWeapon[12].ITEM_RARITY = 4;
  tables.refWeapon[7].ITEM_RARITY = 1;
  for (const auto& [id, rarity, glows] : {std::tuple{12, 4, true}, std::tuple{7, 1, false}}) {
    SCOPED_TRACE(id);
    fx->Make_Popup_Get_Item_3_Wp_Item1_Item2_bcoin(id, 5, 1500, 3);
    auto* p = dynamic_cast<UI_Get_Items_3*>(fx->Script_Ins_Item_3.get());
    ASSERT_TRUE(p);
    auto* card = dynamic_cast<Draw_Eq*>(p->Script_Eq.get());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Label_No->text(), "no." + std::to_string(id));
    EXPECT_EQ(card->Sprite_Eq->spriteName, "S" + std::to_string(id));
    EXPECT_EQ(card->Rare_This, rarity);
    int full = 0;
    // Counts the filled star sprites: rarity 4 must give four and rarity 1 just one, with the rest
    // showing another sprite.
    for (auto& star : card->Star_Script->Sprite_Star) full += star->spriteName == SetGradeStar::kStarFull ? 1 : 0;
    EXPECT_EQ(full, rarity);
    // activeSelf is asked here because the cell around the card is still hidden. activeInHierarchy
    // would be false for both weapons and say nothing about the glow.
    EXPECT_EQ(card->Sprite_FX_GLOW->gameObject()->activeSelf(), glows);
    if (glows) {
      EXPECT_EQ(card->Sprite_FX_GLOW->color, DataBaseScript::InstanceOrDefault().Get_Color_Star(rarity));
    }
    // A quarter second is enough for cell 0, due at 0.2 s, so the card's picture is now visible
    // through all its parents.
    StepFor(0.25f);
    EXPECT_TRUE(card->Sprite_Eq->gameObject()->activeInHierarchy()) << "revealed first";
    // Closes the popup and lets a frame pass, so the second weapon starts with no earlier popup
    // around.
    p->Desthis();
    Step();
  }
}

// The back key counts for this popup only while UI_ACTIVE is false. With the lock open the press
// is ignored and the popup stays; with the lock held again the same key closes it, reopens the
// lock and clicks once.
TEST_F(FeedbackTest, SweepPopupBackKeyClosesOnlyWhileTheLockIsHeld) {
  fx->Make_Popup_Get_Item_3_Wp_Item1_Item2_m32(12, 1, 2, 3);
  // The popup needs this frame before its hold on the lock can be seen.
  Step();
  ASSERT_FALSE(state->UI_ACTIVE);
  state->UI_ACTIVE = true;  // another popup closed first and reopened the lock
  PressBack();
  ASSERT_EQ(Named(ft::kSweepM32).size(), 1u);

  state->UI_ACTIVE = false;
  engine::Audio::ClearPlayedLog();
  PressBack();
  EXPECT_TRUE(Named(ft::kSweepM32).empty());
  EXPECT_TRUE(state->UI_ACTIVE);
  EXPECT_EQ(engine::Audio::PlayedCount("ui_click"), 1);
}

TEST_F(FeedbackTest, SweepPopupClosesOnceWhenButtonAndBackKeyBothFire) {
  fx->Make_Popup_Get_Item_3_Wp_Item1_Item2_m32(12, 1, 2, 3);
  Step();
  auto* p = dynamic_cast<UI_Get_Items_3*>(fx->Script_Ins_Item_3.get());
  ASSERT_TRUE(p);
  ASSERT_FALSE(state->UI_ACTIVE);
  engine::Audio::ClearPlayedLog();
  // The button closes it; before the popup is gone another popup takes the lock again and
  // the back key of the same frame reaches the closed popup too.
  p->Desthis();
  state->UI_ACTIVE = false;
  p->Desthis();
  // The first Desthis reopened the lock and used up the popup's claim to it. If the second one
  // wrote it again, it would open the lock under the other popup.
  EXPECT_FALSE(state->UI_ACTIVE) << "a second close does not reopen the lock it no longer holds";
  EXPECT_EQ(engine::Audio::PlayedCount("ui_click"), 1);
  Step();
  EXPECT_TRUE(Named(ft::kSweepM32).empty());
}

// Whichever of the two runs first in the frame, one back press does one thing.
class SweepPopupBack : public FeedbackTest, public ::testing::WithParamInterface<bool> {};

// The popup and the screen's back button both listen for the same key. Closing the popup also
// reopens the lock, so a back button that runs later in the frame finds the lock open and must be
// stopped by the press having been taken. If it runs first, the held lock stops it. The second
// press, with no popup left, does leave.
TEST_P(SweepPopupBack, PressThatClosesThePopupDoesNotAlsoLeaveTheScreen) {
  const bool backFirst = GetParam();
  auto makeBack = [&] {
    engine::GameObject::Create("Back", ui)->AddComponent<ToBackBtn>()->BackScene = "3_Lobby";
  };
  // The order of creation is the one thing that differs between the two runs.
  if (backFirst) makeBack();
  fx->Make_Popup_Get_Item_3_Wp_Item1_Item2_bcoin(12, 1, 2, 3);
  if (!backFirst) makeBack();
  Step();
  ASSERT_FALSE(state->UI_ACTIVE);

  engine::Audio::ClearPlayedLog();
  PressBack();
  // Leaving would have released the scene's objects, the run state with them.
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "FeedbackScene");
  // These are assertions, not expectations, because the checks below read state, which would be
  // gone if the scene had changed.
  ASSERT_FALSE(engine::SceneManager::LoadPending());
  EXPECT_TRUE(Named(ft::kSweepBossCoin).empty());
  EXPECT_TRUE(state->UI_ACTIVE);
  EXPECT_EQ(engine::Audio::PlayedCount("ui_click"), 1) << "the popup's click only";

  PressBack();
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "3_Lobby") << "the next press leaves";
}

// Names the two runs after the order they test, so a failure report says which one broke.
INSTANTIATE_TEST_SUITE_P(Order, SweepPopupBack, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "BackHandlerFirst" : "PopupFirst");
});

// Taking a key press removes its down edge for everyone else in that frame, but leaves the key
// held. Handlers that share a key rely on this so that one press does one thing.
TEST_F(FeedbackTest, ATakenKeyPressIsGoneForTheFrameOnly) {
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Step();
  EXPECT_TRUE(engine::Input::ConsumeKeyDown(engine::KeyCode::Escape));
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
  EXPECT_FALSE(engine::Input::ConsumeKeyDown(engine::KeyCode::Escape)) << "taken once";
  EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape)) << "still held";
  // None stands for no key, so there is never a press to take.
  EXPECT_FALSE(engine::Input::ConsumeKeyDown(engine::KeyCode::None));
  // The release needs a frame of its own. Without it the key would simply stay held and the second
  // injection would bring no new down edge.
  engine::Input::InjectKey(engine::KeyCode::Escape, false);
  Step();
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Step();
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape)) << "a new press is seen";
}

TEST_F(FeedbackTest, WeaponFoundPopupShowsTheWeaponInItsStarColour) {
  tables.refWeapon[12].ITEM_RARITY = 4;
  fx->SysMsg_inGame_Get_Wp = "ProbeWp";
  // Wraps the real popup template and adds a probe to its star object before anything is shown.
  // The star message sent to that object can then be read back as a number.
  engine::RegisterTemplate("ProbeWp", [](engine::GameObject* parent) {
    engine::GameObject* popup = engine::Instantiate(ft::kGetWeaponInGame, parent);
    popup->GetComponent<UI_Get_Wp>()->Star_Ob->AddComponent<StarProbe>();
    return popup;
  });
  // All the checks follow without a Step, so the popup must take in the weapon while it is being
  // made.
  fx->Make_Popup_Ingame_Get_Wp(12);
  auto popups = engine::FindObjectsOfType<UI_Get_Wp>();
  ASSERT_EQ(popups.size(), 1u);
  UI_Get_Wp* p = popups[0];
  EXPECT_EQ(p->Label_No->text(), "no.12");
  EXPECT_EQ(p->Sprite_Weapon->spriteName, "S12");
  EXPECT_EQ(p->Star_Ob->GetComponent<StarProbe>()->star, 4);
  const engine::Color red = DataBaseScript::InstanceOrDefault().Get_Color_Star(4);
  EXPECT_EQ(p->Sprite_Glow[0]->color, red);
  EXPECT_EQ(p->Sprite_Glow[1]->color, red);
  EXPECT_EQ(p->Sprite_Glow_UI2D->color, red);
}

// ---- reward log ----

class RewardLogTest : public FeedbackTest {
 protected:
  // The log reads its stored lines as it starts, so a test that wants old lines must write the
  // preferences before calling this.
  RewardManager* StartLog() {
    auto* log = engine::GameObject::Create("Rewards")->AddComponent<RewardManager>();
    Step();
    return log;
  }
};

TEST_F(RewardLogTest, NewLinesGoOnTopAndTheOldestDropsOff) {
  for (int i = 0; i < 10; ++i) engine::PlayerPrefs::SetString(RewardManager::KeyOf(i), "old" + std::to_string(i));
  RewardManager* log = StartLog();
  EXPECT_EQ(RewardManager::instance.get(), log);
  EXPECT_EQ(log->DebugText[0], "old0");
  EXPECT_EQ(log->DebugText[9], "old9");
  // A new line starts with the current time, so the clock is fixed to make the text predictable
  // and released straight after, before it can affect other tests.
  engine::Clock::SetFixed(engine::MakeDateTime(2026, 12, 27, 10, 0, 0));
  log->GetData("gold 100");
  engine::Clock::UseSystem();
  EXPECT_EQ(log->DebugText[0], "(12/27/2026 10:00:00) gold 100");
  EXPECT_EQ(log->DebugText[1], "old0");
  EXPECT_EQ(log->DebugText[9], "old8");
  EXPECT_EQ(engine::PlayerPrefs::GetString("RM_01"), log->DebugText[0]);
  EXPECT_EQ(engine::PlayerPrefs::GetString("RM_10"), "old8");
}

// ShowText is read each frame. It starts off, so the first frames add nothing to the overlay; once
// raised, the next frame draws ten items.
TEST_F(RewardLogTest, OverlayDrawsTenLinesOnlyWhileAsked) {
  RewardManager* log = StartLog();
  Step();
  EXPECT_TRUE(engine::DevOverlay::Items().empty());
  log->ShowText = true;
  Step();
  EXPECT_EQ(engine::DevOverlay::Items().size(), 10u);
}

TEST_F(RewardLogTest, EmptyLogScreenShowsTenEmptyLabelsAndTheBackKeyLeaves) {
  StartLog();
  engine::GameObject* screen = engine::GameObject::Create("Screen", ui);
  // The screen stays inactive while its labels are wired, so the component wakes with every field
  // in place.
  screen->SetActive(false);
  auto* scene = screen->AddComponent<RewardScene>();
  for (auto& l : scene->Label_Reard) {
    l = engine::GameObject::Create("Line", screen)->AddComponent<engine::UILabel>();
    // Starting from a visible text proves that the screen writes the empty lines itself and does
    // not just leave blank labels alone.
    l->SetText("placeholder");
  }
  scene->BackScene = "3_Lobby";
  screen->SetActive(true);
  Step();
  for (size_t i = 0; i < scene->Label_Reard.size(); ++i) {
    EXPECT_EQ(scene->Label_Reard[i]->text(), "") << i;
    EXPECT_EQ(scene->REWARDSTRING[i], "");
  }
  // The flag is raised first so that the check after Toback shows it being lowered, not merely
  // never set.
  RewardManager::instance->ShowText = true;
  scene->Toback();
  EXPECT_FALSE(RewardManager::instance->ShowText);
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Step();
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "3_Lobby");
}

}  // namespace
