#pragma once
// Colouring a shop button's face (tabs, dimmed prices) so the button keeps it: a button
// blends its face back to its own resting colour after every hover and press.
#include "engine/core/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

inline void Shop_Tint(const engine::Ref<engine::UISprite>& s, const engine::Color& c) {
  engine::UISprite* sp = s.get();
  if (!sp) return;
  if (auto* b = sp->gameObject()->GetComponent<engine::UIButton>()) b->SetDefaultColor(c);
  else sp->color = c;
}

// The face's own colour at opacity a.
inline void Shop_Alpha(const engine::Ref<engine::UISprite>& s, float a) {
  engine::UISprite* sp = s.get();
  if (!sp) return;
  auto* b = sp->gameObject()->GetComponent<engine::UIButton>();
  engine::Color c = b ? b->defaultColor() : sp->color;
  c.a = a;
  Shop_Tint(s, c);
}
