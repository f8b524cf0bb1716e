#pragma once
// Draws the UI draw list through the 2D batch: sprites from the sprite atlas (plain, nine-
// slice for sliced ones, cut to their fill for filled ones), labels as glyph runs. A sprite
// that carries a 3D preview hands its rectangle to the preview hook right after it is drawn.
#include <functional>
#include <vector>

#include "engine/ui/UI.h"
#include "frontend/QuadBatch.h"
#include "frontend/SpriteAtlas.h"

namespace frontend {

class TextRenderer;

class UiPainter {
 public:
  // The rectangle in pixels of the game screen, origin top-left.
  using PreviewHook = std::function<void(const engine::UIWidget* widget, float x, float y, float w, float h)>;

  // scale: screen pixels per UI unit (sliced borders keep their look at any window size).
  void Draw(QuadBatch& batch, SpriteAtlas& atlas, TextRenderer* text, const std::vector<engine::UIDrawItem>& items,
            int screenHeight, float scale, const PreviewHook& preview);

 private:
  void Sprite(const engine::UIDrawItem& item);
  void Label(TextRenderer& text, const engine::UIDrawItem& item);
  void Sliced(float x, float y, float w, float h, const SpriteAtlas::Cell& c, const engine::Color& col);
  void RadialFill(const engine::UIDrawItem& item, float x, float y, float w, float h, const SpriteAtlas::Cell& c,
                  const engine::Color& col);

  QuadBatch* batch_ = nullptr;
  SpriteAtlas* atlas_ = nullptr;
  int screenHeight_ = 0;
  float scale_ = 1.0f;
};

}  // namespace frontend
