#pragma once
// The face colour of a button sprite: a button blends its face back to its own resting colour
// after a hover or a press, so a dimmed or tinted face changes that resting colour too.
#include "engine/core/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

inline void SetButtonFace(const engine::Ref<engine::UISprite>& face, engine::Color c) {
  engine::UISprite* s = face.get();
  if (!s) return;
  if (auto* b = s->gameObject()->GetComponent<engine::UIButton>()) b->SetDefaultColor(c);
  s->color = c;
}

inline void SetButtonFaceAlpha(const engine::Ref<engine::UISprite>& face, float a) {
  engine::UISprite* s = face.get();
  if (!s) return;
  engine::Color c = s->color;
  if (auto* b = s->gameObject()->GetComponent<engine::UIButton>()) c = b->defaultColor();
  c.a = a;
  SetButtonFace(face, c);
}
