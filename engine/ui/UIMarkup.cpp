/*
 * Converts between inline colour tags and runs of text. ParseColorMarkup makes a single pass with
 * a stack of open colours and one run under construction. StripColorMarkup joins the runs it
 * returns, and ColorToMarkup writes the tag form the parser reads, leaving alpha out.
 */
#include "engine/ui/UIMarkup.h"

#include <cmath>

namespace engine {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads "[rrggbb]" at text[i]; true and the colour when it is one.
bool ReadColor(std::string_view text, size_t i, Color& out) {
  // The length test comes first, so the fixed offsets below stay inside the text.
  if (i + 8 > text.size() || text[i] != '[' || text[i + 7] != ']') return false;
  int v[6];
  for (int k = 0; k < 6; ++k)
    if ((v[k] = HexValue(text[i + 1 + k])) < 0) return false;
  // "80" gives 8 * 16 + 0 = 128, so 128 / 255, about 0.502.
  out = Color((v[0] * 16 + v[1]) / 255.0f, (v[2] * 16 + v[3]) / 255.0f, (v[4] * 16 + v[5]) / 255.0f, 1.0f);
  return true;
}

// compare stops at the end of the text, so a shorter remainder is simply unequal; i must not
// exceed the size.
bool IsClose(std::string_view text, size_t i) { return text.compare(i, 3, "[-]") == 0; }

}  // namespace

std::vector<UITextRun> ParseColorMarkup(std::string_view text) {
  std::vector<UITextRun> runs;
  std::vector<Color> stack;
  UITextRun cur;
  auto flush = [&] {
    if (cur.text.empty()) return;
    // In "a[ff0000][-]b" the coloured run is empty, so b joins a in one run.
    if (!runs.empty() && runs.back().hasColor == cur.hasColor &&
        (!cur.hasColor || runs.back().color == cur.color)) {
      runs.back().text += cur.text;
    } else {
      runs.push_back(cur);
    }
    cur.text.clear();
  };
  auto restyle = [&] {
    // Pending text belongs to the old colour and must be stored before cur changes.
    flush();
    cur.hasColor = !stack.empty();
    cur.color = stack.empty() ? Color() : stack.back();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '[') {
      Color c;
      if (ReadColor(text, i, c)) {
        stack.push_back(c);
        restyle();
        i += 8;
        continue;
      }
      if (IsClose(text, i)) {
        if (!stack.empty()) {
          stack.pop_back();
          restyle();
        }
        i += 3;
        continue;
      }
    }
    cur.text.push_back(text[i]);
    ++i;
  }
  flush();
  return runs;
}

std::string StripColorMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const UITextRun& r : ParseColorMarkup(text)) out += r.text;
  return out;
}

std::string ColorToMarkup(const Color& c) {
  static const char* hex = "0123456789abcdef";
  // Rounds to the nearest step: 0.5 gives 127.5, then 128, written as "80". NaN and infinities
  // become 0.
  auto byte = [](float v) { return static_cast<int>(std::lround(Clamp01(std::isfinite(v) ? v : 0.0f) * 255.0f)); };
  std::string s = "[";
  for (float v : {c.r, c.g, c.b}) {
    int b = byte(v);
    s.push_back(hex[b >> 4]);
    s.push_back(hex[b & 15]);
  }
  s.push_back(']');
  return s;
}

}  // namespace engine
