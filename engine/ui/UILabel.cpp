/*
 * Holds a label's text settings and turns them into measured, wrapped lines, on demand. Setters
 * only mark the layout dirty; the getters for runs, lines, plain text and drawn size call Refresh,
 * which parses the text and runs Layout once, or several times when shrinking to fit. The results
 * live in mutable members, so even const getters may rewrite them, and references they returned
 * earlier then show the new content. Layout reads the runs and plain text that Refresh has just
 * built and must not run before them.
 */
#include "engine/ui/UILabel.h"

#include <cmath>

namespace engine {
namespace {

UILabel::Measure& MeasureFn() {
  static UILabel::Measure m;
  return m;
}

// Length of the UTF-8 sequence starting with byte c (1 for a stray byte).
size_t SeqLen(unsigned char c) {
  // A continuation byte or other invalid lead counts as one byte, so a scan over broken text still
  // moves forward.
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

// Needs i + n within s; callers clamp n to the bytes left. For the bytes C3 A9, the low five bits
// 3 shift to C0 and join 29 to give E9.
uint32_t Decode(std::string_view s, size_t i, size_t n) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  if (n == 1) return b(0);
  if (n == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (n == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

// Hangul, kana, CJK ideographs and full-width forms: wide, and breakable anywhere.
bool IsWide(uint32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
         (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFF60);
}

// At size 20, two Latin letters, a space and one Hangul syllable come to 11 + 11 + 6 + 20 = 48.
float EstimateWidth(std::string_view s, float size) {
  float w = 0.0f;
  for (size_t i = 0; i < s.size();) {
    size_t n = std::min(SeqLen(static_cast<unsigned char>(s[i])), s.size() - i);
    uint32_t cp = Decode(s, i, n);
    w += IsWide(cp) ? size : (cp == ' ' ? 0.3f * size : 0.55f * size);
    i += n;
  }
  return w;
}

// One character of the flattened text with the run it came from.
struct Glyph {
  size_t begin, len;
  int run;
  uint32_t cp;
};

}  // namespace

void UILabel::SetMeasure(Measure m) { MeasureFn() = std::move(m); }

float UILabel::MeasureText(std::string_view s, const std::string& font, float size) {
  if (MeasureFn()) return MeasureFn()(s, font, size);
  return EstimateWidth(s, size);
}

void UILabel::SetText(std::string_view t) {
  if (t == text_) return;
  text_ = t;
  dirty_ = true;
}
void UILabel::SetFontName(std::string_view f) {
  if (f == fontName_) return;
  fontName_ = f;
  dirty_ = true;
}
void UILabel::SetFontSize(float s) {
  // A NaN, infinite, zero or negative size is ignored and the old one stays.
  if (!std::isfinite(s) || s <= 0.0f || s == fontSize_) return;
  fontSize_ = s;
  dirty_ = true;
}
void UILabel::SetMaxWidth(float w) {
  // Unlike a bad font size, a bad width is replaced: it becomes 0, which turns wrapping off.
  if (!std::isfinite(w) || w < 0.0f) w = 0.0f;
  if (w == maxWidth_) return;
  maxWidth_ = w;
  dirty_ = true;
}
void UILabel::SetSupportEncoding(bool on) {
  if (on == supportEncoding_) return;
  supportEncoding_ = on;
  dirty_ = true;
}

void UILabel::SetShrinkToFit(bool on, float minFontSize) {
  if (!std::isfinite(minFontSize) || minFontSize <= 0.0f) minFontSize = 1.0f;
  if (on == shrink_ && minFontSize == minFont_) return;
  shrink_ = on;
  minFont_ = minFontSize;
  dirty_ = true;
}

float UILabel::drawnFontSize() const {
  Refresh();
  return drawnSize_;
}

const std::vector<UITextRun>& UILabel::runs() const {
  Refresh();
  return runs_;
}
const std::vector<UITextLine>& UILabel::lines() const {
  Refresh();
  return lines_;
}
const std::string& UILabel::PlainText() const {
  Refresh();
  return plain_;
}

void UILabel::Refresh() const {
  // The box can change without passing through a setter here, so it is compared with the one last
  // laid out. Without shrinking the box plays no part in the layout.
  if (shrink_ && (width != laidWidth_ || height != laidHeight_)) dirty_ = true;
  if (!dirty_) return;
  dirty_ = false;
  if (supportEncoding_) {
    runs_ = ParseColorMarkup(text_);
  } else {
    runs_.clear();
    if (!text_.empty()) runs_.push_back({text_, false, Color()});
  }
  plain_.clear();
  for (const UITextRun& r : runs_) plain_ += r.text;

  // With no positive width there is no box to fit, so the text keeps its set size. The negated
  // test also catches NaN.
  if (!shrink_ || !(width > 0.0f)) {
    drawnSize_ = fontSize_;
    Layout(fontSize_, maxWidth_);
    return;
  }
  laidWidth_ = width;
  laidHeight_ = height;
  const float wrap = maxWidth_ > 0.0f ? std::min(maxWidth_, width) : width;
  // A minimum above the set size must not enlarge the text, so the lower of the two is the floor.
  // From 14.5 with a minimum of 12 the sizes tried are 14.5, 13.5, 12.5 and 12.
  const float floor = std::min(minFont_, fontSize_);
  // Whole steps down from the set size: the first size whose lines all fit the box.
  for (float size = fontSize_;; size = std::max(floor, size - 1.0f)) {
    drawnSize_ = size;
    Layout(size, wrap);
    // A word cut between two letters reads worse than a smaller size: only the last resort.
    bool fits = !brokeWord_ && (!(height > 0.0f) || lines_.size() * (size + spacingY) <= height + 0.01f);
    // A line can still be too wide after wrapping, since each takes at least one character however
    // narrow the box is. The 0.01 absorbs float rounding.
    for (const UITextLine& l : lines_) fits = fits && l.width <= wrap + 0.01f;
    // At the floor the layout is kept even if it overflows, which is also what ends the loop.
    if (fits || size <= floor) return;
  }
}

void UILabel::Layout(float size, float wrapWidth) const {
  brokeWord_ = false;
  // Flatten to characters so lines can break inside runs.
  std::vector<Glyph> glyphs;
  glyphs.reserve(plain_.size());
  size_t offset = 0;
  for (int ri = 0; ri < static_cast<int>(runs_.size()); ++ri) {
    const std::string& t = runs_[ri].text;
    for (size_t i = 0; i < t.size();) {
      size_t n = std::min(SeqLen(static_cast<unsigned char>(t[i])), t.size() - i);
      // begin is an offset into plain_, not into the run: plain_ is the run texts joined in order,
      // so offset grows by each run's length.
      glyphs.push_back({offset + i, n, ri, Decode(t, i, n)});
      i += n;
    }
    offset += t.size();
  }

  lines_.clear();
  auto width = [&](size_t from, size_t to) {  // glyphs [from, to)
    if (from >= to) return 0.0f;
    return MeasureText(std::string_view(plain_).substr(glyphs[from].begin,
                                                        glyphs[to - 1].begin + glyphs[to - 1].len - glyphs[from].begin),
                       fontName_, size);
  };
  auto emit = [&](size_t from, size_t to) {
    // Trailing spaces at a wrap take no room.
    size_t end = to;
    while (end > from && glyphs[end - 1].cp == ' ') --end;
    UITextLine line;
    for (size_t g = from; g < end; ++g) {
      const UITextRun& src = runs_[glyphs[g].run];
      // A new run starts at the line's first character and wherever the source run changes, so
      // colours survive a wrap in the middle of a run.
      if (line.runs.empty() || g == from || glyphs[g - 1].run != glyphs[g].run)
        line.runs.push_back({std::string(), src.hasColor, src.color});
      line.runs.back().text.append(plain_, glyphs[g].begin, glyphs[g].len);
    }
    // Measured as one string, not summed by character, so an installed measure can account for
    // spacing between letters.
    line.width = width(from, end);
    lines_.push_back(std::move(line));
  };

  size_t lineStart = 0;
  size_t breakAt = 0;  // a glyph the line may end before (0: none yet)
  for (size_t g = 0; g < glyphs.size(); ++g) {
    const uint32_t cp = glyphs[g].cp;
    if (cp == '\n') {
      emit(lineStart, g);
      lineStart = g + 1;
      breakAt = 0;
      continue;
    }
    if (cp == ' ') {  // spaces may hang past the edge; the line can end before them
      breakAt = g;
      continue;
    }
    if (g > lineStart && (IsWide(cp) || IsWide(glyphs[g - 1].cp))) breakAt = g;
    // Take "AB CD" with wrap 40 and the estimate at size 20: "AB C" is 39 and fits, "AB CD" is 50
    // and does not. The break noted at the space ends the line as "AB", the space is skipped, and
    // "CD" starts the next line.
    if (wrapWidth > 0.0f && g > lineStart && width(lineStart, g + 1) > wrapWidth) {
      const size_t cut = breakAt > lineStart ? breakAt : g;
      // No break lies inside this line, so it is cut right before g. Refresh reads the flag to try
      // a smaller size.
      if (breakAt <= lineStart) brokeWord_ = true;
      emit(lineStart, cut);
      lineStart = cut;
      while (lineStart < g && glyphs[lineStart].cp == ' ') ++lineStart;
      breakAt = 0;
    }
  }
  // Empty text gives one empty line, and a final newline adds one after it, so "a\n" has two lines
  // and the result is never empty.
  if (lineStart < glyphs.size() || lines_.empty() || (!glyphs.empty() && glyphs.back().cp == '\n'))
    emit(lineStart, glyphs.size());
}

}  // namespace engine
