#pragma once
// The inline colour markup of labels: "[rrggbb]" (exactly six hex digits, either case)
// starts a colour, "[-]" returns to the one before. Colours nest; one left open runs to the
// end of the text; a "[-]" with nothing open is dropped. Anything else in brackets, such as
// "[12345]", "[1234567]" or "[gg0000]", is plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UITextRun {
  std::string text;
  bool hasColor = false;  // false: the label's own colour
  Color color;            // the markup colour (opaque) when hasColor

  // The colour to draw with: the markup colour keeps the label's alpha.
  Color Resolve(const Color& labelColor) const {
    return hasColor ? Color(color.r, color.g, color.b, labelColor.a) : labelColor;
  }
  bool operator==(const UITextRun&) const = default;
};

// Splits text into runs of one colour; adjacent runs of the same colour are merged and
// empty runs dropped.
std::vector<UITextRun> ParseColorMarkup(std::string_view text);
// The text without its markup.
std::string StripColorMarkup(std::string_view text);
// "[rrggbb]" for a colour (lower-case hex), as the game writes it.
std::string ColorToMarkup(const Color& c);

}  // namespace engine
