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

  UITextAlignment alignment = UITextAlignment::Left;
  float spacingY = 0.0f;  // extra room between lines
  float lineHeight() const { return fontSize_ + spacingY; }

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

  std::string text_;
  std::string fontName_;
  float fontSize_ = 24.0f;
  float maxWidth_ = 0.0f;
  bool supportEncoding_ = true;

  mutable bool dirty_ = true;
  mutable std::vector<UITextRun> runs_;
  mutable std::vector<UITextLine> lines_;
  mutable std::string plain_;
};

}  // namespace engine
