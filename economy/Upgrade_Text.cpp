/*
 * Formats numbers for the upgrade screens and tints sprites so that the tint also reaches a button
 * on the same object. Text and Number pass straight to the rules' own lookups.
 */
#include "economy/Upgrade_Text.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/device/Culture.h"
#include "engine/ui/UIButton.h"
#include "rules/DataBaseScript.h"

namespace upgrade_text {

std::string FloatText(float v) {
  // Infinity and NaN read as "0".
  if (!std::isfinite(v)) return "0";
  // Seven significant digits, as a float is shown, so 0.1 x 7 reads 0.7 and not 0.70000005.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  std::string out(buf, res.ptr);
  // Zeros are cut only after a decimal point: 100 keeps its zeros, and so does an exponent such as
  // 1e+10.
  if (out.find('e') == std::string::npos && out.find('.') != std::string::npos) {
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
  }
  if (out == "-0") out = "0";
  // The culture's mark goes in last, because the trimming above looks for a plain point.
  const std::string& mark = engine::Cultures::Current().decimal;
  if (const std::size_t dot = out.find('.'); dot != std::string::npos && mark != ".") out.replace(dot, 1, mark);
  return out;
}

std::string Text(int id) { return DataBaseScript::Text(id); }

std::string Number(double v) { return DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(v); }

void SetAlpha(const engine::Ref<engine::UISprite>& sprite, float alpha) {
  engine::UISprite* s = sprite.get();
  if (!s) return;
  // Only the opacity of the button's default colour changes; its red, green and blue stay as they
  // were.
  if (engine::UIButton* b = s->gameObject()->GetComponent<engine::UIButton>()) {
    engine::Color c = b->defaultColor();
    c.a = alpha;
    b->SetDefaultColor(c);
  }
  s->color.a = alpha;
}

void SetColour(const engine::Ref<engine::UISprite>& sprite, engine::Color colour) {
  engine::UISprite* s = sprite.get();
  if (!s) return;
  if (engine::UIButton* b = s->gameObject()->GetComponent<engine::UIButton>()) b->SetDefaultColor(colour);
  s->color = colour;
}

}  // namespace upgrade_text
