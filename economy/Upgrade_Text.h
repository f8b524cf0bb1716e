#pragma once
// Texts the upgrade and skill screens share: a float in its shortest general form (5, 0.3,
// no trailing zeros) with the culture's decimal mark, and the language texts they show.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UISprite.h"

namespace upgrade_text {

std::string FloatText(float v);
// Language text `id` in the player's language ("" without tables).
std::string Text(int id);
// The digit-grouped amount ("0" for zero).
std::string Number(double v);

// Sets a sprite's opacity; on a button face it becomes the button's own colour, so hovering
// or showing the button again keeps the hint.
void SetAlpha(const engine::Ref<engine::UISprite>& sprite, float alpha);
// The same for a whole colour (the tabs).
void SetColour(const engine::Ref<engine::UISprite>& sprite, engine::Color colour);

// The chosen tab green, the others grey.
inline constexpr engine::Color kTabOn{0.35f, 0.75f, 0.35f, 1.0f};
inline constexpr engine::Color kTabOff{0.45f, 0.47f, 0.52f, 1.0f};

// Captions and toasts of these screens that are not the rules' own texts.
inline constexpr int kTextNotEnough = 172;
inline constexpr int kTextAtMax = 1800;

}  // namespace upgrade_text
