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

class UiBuildTest : public korvtest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    for (int id = 1; id <= 3; ++id) {
      tables.refLanguage[id].EN = "Text " + std::to_string(id);
      tables.refLanguage[id].KO = "Korean " + std::to_string(id);
    }
    tables.refLanguage[3].EN = "Collect every reward";
    tables.Awake();
  }
};

TEST_F(UiBuildTest, LanguageLabelsShowTheTableTextInThePlayersLanguage) {
  engine::PlayerPrefs::SetInt("Language", 1);
  engine::GameObject* ui = MakeUIRoot();
  engine::UILabel* wide = MakeLangLabel(ui, "Wide", 1, 24.0f);
  engine::UILabel* fixed = MakeLangLabel(ui, "Fixed", 2, 24.0f, {}, palette::kGold, 0, 300.0f);
  engine::UIButton* button = MakeCaptionButton(ui, "BTN", 1, 200.0f, 60.0f, {}, ui, "tox");
  Step();
  EXPECT_EQ(wide->text(), "Korean 1");
  EXPECT_EQ(fixed->text(), "Korean 2");
  EXPECT_FLOAT_EQ(fixed->width, 300.0f);
  engine::Transform* caption = button->gameObject()->transform().Find("Label");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->gameObject()->GetComponent<engine::UILabel>()->text(), "Korean 1");
}

// A caption stays on its face, shrunk and wrapped to the lines the face holds, also when its text
// changes after the build (another language, a text set at run time).
TEST_F(UiBuildTest, CaptionsShrinkIntoTheirFaceWheneverTheTextChanges) {
  engine::PlayerPrefs::SetInt("Language", 0);
  engine::GameObject* ui = MakeUIRoot();
  engine::UIButton* fitted = MakeFittedButton(ui, "BTN_LONG", 3, 120.0f, 48.0f, {}, ui, "tox", {}, 0, 22.0f);
  engine::UIButton* plain = MakeCaptionButton(ui, "BTN_NEXT", 1, 200.0f, 56.0f, {}, ui, "tox");
  Step();
  auto caption = [](engine::UIButton* b) {
    return b->gameObject()->transform().Find("Label")->gameObject()->GetComponent<engine::UILabel>();
  };
  EXPECT_LT(caption(fitted)->drawnFontSize(), 22.0f);
  for (engine::UIButton* b : {fitted, plain}) {
    const auto* face = b->gameObject()->GetComponent<engine::UISprite>();
    for (const char* text : {"Collect every reward", "Следующий этап", "Back to Lobby", "다음 스테이지로 이동하기",
                             "Nächste Etappe freischalten und weiter"}) {
      SCOPED_TRACE(b->gameObject()->name() + ": " + text);
      engine::UILabel* l = caption(b);
      l->SetText(text);
      for (const engine::UITextLine& line : l->lines()) EXPECT_LE(line.width, face->width);
      EXPECT_LE(l->lines().size() * l->lineHeight(), face->height);
      EXPECT_GE(l->drawnFontSize(), 12.0f);
    }
  }
}

// A framed popup picture keeps its frame: sliced and untinted, even when asked for a dark
// panel colour (which turned the gold frame black).
TEST_F(UiBuildTest, PopupPicturesAreSlicedAndDrawnInTheirOwnColours) {
  engine::GameObject* ui = MakeUIRoot();
  const engine::Color dark = palette::kPanel;
  for (engine::UISprite* s : {MakeSprite(ui, "BG", kUiAtlas, "popup_large", 860.0f, 420.0f, {}, dark),
                              MakeSheet(ui, 540.0f, 560.0f, {}, -1, "Face", "popup_mid", dark)}) {
    EXPECT_EQ(s->type, engine::UISpriteType::Sliced) << s->spriteName;
    EXPECT_EQ(s->color.r, 1.0f);
    EXPECT_EQ(s->color.g, 1.0f);
    EXPECT_EQ(s->color.b, 1.0f);
    EXPECT_FLOAT_EQ(s->color.a, dark.a);
  }
  // Other pictures keep the tint they were given.
  EXPECT_EQ(MakeSprite(ui, "Cell", kUiAtlas, "btn_base", 10.0f, 10.0f, {}, dark)->color.r, dark.r);
}

TEST_F(UiBuildTest, ButtonWithoutTargetHasNoHandlerAndSheetIsSliced) {
  engine::GameObject* ui = MakeUIRoot();
  EXPECT_TRUE(MakeButton(ui, "Face", 100.0f, 40.0f, {}, nullptr, "")->onClick.empty());
  EXPECT_EQ(MakeButton(ui, "Live", 100.0f, 40.0f, {}, ui, "tox")->onClick.size(), 1u);
  engine::UISprite* sheet = MakeSheet(MakePanel(ui, "UI_PANEL", 20, true), 600.0f, 400.0f);
  EXPECT_EQ(sheet->type, engine::UISpriteType::Sliced);
  EXPECT_EQ(sheet->gameObject()->name(), "Sheet");
  EXPECT_NE(sheet->gameObject()->transform().parent()->Find("Dim"), nullptr);
}

}  // namespace
