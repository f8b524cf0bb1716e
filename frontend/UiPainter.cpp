#include "frontend/UiPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "frontend/TextRenderer.h"

namespace frontend {
namespace {

constexpr float kPi = 3.14159265f;

SDL_Color ToSdl(const engine::Color& c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(engine::Clamp01(v) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

engine::Color Tinted(float r, float g, float b, const engine::Color& tint) {
  return {r * tint.r, g * tint.g, b * tint.b, tint.a};
}

bool Contains(std::string_view hay, std::string_view needle) {
  auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end(),
                        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return it != hay.end();
}

}  // namespace

Icon IconFor(std::string_view name) {
  struct Entry {
    std::string_view part;
    Icon icon;
  };
  // Checked in order: "goldkey" is a key, "lockstar" a lock.
  static constexpr Entry kTable[] = {
      {"key", Icon::Key},     {"lock", Icon::Lock},    {"coin", Icon::Coin},   {"gold", Icon::Coin},
      {"gem", Icon::Gem},     {"dia", Icon::Gem},      {"jewel", Icon::Gem},   {"crystal", Icon::Gem},
      {"potion", Icon::Potion}, {"elixir", Icon::Potion}, {"star", Icon::Star}, {"arrow", Icon::Arrow},
  };
  for (const Entry& e : kTable)
    if (Contains(name, e.part)) return e.icon;
  return Icon::None;
}

void UiPainter::Draw(SDL_Renderer* r, TextRenderer* text, const std::vector<engine::UIDrawItem>& items,
                     int screenHeight) {
  screenHeight_ = screenHeight;
  verts_.clear();
  for (const engine::UIDrawItem& item : items) {
    if (item.kind == engine::UIDrawKind::Sprite) {
      Sprite(item);
    } else if (text && item.lines) {
      Flush(r);
      Label(r, *text, item);
    }
  }
  Flush(r);
}

void UiPainter::Flush(SDL_Renderer* r) {
  if (verts_.empty()) return;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r, nullptr, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
  verts_.clear();
}

void UiPainter::Tri(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color col) {
  verts_.push_back({a, col, {0, 0}});
  verts_.push_back({b, col, {0, 0}});
  verts_.push_back({c, col, {0, 0}});
}

void UiPainter::Rect(const SDL_FRect& q, SDL_Color col) {
  const SDL_FPoint a{q.x, q.y}, b{q.x + q.w, q.y}, c{q.x + q.w, q.y + q.h}, d{q.x, q.y + q.h};
  Tri(a, b, c, col);
  Tri(a, c, d, col);
}

void UiPainter::Ellipse(float cx, float cy, float rx, float ry, SDL_Color col, float from, float sweep) {
  const int steps = std::clamp(static_cast<int>(std::max(rx, ry) * std::fabs(sweep) / 4.0f), 6, 64);
  SDL_FPoint prev{cx + std::cos(from) * rx, cy - std::sin(from) * ry};
  for (int i = 1; i <= steps; ++i) {
    const float a = from + sweep * i / steps;
    const SDL_FPoint p{cx + std::cos(a) * rx, cy - std::sin(a) * ry};
    Tri({cx, cy}, prev, p, col);
    prev = p;
  }
}

void UiPainter::RoundRect(const SDL_FRect& q, float radius, SDL_Color col) {
  radius = std::min({radius, q.w * 0.5f, q.h * 0.5f});
  if (radius < 1.0f) return Rect(q, col);
  Rect({q.x + radius, q.y, q.w - 2 * radius, q.h}, col);
  Rect({q.x, q.y + radius, radius, q.h - 2 * radius}, col);
  Rect({q.x + q.w - radius, q.y + radius, radius, q.h - 2 * radius}, col);
  Ellipse(q.x + q.w - radius, q.y + radius, radius, radius, col, 0.0f, kPi * 0.5f);
  Ellipse(q.x + radius, q.y + radius, radius, radius, col, kPi * 0.5f, kPi * 0.5f);
  Ellipse(q.x + radius, q.y + q.h - radius, radius, radius, col, kPi, kPi * 0.5f);
  Ellipse(q.x + q.w - radius, q.y + q.h - radius, radius, radius, col, kPi * 1.5f, kPi * 0.5f);
}

void UiPainter::Fan(const std::vector<SDL_FPoint>& outline, SDL_FPoint centre, SDL_Color col) {
  for (size_t i = 0; i < outline.size(); ++i) Tri(centre, outline[i], outline[(i + 1) % outline.size()], col);
}

// A pie from the fill's pivot, each spoke cut at the rect's edge.
void UiPainter::RadialFill(const engine::UIDrawItem& item, const SDL_FRect& q, SDL_Color col) {
  float cx, cy, start, sweep;  // angles counter-clockwise from +x, screen y up
  switch (item.fillDirection) {
    case engine::UIFillDirection::Radial90:
      cx = q.x, cy = q.y + q.h, start = kPi * 0.5f, sweep = -kPi * 0.5f;  // bottom-left corner
      break;
    case engine::UIFillDirection::Radial180:
      cx = q.x + q.w * 0.5f, cy = q.y + q.h, start = kPi, sweep = -kPi;  // bottom centre
      break;
    default:
      cx = q.x + q.w * 0.5f, cy = q.y + q.h * 0.5f, start = kPi * 0.5f, sweep = -2.0f * kPi;  // from the top, clockwise
      break;
  }
  if (item.invertFill) sweep = -sweep;
  sweep *= item.fillAmount;
  const int steps = std::max(2, static_cast<int>(std::fabs(sweep) / (kPi / 36.0f)));
  SDL_FPoint prev{};
  for (int i = 0; i <= steps; ++i) {
    const float a = start + sweep * i / steps;
    const float dx = std::cos(a), dy = -std::sin(a);
    // Distance along the spoke to the rect's boundary.
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (q.x + q.w - cx) / dx);
    if (dx < -1e-6f) t = std::min(t, (q.x - cx) / dx);
    if (dy > 1e-6f) t = std::min(t, (q.y + q.h - cy) / dy);
    if (dy < -1e-6f) t = std::min(t, (q.y - cy) / dy);
    const SDL_FPoint p{cx + dx * t, cy + dy * t};
    if (i > 0) Tri({cx, cy}, prev, p, col);
    prev = p;
  }
}

void UiPainter::Sprite(const engine::UIDrawItem& item) {
  const engine::UIRect& s = item.screenRect;
  if (!(s.width > 0.0f) || !(s.height > 0.0f)) return;
  SDL_FRect q{s.x, screenHeight_ - (s.y + s.height), s.width, s.height};
  const SDL_Color col = ToSdl(item.color);
  if (item.spriteType == engine::UISpriteType::Filled) {
    const float f = item.fillAmount;
    if (f <= 0.0f) return;
    switch (item.fillDirection) {
      case engine::UIFillDirection::Horizontal:
        if (item.invertFill) q.x += q.w * (1.0f - f);
        q.w *= f;
        break;
      case engine::UIFillDirection::Vertical:
        if (!item.invertFill) q.y += q.h * (1.0f - f);  // grows up from the bottom
        q.h *= f;
        break;
      default:
        if (f < 1.0f) return RadialFill(item, q, col);
        break;
    }
    return Rect(q, col);
  }
  if (const Icon icon = IconFor(item.sprite); icon != Icon::None) {
    const float side = std::min(q.w, q.h);
    return DrawIcon(icon, {q.x + (q.w - side) * 0.5f, q.y + (q.h - side) * 0.5f, side, side}, item.color,
                    item.sprite);
  }
  if (item.spriteType == engine::UISpriteType::Sliced)
    RoundRect(q, std::min(16.0f, std::min(q.w, q.h) * 0.25f), col);
  else
    Rect(q, col);
}

void UiPainter::DrawIcon(Icon icon, const SDL_FRect& b, const engine::Color& tint, std::string_view name) {
  auto P = [&](float u, float v) { return SDL_FPoint{b.x + u * b.w, b.y + v * b.h}; };
  auto C = [&](float r, float g, float bl) { return ToSdl(Tinted(r, g, bl, tint)); };
  const float s = b.w;
  switch (icon) {
    case Icon::Coin:
      Ellipse(b.x + s * 0.5f, b.y + s * 0.5f, s * 0.45f, s * 0.45f, C(0.80f, 0.55f, 0.10f));
      Ellipse(b.x + s * 0.5f, b.y + s * 0.5f, s * 0.34f, s * 0.34f, C(1.00f, 0.80f, 0.25f));
      Rect({b.x + s * 0.45f, b.y + s * 0.30f, s * 0.10f, s * 0.40f}, C(0.80f, 0.55f, 0.10f));
      break;
    case Icon::Gem: {
      const SDL_Color edge = C(0.10f, 0.45f, 0.85f), face = C(0.45f, 0.85f, 1.0f);
      Tri(P(0.1f, 0.38f), P(0.9f, 0.38f), P(0.5f, 0.92f), edge);
      Tri(P(0.1f, 0.38f), P(0.28f, 0.12f), P(0.72f, 0.12f), face);
      Tri(P(0.1f, 0.38f), P(0.72f, 0.12f), P(0.9f, 0.38f), face);
      Tri(P(0.35f, 0.38f), P(0.65f, 0.38f), P(0.5f, 0.8f), face);
      break;
    }
    case Icon::Key: {
      const SDL_Color gold = C(0.95f, 0.75f, 0.20f), hole = C(0.25f, 0.18f, 0.05f);
      Ellipse(b.x + s * 0.28f, b.y + s * 0.5f, s * 0.2f, s * 0.2f, gold);
      Ellipse(b.x + s * 0.28f, b.y + s * 0.5f, s * 0.08f, s * 0.08f, hole);
      Rect({b.x + s * 0.45f, b.y + s * 0.45f, s * 0.48f, s * 0.1f}, gold);
      Rect({b.x + s * 0.72f, b.y + s * 0.55f, s * 0.07f, s * 0.14f}, gold);
      Rect({b.x + s * 0.84f, b.y + s * 0.55f, s * 0.07f, s * 0.2f}, gold);
      break;
    }
    case Icon::Potion:
      Ellipse(b.x + s * 0.5f, b.y + s * 0.62f, s * 0.32f, s * 0.3f, C(0.85f, 0.15f, 0.25f));
      Rect({b.x + s * 0.4f, b.y + s * 0.16f, s * 0.2f, s * 0.22f}, C(0.75f, 0.85f, 0.95f));
      Rect({b.x + s * 0.37f, b.y + s * 0.06f, s * 0.26f, s * 0.1f}, C(0.55f, 0.35f, 0.15f));
      Ellipse(b.x + s * 0.4f, b.y + s * 0.55f, s * 0.07f, s * 0.07f, C(1.0f, 0.6f, 0.65f));
      break;
    case Icon::Star: {
      outline_.clear();
      for (int i = 0; i < 10; ++i) {
        const float a = kPi * 0.5f + i * kPi / 5.0f, r = (i % 2 == 0) ? 0.48f : 0.2f;
        outline_.push_back(P(0.5f + std::cos(a) * r, 0.53f - std::sin(a) * r));
      }
      Fan(outline_, P(0.5f, 0.53f), C(1.0f, 0.85f, 0.2f));
      break;
    }
    case Icon::Lock: {
      const SDL_Color metal = C(0.7f, 0.72f, 0.78f), body = C(0.95f, 0.72f, 0.2f);
      // The shackle: a half ring over the body.
      constexpr int kSteps = 12;
      for (int i = 0; i < kSteps; ++i) {
        const float a0 = kPi * i / kSteps, a1 = kPi * (i + 1) / kSteps;
        auto at = [&](float a, float rad) { return P(0.5f + std::cos(a) * rad, 0.46f - std::sin(a) * rad * 1.1f); };
        Tri(at(a0, 0.26f), at(a1, 0.26f), at(a1, 0.16f), metal);
        Tri(at(a0, 0.26f), at(a1, 0.16f), at(a0, 0.16f), metal);
      }
      RoundRect({b.x + s * 0.16f, b.y + s * 0.46f, s * 0.68f, s * 0.48f}, s * 0.06f, body);
      Rect({b.x + s * 0.46f, b.y + s * 0.6f, s * 0.08f, s * 0.18f}, C(0.35f, 0.25f, 0.05f));
      break;
    }
    case Icon::Arrow: {
      // Points right unless the name says otherwise.
      float angle = 0.0f;
      if (Contains(name, "left") || Contains(name, "back")) angle = kPi;
      else if (Contains(name, "up")) angle = kPi * 0.5f;
      else if (Contains(name, "down")) angle = -kPi * 0.5f;
      const float ca = std::cos(angle), sa = std::sin(angle);
      auto R = [&](float x, float y) { return P(0.5f + x * ca - y * sa, 0.5f - (x * sa + y * ca)); };
      const SDL_Color col = C(1.0f, 1.0f, 1.0f);
      Tri(R(0.42f, 0.0f), R(0.0f, 0.36f), R(0.0f, -0.36f), col);
      Tri(R(-0.4f, 0.13f), R(0.0f, 0.13f), R(0.0f, -0.13f), col);
      Tri(R(-0.4f, 0.13f), R(0.0f, -0.13f), R(-0.4f, -0.13f), col);
      break;
    }
    case Icon::None:
      break;
  }
}

void UiPainter::Label(SDL_Renderer* r, TextRenderer& text, const engine::UIDrawItem& item) {
  const std::vector<engine::UITextLine>& lines = *item.lines;
  if (lines.empty() || !(item.fontSize > 0.0f)) return;
  const int px = std::max(1, static_cast<int>(std::lround(item.fontSize)));
  const float lineH = item.lineHeight > 0.0f ? item.lineHeight : item.fontSize;
  const engine::UIRect& s = item.screenRect;
  // The block sits centred in the rect, top to bottom.
  const float top = screenHeight_ - (s.y + s.height);
  float y = top + (s.height - lineH * lines.size()) * 0.5f;
  for (const engine::UITextLine& line : lines) {
    if (line.runs.empty()) {
      y += lineH;
      continue;
    }
    int ascent = 0, height = 0;
    text.Metrics(line.runs.front().text, item.font, px, ascent, height);
    const float baseline = y + (lineH - height) * 0.5f + ascent;
    float width = 0.0f;
    for (const engine::UITextRun& run : line.runs)
      if (const TextRenderer::Run* t = text.Get(run.text, item.font, px)) width += t->width;
    float x = s.x;
    if (item.alignment == engine::UITextAlignment::Center) x = s.x + (s.width - width) * 0.5f;
    else if (item.alignment == engine::UITextAlignment::Right) x = s.x + s.width - width;
    for (const engine::UITextRun& run : line.runs) {
      const TextRenderer::Run* t = text.Get(run.text, item.font, px);
      if (!t) continue;
      const SDL_Color c = ToSdl(run.Resolve(item.color));
      SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(t->texture, c.a);
      const SDL_FRect dst{std::round(x), std::round(baseline - t->ascent), static_cast<float>(t->width),
                          static_cast<float>(t->height)};
      SDL_RenderCopyF(r, t->texture, nullptr, &dst);
      x += t->width;
    }
    y += lineH;
  }
}

}  // namespace frontend
