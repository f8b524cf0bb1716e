/*
 * Builds UI objects in code and returns the component a caller is likely to adjust further. Apart
 * from the root, objects start in MakeUINode, and pictures go through MakeSprite, so position,
 * size, colour and depth are applied in one place. The button builders stack: MakeFittedButton
 * wraps MakeCaptionButton, which adds a caption to what MakeButton made. The object name "Label"
 * ties the caption builder to FitCaption and must stay the same in both. No state is kept between
 * calls.
 */
#include "scenes/UiBuild.h"

#include <cmath>
#include <utility>

#include "core/Language_Set_Csv.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "rules/DataBaseScript.h"

namespace {

constexpr engine::Color kBarBack{0.16f, 0.17f, 0.22f, 1.0f};
constexpr engine::Color kBarFill{0.93f, 0.72f, 0.26f, 1.0f};
constexpr float kCaptionSize = 26.0f;
// Both shrinking loops stop here, even when the text is still too large.
constexpr float kMinFont = 12.0f;

// Undoes the sRGB curve for one channel, because luminance weights apply to linear light. For
// example 0.5 becomes (0.555 / 1.055)^2.4, about 0.214. Clamping first keeps the luminance within
// 0 to 1.
float Linear(float c) {
  c = engine::Clamp01(c);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The weights add up to 1, so white gives 1 and black 0. Alpha is ignored.
float Luminance(const engine::Color& c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

}  // namespace

engine::GameObject* MakeUIRoot() {
  engine::GameObject* go = engine::GameObject::Create("UI Root");
  go->AddComponent<engine::UIRoot>();
  go->AddComponent<engine::UICamera>();
  return go;
}

engine::GameObject* MakeUINode(engine::GameObject* parent, std::string_view name, engine::Vector2 pos) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  // The position is relative to the parent, so moving a parent carries its whole group along.
  go->transform().localPosition = {pos.x, pos.y, 0.0f};
  return go;
}

engine::UISprite* MakeSprite(engine::GameObject* parent, std::string_view name, std::string atlas,
                             std::string sprite, float width, float height, engine::Vector2 pos,
                             engine::Color colour, int depth) {
  auto* s = MakeUINode(parent, name, pos)->AddComponent<engine::UISprite>();
  s->atlasName = std::move(atlas);
  s->spriteName = std::move(sprite);
  s->width = width;
  s->height = height;
  s->color = colour;
  s->depth = depth;
  return s;
}

engine::UILabel* MakeLabel(engine::GameObject* parent, std::string_view name, std::string_view text,
                           float fontSize, engine::Vector2 pos, engine::Color colour, int depth) {
  auto* l = MakeUINode(parent, name, pos)->AddComponent<engine::UILabel>();
  l->SetFontSize(fontSize);
  l->SetText(text);
  l->alignment = engine::UITextAlignment::Center;
  // Measured from the label's own plain text and font, so the text must already be set. An empty
  // or later text suits MakeTextLabel better, since its width does not depend on the content.
  l->width = engine::UILabel::MeasureText(l->PlainText(), l->fontName(), fontSize);
  l->height = l->lineHeight();
  l->color = colour;
  l->depth = depth;
  return l;
}

engine::UILabel* MakeTextLabel(engine::GameObject* parent, std::string_view name, std::string_view text,
                               float fontSize, float width, engine::Vector2 pos, engine::Color colour,
                               int depth) {
  auto* l = MakeUINode(parent, name, pos)->AddComponent<engine::UILabel>();
  l->SetText(text);
  l->SetFontSize(fontSize);
  l->width = width;
  // One line plus a quarter for spacing: size 20 gives a height of 25.
  l->height = fontSize * 1.25f;
  l->alignment = engine::UITextAlignment::Center;
  l->color = colour;
  l->depth = depth;
  return l;
}

engine::UILabel* MakeLangLabel(engine::GameObject* parent, std::string_view name, int textId, float fontSize,
                               engine::Vector2 pos, engine::Color colour, int depth, float width) {
  // Looked up once here for the first display; the component added below carries the id for later
  // language changes. A width of zero or less selects the measured label.
  const std::string text = DataBaseScript::Text(textId);
  engine::UILabel* l = width > 0.0f ? MakeTextLabel(parent, name, text, fontSize, width, pos, colour, depth)
                                    : MakeLabel(parent, name, text, fontSize, pos, colour, depth);
  l->gameObject()->AddComponent<Language_Set_Csv>()->CSVNUM = textId;
  return l;
}

// Null passes straight through, so calls can be chained.
engine::UILabel* FitLabel(engine::UILabel* label, float width) {
  if (!label) return label;
  // Leaves 4 units free on each side of the centred text: a width of 200 gives 192 to fill.
  const float room = width - 8.0f;
  float size = label->fontSize();
  while (size > kMinFont && engine::UILabel::MeasureText(label->PlainText(), label->fontName(), size) > room)
    size -= 1.0f;
  // The loop only tries sizes through MeasureText; the label itself changes once, here.
  label->SetFontSize(size);
  label->SetMaxWidth(room);
  return label;
}

// Returns the button untouched when it has no sprite of its own or no child "Label" holding a
// UILabel.
engine::UIButton* FitCaption(engine::UIButton* button, float captionSize) {
  if (!button) return button;
  auto* face = button->gameObject()->GetComponent<engine::UISprite>();
  engine::Transform* t = button->gameObject()->transform().Find("Label");
  engine::UILabel* caption = t ? t->gameObject()->GetComponent<engine::UILabel>() : nullptr;
  if (!face || !caption) return button;
  // FitLabel only ever shrinks from the current size, so the wanted size has to be set before it
  // runs.
  caption->SetFontSize(captionSize);
  FitLabel(caption, face->width);
  // Two lines at most inside the face.
  if (caption->lines().size() > 1) {
    // Two lines are counted as 2.3 times the font size. On a face 50 high, size 22 needs 50.6 and
    // drops to 21, which needs 48.3.
    float size = caption->fontSize();
    while (size > kMinFont && size * 2.3f > face->height) size -= 1.0f;
    caption->SetFontSize(size);
  }
  // Replaces the one-line height from MakeTextLabel, so the caption's box covers the whole face.
  caption->height = face->height;
  return button;
}

engine::GameObject* MakePanel(engine::GameObject* parent, std::string_view name, int depth, bool backdrop,
                              engine::Vector2 pos) {
  engine::GameObject* go = MakeUINode(parent, name, pos);
  go->AddComponent<engine::UIPanel>()->depth = depth;
  // The cover sits at depth 0 inside the panel, below a sheet at its default depth of 1. Only the
  // dimmer's colour is replaced; it still takes touches.
  if (backdrop) MakeDimmer(go, 0)->color = palette::kBackdrop;
  return go;
}

engine::UISprite* MakeSheet(engine::GameObject* parent, float width, float height, engine::Vector2 pos, int depth,
                            std::string_view name, std::string sprite, engine::Color colour) {
  engine::UISprite* s = MakeSprite(parent, name, kUiAtlas, std::move(sprite), width, height, pos, colour, depth);
  s->type = engine::UISpriteType::Sliced;
  return s;
}

engine::UIProgressBar* MakeProgressBar(engine::GameObject* parent, std::string_view name, float width,
                                       float height, engine::Vector2 pos, int depth) {
  engine::UISprite* back = MakeSprite(parent, name, kUiAtlas, "bar_back", width, height, pos, kBarBack, depth);
  engine::GameObject* bar = back->gameObject();
  // A child of the background at its centre, one depth higher. The bar therefore occupies two
  // depths, and anything drawn over it needs at least depth + 2.
  engine::UISprite* fill = MakeSprite(bar, "Foreground", kUiAtlas, "bar_fill", width, height, {}, kBarFill, depth + 1);
  fill->type = engine::UISpriteType::Filled;
  fill->fillDirection = engine::UIFillDirection::Horizontal;
  auto* p = bar->AddComponent<engine::UIProgressBar>();
  p->foreground = fill;
  p->SetValue(0.0f);
  return p;
}

engine::UIButton* MakeButton(engine::GameObject* parent, std::string_view name, float width, float height,
                             engine::Vector2 pos, engine::GameObject* target, std::string method,
                             engine::MessageArg arg, int depth) {
  engine::UISprite* s = MakeSprite(parent, name, kUiAtlas, "btn_base", width, height, pos, kButtonFace, depth);
  s->receivesTouches = true;
  auto* b = s->gameObject()->AddComponent<engine::UIButton>();
  // Without a target, method and arg are dropped and the click list stays empty.
  if (target) b->onClick.emplace_back(target, std::move(method), std::move(arg));
  return b;
}

engine::UIButton* MakeIconButton(engine::GameObject* parent, std::string_view name, std::string sprite, float width,
                                 float height, engine::Vector2 pos, engine::GameObject* target, std::string method,
                                 engine::MessageArg arg, int depth) {
  // Reuses the plain button for touch and click wiring, then swaps the picture on its sprite.
  engine::UIButton* b = MakeButton(parent, name, width, height, pos, target, std::move(method), std::move(arg), depth);
  auto* s = b->gameObject()->GetComponent<engine::UISprite>();
  s->spriteName = std::move(sprite);
  // Through the button, whose resting colour is what it shows again after a disable.
  b->SetDefaultColor(engine::Color::white);
  return b;
}

// The caption is centred on the face, as wide as it, and uses depth + 1.
engine::UIButton* MakeCaptionButton(engine::GameObject* parent, std::string_view name, int textId,
                                    float width, float height, engine::Vector2 pos,
                                    engine::GameObject* target, std::string method,
                                    engine::MessageArg arg, int depth) {
  engine::UIButton* b = MakeButton(parent, name, width, height, pos, target, std::move(method),
                                   std::move(arg), depth);
  // The text is there from the first frame; the localiser gives it the language's font.
  MakeLangLabel(b->gameObject(), "Label", textId, kCaptionSize, {}, palette::kCaption, depth + 1, width);
  return b;
}

engine::UIButton* MakeFittedButton(engine::GameObject* parent, std::string_view name, int textId, float width,
                                   float height, engine::Vector2 pos, engine::GameObject* target, std::string method,
                                   engine::MessageArg arg, int depth, float captionSize) {
  // The caption is first made at kCaptionSize, then FitCaption restarts it from captionSize.
  return FitCaption(
      MakeCaptionButton(parent, name, textId, width, height, pos, target, std::move(method), std::move(arg), depth),
      captionSize);
}

engine::GameObject* MakePopupRoot(engine::GameObject* parent, std::string_view name, int depth,
                                  engine::Vector2 pos) {
  engine::GameObject* go = MakeUINode(parent, name, pos);
  // Switched off before the panel is added, so nothing on the popup wakes while it is still being
  // built.
  go->SetActive(false);
  go->AddComponent<engine::UIPanel>()->depth = depth;
  return go;
}

engine::UISprite* MakeDimmer(engine::GameObject* parent, int depth) {
  // Centred on the parent, so it covers the screen only if the parent is at the screen's centre. A
  // popup root shifted by 100 units shifts its cover too.
  engine::UISprite* dim = MakeSprite(parent, "Dim", kUiAtlas, "white", kScreenWidth, kScreenHeight, {},
                                     kDimColour, depth);
  dim->receivesTouches = true;
  return dim;
}

float ContrastRatio(const engine::Color& a, const engine::Color& b) {
  float la = Luminance(a), lb = Luminance(b);
  // Puts the lighter colour on top, so argument order does not matter and the result is at least
  // 1. White on kButtonFace gives about 1.05 / 0.199, or 5.3, which passes kMinCaptionContrast.
  if (la < lb) std::swap(la, lb);
  return (la + 0.05f) / (lb + 0.05f);
}
