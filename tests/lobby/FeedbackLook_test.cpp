// What the player sees of the feedback: readable captions from the language table, toasts of
// one frame side by side, a template for every kind the service makes, and every sprite and
// sound name on the list under data/.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/FontManager.h"
#include "core/Language_Set_Csv.h"
#include "engine/core/AssetNames.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "lobby/Label_Message.h"
#include "scenes/UiBuild.h"
#include "tests/lobby/FeedbackFixture.h"

namespace {

using feedbacktest::FeedbackTest;
namespace ft = feedback_templates;

// Every template the feedback service is pointed at.
std::vector<std::string> AllFeedbackTemplates(const EffectManager& fx) {
  std::vector<std::string> out;
  auto add = [&](const std::string& name) {
    // Unset slots are skipped, so a caller may insist that every returned name makes an object.
    if (!name.empty()) out.push_back(name);
  };
  // Both lists are kept by hand. A template field added to EffectManager has to be added here too,
  // or the tests that walk this result will pass it by.
  for (const auto* list : {&fx.SystemMessageOb, &fx.SystemMessageOb_Tuto, &fx.UI_UPGRADE_SUCCESS,
                           &fx.FX_UPGRADE_COLOR, &fx.FX_BREAK_WP, &fx.NGUI_EF_UPGRADE, &fx.UI_NotenoughMeg})
    for (const std::string& name : *list) add(name);
  for (const std::string* name :
       {&fx.SystemMessageOb_Gold, &fx.SystemMessageOb_Gem, &fx.SystemMessageOb_LVUP, &fx.SysMsg_Wave,
        &fx.SysMsg_inGame_Get_Wp, &fx.SysMsg_inGame_Get_Material, &fx.SysMsg_Get_Material,
        &fx.UI_POPUP_GETITEM_4_WP_BCOIN, &fx.UI_POPUP_GETITEM_4_WP_M32, &fx.MSG_POPUP_EQ_1X,
        &fx.MSG_POPUP_EQ_10X, &fx.MSG_POPUP_EQ_50X, &fx.UI_UPGRADE_FAIL, &fx.UI_Message_KeyGet,
        &fx.Ob_SystemMsg})
    add(*name);
  return out;
}

// Joins the rectangles of the object's widgets into the smallest one that holds them all. An
// object without widgets gives a default rectangle.
engine::UIRect Bounds(engine::GameObject* go) {
  engine::UIRect out;
  bool any = false;
  for (engine::UIWidget* w : go->GetComponentsInChildren<engine::UIWidget>(true)) {
    const engine::UIRect r = w->uiRect();
    // The first widget replaces the default rectangle instead of joining it, as the default would
    // otherwise stretch the result to its own position.
    if (!any) {
      out = r;
      any = true;
      continue;
    }
    const float x = std::min(out.x, r.x), y = std::min(out.y, r.y);
    // The old far edges are read before out is replaced, and the size is far edge minus near edge:
    // spans 0 to 10 and 5 to 25 give x 0 and width 25.
    out = {x, y, std::max(out.xMax(), r.xMax()) - x, std::max(out.yMax(), r.yMax()) - y};
  }
  return out;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: 0 to 10 beside 10 to
// 20 is accepted as side by side.
bool Overlap(const engine::UIRect& a, const engine::UIRect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Adds what the look of the templates depends on: real words for three button captions, a rules
// object for colours, and a font holder.
class FeedbackLookTest : public FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    // Set after the base has filled the table with T<id> texts, as that fill would overwrite these
    // words.
    tables.refLanguage[kTextOk].EN = "OK";
    tables.refLanguage[kTextShop].EN = "Shop";
    tables.refLanguage[kTextClose].EN = "Close";
    // The rules object of the run (colours by star) and the captions' font holder.
    engine::GameObject::Create("DataBaseScript")->AddComponent<DataBaseScript>();
    engine::GameObject::Create("FontManager")->AddComponent<FontManager>()->Font_UI.assign(10, "NotoSans");
  }
  void TearDown() override {
    // The list of asset names is static, so one loaded by a test would otherwise still apply to
    // the next test.
    engine::AssetNames::Reset();
    FeedbackTest::TearDown();
  }
  static void LoadShippedList() {
    // A failed load marks the test as failed but returns from this helper alone; the calling test
    // runs on.
    ASSERT_TRUE(engine::AssetNames::LoadFile(std::string(KORV_SOURCE_DIR) + "/data/sprites.csv"));
  }
};

// Builds each template in turn and compares every caption with the widget on the same object as
// its button, which serves as the background. No frame is stepped, so the text has to be in place
// as soon as the template is made.
TEST_F(FeedbackLookTest, EveryButtonCaptionComesFromTheLanguageTableAndReadsOnItsButton) {
  int buttons = 0;
  for (const std::string& name : AllFeedbackTemplates(*fx)) {
    engine::GameObject* go = engine::Instantiate(name, ui);
    ASSERT_NE(go, nullptr) << name;
    for (engine::UIButton* b : go->GetComponentsInChildren<engine::UIButton>(true)) {
      ++buttons;
      const std::string where = name + "/" + b->gameObject()->name();
      auto* face = b->gameObject()->GetComponent<engine::UIWidget>();
      ASSERT_NE(face, nullptr) << where;
      const auto captions = b->gameObject()->GetComponentsInChildren<engine::UILabel>(true);
      // Without this, a button that has no label at all would slip through the loop below
      // unchecked.
      ASSERT_FALSE(captions.empty()) << where << " has no caption";
      for (engine::UILabel* caption : captions) {
        EXPECT_GE(ContrastRatio(caption->color, face->color), kMinCaptionContrast)
            << where << ": caption colour too close to its button's";
        auto* text = caption->gameObject()->GetComponent<Language_Set_Csv>();
        ASSERT_NE(text, nullptr) << where << ": caption not from the language table";
        // Compared with the table through the caption's own CSVNUM, so a text typed into the
        // template fails unless it equals the table's entry.
        EXPECT_EQ(caption->text(), tables.GetLanguageData(text->CSVNUM)) << where;
      }
    }
  }
  // Guards against an empty pass: if the templates yielded no buttons, the loops above would have
  // checked nothing.
  EXPECT_GE(buttons, 8);
}

// Tests the measure that the caption test relies on. Black on white gives (1 + 0.05) / (0 + 0.05)
// = 21, the top of the scale; equal colours and light grey on white must fall below the limit.
TEST_F(FeedbackLookTest, ContrastCheckTellsAReadableCaptionFromAHiddenOne) {
  EXPECT_LT(ContrastRatio(engine::Color::white, engine::Color::white), kMinCaptionContrast);
  EXPECT_LT(ContrastRatio({0.9f, 0.9f, 0.9f, 1.0f}, engine::Color::white), kMinCaptionContrast);
  EXPECT_NEAR(ContrastRatio(engine::Color::black, engine::Color::white), 21.0f, 0.01f);
  EXPECT_GE(ContrastRatio(kButtonCaption, kButtonFace), kMinCaptionContrast);
}

TEST_F(FeedbackLookTest, ToastsMadeInOneFrameLieSideBySide) {
  // The first burst mostly repeats one kind, where toasts would share a starting place; the second
  // mixes four different calls.
  const std::function<void(EffectManager&)> bursts[][4] = {
      {[](EffectManager& f) { f.SystemMessage_Gold("+1"); }, [](EffectManager& f) { f.SystemMessage_Gold("+2"); },
       [](EffectManager& f) { f.SystemMessage_Gem("+3"); }, [](EffectManager& f) { f.SystemMessage_Gold("+4"); }},
      {[](EffectManager& f) { f.SystemMessage("a", 1); }, [](EffectManager& f) { f.Make_Popup_Text("b", engine::Color::cyan); },
       [](EffectManager& f) { f.SystemMessage_Gem("+5"); }, [](EffectManager& f) { f.SystemMessage_Gold("+6"); }},
  };
  for (const auto& burst : bursts) {
    // No step between the calls, so the four toasts belong to the same frame.
    for (const auto& make : burst) make(*fx);
    std::vector<engine::GameObject*> toasts;
    for (auto* m : engine::FindObjectsOfType<Label_Message>())
      if (!m->gameObject()->IsDestroyed()) toasts.push_back(m->gameObject());
    // Also shows that nothing of the previous burst is left, since leftovers would raise the
    // count.
    ASSERT_EQ(toasts.size(), 4u);
    // Starting j after i takes each pair once: six comparisons for four toasts.
    for (size_t i = 0; i < toasts.size(); ++i)
      for (size_t j = i + 1; j < toasts.size(); ++j)
        EXPECT_FALSE(Overlap(Bounds(toasts[i]), Bounds(toasts[j])))
            << toasts[i]->name() << " lies on " << toasts[j]->name();
    // Outlasts the hold and the fade, with 0.1 s to spare, so the next burst starts from an empty
    // screen.
    StepFor(ft::kToastHold + ft::kToastFade + 0.1f);
  }

  // A toast of a later frame starts at its own place again.
  fx->SystemMessage_Gold("+1");
  // One frame is all that separates the two gold toasts. The first is still on screen, yet the
  // second must not be shifted because of it.
  Step();
  fx->SystemMessage_Gold("+2");
  const auto gold = Named(ft::kToastGold);
  ASSERT_EQ(gold.size(), 2u);
  EXPECT_EQ(gold[0]->transform().localPosition.y, gold[1]->transform().localPosition.y);
}

// Runs each maker once and expects exactly one live object under the template's name, with nothing
// logged. Success and failure popups replace one another, so a case is checked right after its own
// call, before a later one removes it.
TEST_F(FeedbackLookTest, UpgradeResultsEffectsAndTutorialsHaveTemplates) {
  engine::GameObject* row = engine::GameObject::Create("Row", ui);
  const struct {
    std::function<void(EffectManager&)> make;
    std::string name;
  } cases[] = {
      {[](EffectManager& f) { f.Make_Popup_Weapon_Success(0, 1); }, "UI_UPGRADE_SUCCESS_0"},
      {[](EffectManager& f) { f.Make_Popup_Weapon_Success(1, 4); }, "UI_UPGRADE_SUCCESS_1"},
      {[](EffectManager& f) { f.Make_Popup_Weapon_Fail(); }, "UI_UPGRADE_FAIL"},
      {[](EffectManager& f) { f.Make_Fx_Upgrade_Wp(0); }, "FX_UPGRADE_COLOR_0"},
      {[](EffectManager& f) { f.Make_Fx_Upgrade_Wp(5); }, "FX_UPGRADE_COLOR_5"},
      {[](EffectManager& f) { f.Make_Fx_Upgrade_Wp(6); }, "FX_UPGRADE_COLOR_6"},
      {[](EffectManager& f) { f.Make_Fx_Break_Wp(3); }, "FX_BREAK_WP_3"},
      {[row](EffectManager& f) { f.TO_NGUI_EF_UPGRADE(0, row); }, "NGUI_EF_UPGRADE_0"},
      {[](EffectManager& f) { f.SystemMessage_Tuto_View(1); }, "SystemMessageOb_Tuto_1"},
      {[](EffectManager& f) { f.SystemMessage_Tuto_View(8); }, "SystemMessageOb_Tuto_8"},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so an error is reported under the template that caused it.
    engine::LogCapture log;
    c.make(*fx);
    // Lets the new object run its first frame inside the capture, so errors from its start are
    // caught as well.
    Step();
    EXPECT_TRUE(log.Errors().empty()) << c.name << ": " << (log.Errors().empty() ? "" : log.Errors()[0]);
    EXPECT_EQ(Named(c.name).size(), 1u) << c.name;
  }
  // The failure popup has to be gone at once, without a frame in between: Named leaves out objects
  // already marked as destroyed.
  fx->Make_Popup_Weapon_Success(1, 4);  // the results share one slot: make it again
  ASSERT_EQ(Named("UI_UPGRADE_SUCCESS_1").size(), 1u);
  EXPECT_TRUE(Named("UI_UPGRADE_FAIL").empty());
  EXPECT_EQ(LabelText(Named("UI_UPGRADE_SUCCESS_1").at(0), "Label"), "+4");
  EXPECT_EQ(LabelText(Named("UI_UPGRADE_SUCCESS_1").at(0), "Title"), "T156");
  EXPECT_EQ(Named("NGUI_EF_UPGRADE_0").at(0)->transform().parent(), &row->transform());

  // Effects and results go by themselves; a tutorial waits for its close button or its time.
  StepFor(ft::kToastHold + ft::kToastFade + 0.1f);
  EXPECT_TRUE(Named("UI_UPGRADE_SUCCESS_1").empty());
  EXPECT_TRUE(Named("FX_UPGRADE_COLOR_5").empty());
  EXPECT_TRUE(Named("NGUI_EF_UPGRADE_0").empty());
  // The tutorials outlive the toast time. Number 8 is then closed by its button, and number 1 is
  // left to run out.
  ASSERT_EQ(Named("SystemMessageOb_Tuto_1").size(), 1u);
  ASSERT_TRUE(engine::UI::Click(engine::UI::PathOf(Named("SystemMessageOb_Tuto_8").at(0)) + "/BTN_CLOSE"));
  Step();
  EXPECT_TRUE(Named("SystemMessageOb_Tuto_8").empty());
  // Tutorial 1 has been up for the whole toast time already, so a further kTutorialHold is more
  // than it needs.
  StepFor(ft::kTutorialHold);
  EXPECT_TRUE(Named("SystemMessageOb_Tuto_1").empty());
}

// Sprite names are checked when the draw list is collected and sounds when they are played, so
// each has to be triggered here. The list is loaded first, because the checks compare against it.
TEST_F(FeedbackLookTest, EverySpriteAndSoundTheFeedbackUsesIsListed) {
  LoadShippedList();
  engine::LogCapture log;
  for (const std::string& name : AllFeedbackTemplates(*fx)) engine::Instantiate(name, ui);
  fx->Make_Popup_Ingame_Get_Material(32, 1);
  Step();
  engine::UI::CollectDrawList();
  // The names the screens build from ids: every weapon and material.
  for (int id = 0; id <= 100; ++id) engine::AssetNames::Check(engine::AssetKind::Sprite, "S" + std::to_string(id));
  // These names are put together from an id at run time and appear in no template, so they are
  // checked directly: S0 to S100 and m0 to m99.
  for (int m = 0; m < 100; ++m) engine::AssetNames::Check(engine::AssetKind::Sprite, "m" + std::to_string(m));
  for (int i = 0; i <= 7; ++i) fx->AudioPlay(i);
  fx->AudioPlay_Click(0);
  fx->AudioPlay_Success(0);
  fx->AudioPlay_Buy(0);
  fx->AudioPlay_Upgrade(0);
  fx->AudioPlay_Craft(0);
  fx->AudioPlay_Break(0);
  fx->AudioPlay_Equip(0);
  fx->AudioPlay_Drop(0);
  fx->AudioPlay_Error();
  fx->AudioPlay_Elect();
  // The message is built just when the check fails, so Errors()[0] is read with at least one entry
  // present.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().size() << " missing, first: " << log.Errors()[0];
}

// Two sprites share the unlisted name and the list is collected twice, which gives four chances to
// log it; one error is allowed. The listed sprite must add none.
TEST_F(FeedbackLookTest, AnUnlistedSpriteIsLoggedOnceInsteadOfDrawnSilently) {
  LoadShippedList();
  engine::LogCapture log;
  MakeSprite(ui, "Mystery", kUiAtlas, "no_such_picture", 10.0f, 10.0f);
  MakeSprite(ui, "Mystery2", kUiAtlas, "no_such_picture", 10.0f, 10.0f);
  MakeSprite(ui, "Known", kUiAtlas, "gold", 10.0f, 10.0f);
  engine::UI::CollectDrawList();
  engine::UI::CollectDrawList();
  // An assertion rather than an expectation, as the lines below index the first entry.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("sprites.csv"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find("'no_such_picture'"), std::string::npos) << log.Errors()[0];
}

}  // namespace
