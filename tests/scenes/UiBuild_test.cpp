// The shared scene vocabulary: language labels follow the player's language, fitted captions
// stay inside their faces, and a button made without a target has no handler.
#include <string>

#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scenes/UiBuild.h"
#include "support/GameFixture.h"

namespace {

// Builds labels, buttons and panels with the shared scene helpers on a small language table and
// checks the components that result. The player's language comes from a preference set before the
// widgets are made. Label texts and fitted sizes are read after a Step, while handlers and the
// sheet's structure are checked right after building.
class UiBuildTest : public korvtest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    for (int id = 1; id <= 3; ++id) {
      tables.refLanguage[id].EN = "Text " + std::to_string(id);
      tables.refLanguage[id].KO = "Korean " + std::to_string(id);
    }
    // Replaces the short text of id 3 with one too long for a small button. The table is filled
    // before Awake runs on it.
    tables.refLanguage[3].EN = "Collect every reward";
    tables.Awake();
  }
};

TEST_F(UiBuildTest, LanguageLabelsShowTheTableTextInThePlayersLanguage) {
  // Value 1 selects the Korean column and 0 the English one.
  engine::PlayerPrefs::SetInt("Language", 1);
  engine::GameObject* ui = MakeUIRoot();
  engine::UILabel* wide = MakeLangLabel(ui, "Wide", 1, 24.0f);
  engine::UILabel* fixed = MakeLangLabel(ui, "Fixed", 2, 24.0f, {}, palette::kGold, 0, 300.0f);
  engine::UIButton* button = MakeCaptionButton(ui, "BTN", 1, 200.0f, 60.0f, {}, ui, "tox");
  Step();
  EXPECT_EQ(wide->text(), "Korean 1");
  EXPECT_EQ(fixed->text(), "Korean 2");
  // A label given a width keeps it, whatever the length of its text.
  EXPECT_FLOAT_EQ(fixed->width, 300.0f);
  engine::Transform* caption = button->gameObject()->transform().Find("Label");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->gameObject()->GetComponent<engine::UILabel>()->text(), "Korean 1");
}

TEST_F(UiBuildTest, FittedCaptionShrinksIntoItsFace) {
  engine::PlayerPrefs::SetInt("Language", 0);
  engine::GameObject* ui = MakeUIRoot();
  engine::UIButton* b = MakeFittedButton(ui, "BTN_LONG", 3, 120.0f, 48.0f, {}, ui, "tox", {}, 0, 22.0f);
  Step();
  auto* caption = b->gameObject()->transform().Find("Label")->gameObject()->GetComponent<engine::UILabel>();
  EXPECT_LT(caption->fontSize(), 22.0f);
  EXPECT_LE(caption->lines().size(), 2u);
  // Two lines are taken as 2.3 times the font size. At 22 that is 50.6, more than the face's 48,
  // so the size must fall to about 20.8.
  EXPECT_LE(caption->fontSize() * 2.3f, 48.0f);
}

TEST_F(UiBuildTest, ButtonWithoutTargetHasNoHandlerAndSheetIsSliced) {
  engine::GameObject* ui = MakeUIRoot();
  EXPECT_TRUE(MakeButton(ui, "Face", 100.0f, 40.0f, {}, nullptr, "")->onClick.empty());
  EXPECT_EQ(MakeButton(ui, "Live", 100.0f, 40.0f, {}, ui, "tox")->onClick.size(), 1u);
  engine::UISprite* sheet = MakeSheet(MakePanel(ui, "UI_PANEL", 20, true), 600.0f, 400.0f);
  EXPECT_EQ(sheet->type, engine::UISpriteType::Sliced);
  EXPECT_EQ(sheet->gameObject()->name(), "Sheet");
  // The dimmer is looked up from the sheet's parent, so it must be a sibling of the sheet and not
  // its child.
  EXPECT_NE(sheet->gameObject()->transform().parent()->Find("Dim"), nullptr);
}

}  // namespace
