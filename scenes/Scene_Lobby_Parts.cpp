/*
 * Makes the small pieces the lobby's panels are put together from: faces, captions, buttons and
 * hint dots. Caption and Button take a language id and pass the label through FitLabel, which
 * measures the text as it is at that moment, so a later change of language is not fitted again
 * here. The functions keep no state; the new objects hang under the parent they are given.
 */
#include "scenes/Scene_Lobby_Parts.h"

#include <utility>

#include "core/Language_Set_Csv.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "scenes/UiBuild.h"

namespace lobby_scene {

namespace {
constexpr float kMinFont = 12.0f;
}

void Panel(engine::GameObject* parent, float width, float height, engine::Vector2 pos, int depth) {
  MakeSprite(parent, "Face", kUiAtlas, "popup_mid", width, height, pos, kPanelFace, depth);
}

void Row(engine::GameObject* row, float width, float height) {
  MakeSprite(row, "Face", kUiAtlas, "white", width, height, {}, kRowFace, 1);
}

engine::UILabel* FitLabel(engine::UILabel* label, float width) {
  if (!label) return label;
  const float room = width - 8.0f;
  float size = label->fontSize();
  while (size > kMinFont && engine::UILabel::MeasureText(label->PlainText(), label->fontName(), size) > room)
    size -= 1.0f;
  label->SetFontSize(size);
  // A text too wide even at the smallest size wraps at 8 less than the width: 300 allows lines of
  // 292.
  label->SetMaxWidth(room);
  return label;
}

engine::UILabel* Caption(engine::GameObject* parent, std::string_view name, int textId, float size, float width,
                         engine::Vector2 pos, engine::Color colour) {
  engine::UILabel* l = MakeTextLabel(parent, name, DataBaseScript::Text(textId), size, width, pos, colour, 3);
  l->gameObject()->AddComponent<Language_Set_Csv>()->CSVNUM = textId;
  return FitLabel(l, width);
}

engine::GameObject* Button(engine::GameObject* parent, std::string_view name, int textId, float width,
                           float height, engine::Vector2 pos, engine::GameObject* target, std::string method,
                           engine::MessageArg arg, float captionSize) {
  engine::UIButton* b =
      MakeCaptionButton(parent, name, textId, width, height, pos, target, std::move(method), std::move(arg), 3);
  // With no target there is nobody to receive the method, so the click list is emptied.
  if (!target) b->onClick.clear();
  if (auto* caption = b->gameObject()->GetComponentInChildren<engine::UILabel>(true)) {
    caption->SetFontSize(captionSize);
    // Has to come before the line count, which depends on the size and wrap width set here.
    FitLabel(caption, width);
    // Two lines at most inside the face.
    if (caption->lines().size() > 1) {
      // Two lines are counted as 2.3 times the font size: in a 50 high face, 22 needs 50.6 and
      // drops to 21, which needs 48.3.
      float size = caption->fontSize();
      while (size > kMinFont && size * 2.3f > height) size -= 1.0f;
      caption->SetFontSize(size);
    }
    caption->height = height;
  }
  return b->gameObject();
}

engine::GameObject* RedDot(engine::GameObject* parent, engine::Vector2 pos) {
  engine::GameObject* dot = MakeSprite(parent, "RedIcon", kUiAtlas, "red_dot", 22.0f, 22.0f, pos,
                                       engine::Color::white, 12)
                                ->gameObject();
  dot->SetActive(false);
  return dot;
}

}  // namespace lobby_scene
