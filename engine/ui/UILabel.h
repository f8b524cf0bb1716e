#pragma once
// A text widget. The text may carry colour markup (UIMarkup.h); the parsed runs are laid out
// into lines: at "\n", and at maxWidth (UI units) by words, or between any two characters of
// scripts written without spaces. The font is chosen by name (the game picks one per
// language); sizes are in UI units.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UIMarkup.h"
#include "engine/ui/UIWidget.h"

namespace engine {

enum class UITextAlignment { Left, Center, Right };

struct UITextLine {
  std::vector<UITextRun> runs;
  float width = 0.0f;  // UI units
};

class UILabel : public UIWidget {
 public:
  const char* typeName() const override { return "UILabel"; }

  const std::string& text() const { return text_; }
  void SetText(std::string_view t);
  const std::string& fontName() const { return fontName_; }
  void SetFontName(std::string_view f);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s);
  float maxWidth() const { return maxWidth_; }
  void SetMaxWidth(float w);  // 0: no wrapping
  // Markup on (default) or shown as typed (player text, e.g. an input field's).
  bool supportEncoding() const { return supportEncoding_; }
  void SetSupportEncoding(bool on);

  // Shrink to fit: the text is laid out in the widget's own box (width, and height when set)
  // at the largest size from fontSize() down to minFontSize() at which it fits, wrapping as it
  // must. The box and the text may change at any time; the layout follows.
  bool shrinkToFit() const { return shrink_; }
  void SetShrinkToFit(bool on, float minFontSize = 12.0f);
  float minFontSize() const { return minFont_; }
  // The size the lines are laid out and drawn at: fontSize(), or smaller when shrunk to fit.
  float drawnFontSize() const;

  UITextAlignment alignment = UITextAlignment::Left;
  float spacingY = 0.0f;  // extra room between lines
  float lineHeight() const { return drawnFontSize() + spacingY; }

  const std::vector<UITextRun>& runs() const;
  const std::vector<UITextLine>& lines() const;
  const std::string& PlainText() const;

  // Text width in UI units for a font and size. The default estimates from the characters;
  // the frontend installs the real font metrics.
  using Measure = std::function<float(std::string_view utf8, const std::string& font, float size)>;
  static void SetMeasure(Measure m);
  static float MeasureText(std::string_view utf8, const std::string& font, float size);

 private:
  void Refresh() const;
  void Layout(float size, float wrapWidth) const;

  std::string text_;
  std::string fontName_;
  float fontSize_ = 24.0f;
  float maxWidth_ = 0.0f;
  bool supportEncoding_ = true;
  bool shrink_ = false;
  float minFont_ = 12.0f;

  mutable bool dirty_ = true;
  mutable std::vector<UITextRun> runs_;
  mutable std::vector<UITextLine> lines_;
  mutable std::string plain_;
  mutable float drawnSize_ = 24.0f;
  mutable bool brokeWord_ = false;  // the last layout cut a word between two letters
  mutable float laidWidth_ = -1.0f, laidHeight_ = -1.0f;  // the box of the last shrunk layout
};

}  // namespace engine
