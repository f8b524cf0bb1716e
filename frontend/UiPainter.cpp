/*
 * Turns the collected UI items into textured triangles for the shared batch, in list order, so
 * later items cover earlier ones. Draw keeps the batch, atlas, screen height and scale in members
 * that Sprite, Label, Sliced and RadialFill read, so those helpers work only from inside a Draw
 * call. Item rectangles count y up from the bottom of the screen while the batch counts down from
 * the top, so Sprite, Label and the preview call each flip it.
 */
#include "frontend/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/render/PreviewView.h"
#include "frontend/TextRenderer.h"

namespace frontend {
namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

void UiPainter::Draw(QuadBatch& batch, SpriteAtlas& atlas, TextRenderer* text,
                     const std::vector<engine::UIDrawItem>& items, int screenHeight, float scale,
                     const PreviewHook& preview) {
  batch_ = &batch;
  atlas_ = &atlas;
  screenHeight_ = screenHeight;
  scale_ = scale > 0.0f ? scale : 1.0f;
  // Objects that carry a panel preview; almost always none.
  std::unordered_set<const engine::GameObject*> previews;
  for (const engine::PreviewView* p : engine::PreviewView::All())
    if (p->isActiveAndEnabled()) previews.insert(p->gameObject());
  // A picture view counts only while it holds a picture; without one it adds nothing here.
  for (const engine::PictureView* p : engine::PictureView::All())
    if (p->isActiveAndEnabled() && p->picture()) previews.insert(p->gameObject());
  for (const engine::UIDrawItem& item : items) {
    if (item.kind == engine::UIDrawKind::Sprite) {
      Sprite(item);
      if (!previews.empty() && item.widget && previews.count(item.widget->gameObject()) && preview) {
        // The hook draws with GL directly, so the queued quads, this sprite included, must go out
        // first or they would land on top of the preview.
        batch.Flush();
        const engine::UIRect& s = item.screenRect;
        preview(item.widget, s.x, screenHeight_ - (s.y + s.height), s.width, s.height);
      }
    } else if (text && item.lines) {
      Label(*text, item);
    }
  }
  batch.Flush();
}

void UiPainter::Sliced(float x, float y, float w, float h, const SpriteAtlas::Cell& c, const engine::Color& col) {
  // A quarter of the picture on each side is its frame; the middle stretches.
  const float du = (c.u1 - c.u0) * 0.25f, dv = (c.v1 - c.v0) * 0.25f;
  // With a 128 by 64 cell at scale 1 the border is 64 * 0.25 * 0.5 = 8 pixels high and, by the
  // cell's proportions, 16 wide. Capping both at half the rect keeps opposite borders from
  // crossing; the empty middle strips are then skipped below.
  const float border = std::min({c.height * 0.25f * scale_ * 0.5f, w * 0.5f, h * 0.5f});
  const float bx = std::min(border * (c.width > 0 ? static_cast<float>(c.width) / c.height : 1.0f), w * 0.5f);
  const float xs[4] = {x, x + bx, x + w - bx, x + w};
  const float ys[4] = {y, y + border, y + h - border, y + h};
  const float us[4] = {c.u0, c.u0 + du, c.u1 - du, c.u1};
  const float vs[4] = {c.v0, c.v0 + dv, c.v1 - dv, c.v1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
        batch_->Rect(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], col);
}

// A pie from the fill's pivot, each spoke cut at the rect's edge.
void UiPainter::RadialFill(const engine::UIDrawItem& item, float x, float y, float w, float h,
                           const SpriteAtlas::Cell& c, const engine::Color& col) {
  float cx, cy, start, sweep;  // angles counter-clockwise from +x, screen y up
  // A negative sweep runs clockwise. Radial90 pivots on the bottom left corner and goes from
  // straight up to the right; Radial180 pivots on the middle of the bottom edge and goes from left
  // over the top to right.
  switch (item.fillDirection) {
    case engine::UIFillDirection::Radial90: cx = x, cy = y + h, start = kPi * 0.5f, sweep = -kPi * 0.5f; break;
    case engine::UIFillDirection::Radial180: cx = x + w * 0.5f, cy = y + h, start = kPi, sweep = -kPi; break;
    default: cx = x + w * 0.5f, cy = y + h * 0.5f, start = kPi * 0.5f, sweep = -2.0f * kPi; break;
  }
  if (item.invertFill) sweep = -sweep;
  sweep *= item.fillAmount;
  auto V = [&](float px, float py) {
    // Texture coordinates follow the point's place in the rect, so the pie uncovers the picture
    // without distorting it.
    const float u = c.u0 + (c.u1 - c.u0) * (w > 0 ? (px - x) / w : 0.0f);
    const float v = c.v0 + (c.v1 - c.v0) * (h > 0 ? (py - y) / h : 0.0f);
    return QuadVertex{px, py, u, v, col.r, col.g, col.b, col.a};
  };
  // About one spoke per 5 degrees: half a circle gives some 36 steps, and a sliver still gets 2.
  const int steps = std::max(2, static_cast<int>(std::fabs(sweep) / (kPi / 36.0f)));
  QuadVertex prev{};
  for (int i = 0; i <= steps; ++i) {
    const float a = start + sweep * i / steps;
    const float dx = std::cos(a), dy = -std::sin(a);
    // The spoke ends at the nearest edge it heads for. Near-zero components are left out, as
    // dividing by them would blow up.
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (x + w - cx) / dx);
    if (dx < -1e-6f) t = std::min(t, (x - cx) / dx);
    if (dy > 1e-6f) t = std::min(t, (y + h - cy) / dy);
    if (dy < -1e-6f) t = std::min(t, (y - cy) / dy);
    const QuadVertex p = V(cx + dx * t, cy + dy * t);
    if (i > 0) batch_->Tri(V(cx, cy), prev, p);
    prev = p;
  }
}

void UiPainter::Sprite(const engine::UIDrawItem& item) {
  const engine::UIRect& s = item.screenRect;
  if (!(s.width > 0.0f) || !(s.height > 0.0f)) return;
  float x = s.x, y = screenHeight_ - (s.y + s.height), w = s.width, h = s.height;
  const SpriteAtlas::Cell& c = atlas_->Find(item.sprite);
  batch_->SetTexture(atlas_->texture());
  const engine::Color& col = item.color;
  if (item.spriteType == engine::UISpriteType::Filled) {
    const float f = item.fillAmount;
    if (f <= 0.0f) return;
    float u0 = c.u0, v0 = c.v0, u1 = c.u1, v1 = c.v1;
    switch (item.fillDirection) {
      case engine::UIFillDirection::Horizontal:
        if (item.invertFill) {
          // The right end stays put: at f = 0.25 a 200 pixel bar starts 150 further right, is 50
          // wide and shows the last quarter of the picture.
          x += w * (1.0f - f);
          u0 = c.u1 - (c.u1 - c.u0) * f;
        } else {
          u1 = c.u0 + (c.u1 - c.u0) * f;
        }
        w *= f;
        break;
      case engine::UIFillDirection::Vertical:
        if (!item.invertFill) {  // grows up from the bottom
          y += h * (1.0f - f);
          v0 = c.v1 - (c.v1 - c.v0) * f;
        } else {
          v1 = c.v0 + (c.v1 - c.v0) * f;
        }
        h *= f;
        break;
      default:
        // A full radial fill is just the whole rect, so it falls through to the plain quad.
        if (f < 1.0f) return RadialFill(item, x, y, w, h, c, col);
        break;
    }
    batch_->Rect(x, y, x + w, y + h, u0, v0, u1, v1, col);
    return;
  }
  // A placeholder cell has no frame to preserve and is stretched whole.
  if (item.spriteType == engine::UISpriteType::Sliced && !c.placeholder) return Sliced(x, y, w, h, c, col);
  batch_->Rect(x, y, x + w, y + h, c.u0, c.v0, c.u1, c.v1, col);
}

void UiPainter::Label(TextRenderer& text, const engine::UIDrawItem& item) {
  const std::vector<engine::UITextLine>& lines = *item.lines;
  if (lines.empty() || !(item.fontSize > 0.0f)) return;
  const int px = std::max(1, static_cast<int>(std::lround(item.fontSize)));
  const float lineH = item.lineHeight > 0.0f ? item.lineHeight : item.fontSize;
  const engine::UIRect& s = item.screenRect;
  // The block sits centred in the rect, top to bottom.
  const float top = screenHeight_ - (s.y + s.height);
  // Three lines of 20 in a rect 100 high start 20 below its top; a block taller than the rect
  // sticks out equally above and below.
  float y = top + (s.height - lineH * lines.size()) * 0.5f;
  for (const engine::UITextLine& line : lines) {
    if (line.runs.empty()) {
      y += lineH;
      continue;
    }
    int ascent = 0, height = 0;
    // The first run's face sets the baseline box for the whole row, so mixed runs share one top.
    text.Metrics(line.runs.front().text, item.font, px, ascent, height);
    const float rowTop = y + (lineH - height) * 0.5f;
    float width = 0.0f;
    // All runs are measured before the first is drawn, because centre and right alignment need the
    // full width.
    for (const engine::UITextRun& run : line.runs) width += text.RunWidth(run.text, item.font, px);
    float x = s.x;
    if (item.alignment == engine::UITextAlignment::Center) x = s.x + (s.width - width) * 0.5f;
    else if (item.alignment == engine::UITextAlignment::Right) x = s.x + s.width - width;
    for (const engine::UITextRun& run : line.runs)
      x += text.DrawRun(*batch_, run.text, item.font, px, x, rowTop, run.Resolve(item.color));
    y += lineH;
  }
}

}  // namespace frontend
