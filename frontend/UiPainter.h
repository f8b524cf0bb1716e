#pragma once
// Draws the UI draw list: sprites as flat or rounded boxes (or a small built-in icon when the
// sprite's name names one), filled sprites cut to their fill, labels as text runs.
#include <SDL.h>

#include <vector>

#include "engine/ui/UI.h"

namespace frontend {

class TextRenderer;

enum class Icon { None, Coin, Gem, Key, Potion, Star, Lock, Arrow };

// The built-in icon a sprite name asks for (case does not matter).
Icon IconFor(std::string_view spriteName);

class UiPainter {
 public:
  // screenHeight flips the UI's bottom-left origin to the renderer's top-left one.
  void Draw(SDL_Renderer* r, TextRenderer* text, const std::vector<engine::UIDrawItem>& items,
            int screenHeight);

 private:
  void Sprite(const engine::UIDrawItem& item);
  void Label(SDL_Renderer* r, TextRenderer& text, const engine::UIDrawItem& item);
  void DrawIcon(Icon icon, const SDL_FRect& box, const engine::Color& tint, std::string_view name);
  void Flush(SDL_Renderer* r);

  // Geometry into the batch.
  void Tri(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color col);
  void Rect(const SDL_FRect& q, SDL_Color col);
  void RoundRect(const SDL_FRect& q, float radius, SDL_Color col);
  void Ellipse(float cx, float cy, float rx, float ry, SDL_Color col, float from = 0.0f,
               float sweep = 6.2831853f);
  void Fan(const std::vector<SDL_FPoint>& outline, SDL_FPoint centre, SDL_Color col);
  void RadialFill(const engine::UIDrawItem& item, const SDL_FRect& q, SDL_Color col);

  std::vector<SDL_Vertex> verts_;
  std::vector<SDL_FPoint> outline_;
  int screenHeight_ = 0;
};

}  // namespace frontend
