#include "scenes/UiBuild.h"

#include <utility>

#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace {

constexpr const char* kAtlas = "UI";
constexpr engine::Color kBarBack{0.16f, 0.17f, 0.22f, 1.0f};
constexpr engine::Color kBarFill{0.93f, 0.72f, 0.26f, 1.0f};
constexpr engine::Color kButton{0.26f, 0.42f, 0.70f, 1.0f};

}  // namespace

engine::GameObject* MakeUIRoot() {
  engine::GameObject* go = engine::GameObject::Create("UI Root");
  go->AddComponent<engine::UIRoot>();
  go->AddComponent<engine::UICamera>();
  return go;
}

engine::GameObject* MakeUINode(engine::GameObject* parent, std::string_view name, engine::Vector2 pos) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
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
  l->width = engine::UILabel::MeasureText(l->PlainText(), l->fontName(), fontSize);
  l->height = l->lineHeight();
  l->color = colour;
  l->depth = depth;
  return l;
}

engine::UIProgressBar* MakeProgressBar(engine::GameObject* parent, std::string_view name, float width,
                                       float height, engine::Vector2 pos, int depth) {
  engine::UISprite* back = MakeSprite(parent, name, kAtlas, "bar_back", width, height, pos, kBarBack, depth);
  engine::GameObject* bar = back->gameObject();
  engine::UISprite* fill = MakeSprite(bar, "Foreground", kAtlas, "bar_fill", width, height, {}, kBarFill, depth + 1);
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
  engine::UISprite* s = MakeSprite(parent, name, kAtlas, std::string(name), width, height, pos, kButton, depth);
  auto* b = s->gameObject()->AddComponent<engine::UIButton>();
  b->onClick.emplace_back(target, std::move(method), std::move(arg));
  return b;
}
