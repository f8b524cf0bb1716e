/*
 * Checks how colour markup in label text is parsed, stripped and written, and how a label lays
 * that text out. The Markup tests call the parsing functions directly and compare their runs as
 * short strings, while the fixture tests drive one label through its setters and read back its
 * lines, runs and drawn size. Line widths come from a measuring function that the fixtures
 * install, so expected breaks follow from character counts instead of a real font. That function
 * is set on UILabel itself, not on one label, so tear-down has to clear it.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIMarkup.h"

namespace uitest {
namespace {

// Runs written as "text" for the label colour and "rrggbb:text" for a markup colour.
std::vector<std::string> Describe(const std::vector<UITextRun>& runs) {
  std::vector<std::string> out;
  for (const UITextRun& r : runs) {
    if (!r.hasColor) {
      out.push_back(r.text);
      continue;
    }
    std::string hex = ColorToMarkup(r.color);
    // ColorToMarkup gives the bracketed form, such as "[ff0000]", so six characters from index 1
    // leave "ff0000" and a run reads "ff0000:12".
    out.push_back(hex.substr(1, 6) + ":" + r.text);
  }
  return out;
}

TEST(Markup, ParsesColoursAndLeavesEverythingElseLiteral) {
  struct Case {
    const char* text;
    std::vector<std::string> runs;
    const char* plain;
  };
  // Colours nest: in "a[ff0000]b[00ff00]c[-]d[-]e" the first [-] returns to red for d, the second
  // to the label colour for e. Neighbouring runs of one colour merge, a stray [-] vanishes, and a
  // tag without exactly six hex digits stays as text.
  const std::vector<Case> cases = {
      {"plain", {"plain"}, "plain"},
      {"", {}, ""},
      {"Lv.3 ->  [99ff00]Lv.4[-]", {"Lv.3 ->  ", "99ff00:Lv.4"}, "Lv.3 ->  Lv.4"},
      {"[FF0000]12[-] / 30", {"ff0000:12", " / 30"}, "12 / 30"},
      {"a[ff0000]b[00ff00]c[-]d[-]e", {"a", "ff0000:b", "00ff00:c", "ff0000:d", "e"}, "abcde"},
      {"[ff0000]never closed", {"ff0000:never closed"}, "never closed"},
      {"[12345]x", {"[12345]x"}, "[12345]x"},
      {"[1234567]x", {"[1234567]x"}, "[1234567]x"},
      {"[gg0000]x", {"[gg0000]x"}, "[gg0000]x"},
      {"[ff00001]x", {"[ff00001]x"}, "[ff00001]x"},
      {"x[-]y", {"xy"}, "xy"},
      {"[-][-]", {}, ""},
      {"[ff0000][-]", {}, ""},
      {"[ff0000]a[ff0000]b[-]c[-]", {"ff0000:abc"}, "abc"},
      {"[", {"["}, "["},
      {"[ff00", {"[ff00"}, "[ff00"},
      {"[b]bold?[/b]", {"[b]bold?[/b]"}, "[b]bold?[/b]"},
      {"[-x]", {"[-x]"}, "[-x]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(ParseColorMarkup(c.text)), c.runs) << c.text;
    EXPECT_EQ(StripColorMarkup(c.text), c.plain) << c.text;
  }
}

TEST(Markup, ColourValuesAndWriting) {
  auto runs = ParseColorMarkup("[80FF00]x");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NEAR(runs[0].color.r, 128 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(runs[0].color.g, 1.0f);
  EXPECT_FLOAT_EQ(runs[0].color.b, 0.0f);
  // The markup colour keeps the label's alpha.
  Color drawn = runs[0].Resolve(Color(0.2f, 0.2f, 0.2f, 0.5f));
  EXPECT_FLOAT_EQ(drawn.a, 0.5f);
  EXPECT_FLOAT_EQ(drawn.g, 1.0f);
  // 0.6 of 255 is 153, which is 99 in hex.
  EXPECT_EQ(ColorToMarkup(Color(1, 0, 0.6f)), "[ff0099]");
}

class LabelTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Every character 10 units wide, so line breaks are easy to read.
    UILabel::SetMeasure([](std::string_view s, const std::string&, float) {
      float n = 0;
      // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
      // skipped, so a three-byte Hangul syllable adds 10 once.
      for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 10;
      return n;
    });
    label = GameObject::Create("Label_Title", rootObject)->AddComponent<UILabel>();
  }
  void TearDown() override {
    UILabel::SetMeasure(nullptr);
    UITest::TearDown();
  }
  // Joins each line's runs into one string, with "*" before a run that has a markup colour, so a
  // colour carried over a line break shows up on both lines.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const UITextLine& l : label->lines()) {
      std::string s;
      for (const UITextRun& r : l.runs) s += (r.hasColor ? "*" : "") + r.text;
      out.push_back(s);
    }
    return out;
  }
  UILabel* label = nullptr;
};

TEST_F(LabelTest, LinesBreakAtNewlinesAndWrapByWords) {
  struct Case {
    const char* text;
    float maxWidth;
    std::vector<std::string> lines;
  };
  // At 10 units a character, "aaa bbb" takes 70 and fits in 75, while adding " ccc" would need
  // 110. A maxWidth of 0 means no wrapping, so just newlines break the text.
  const std::vector<Case> cases = {
      {"one line", 0, {"one line"}},
      {"first\nsecond", 0, {"first", "second"}},
      {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 30, {"aaa", "bbb", "ccc"}},
      {"abcdefgh", 30, {"abc", "def", "gh"}},  // a word longer than the line is cut
      {"ab [ff0000]cd ef[-] gh", 55, {"ab *cd", "*ef gh"}},
      // Hangul breaks between characters.
      {"\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80", 25,
       {"\xEA\xB0\x80\xEA\xB0\x80", "\xEA\xB0\x80\xEA\xB0\x80"}},
      {"end\n", 0, {"end", ""}},
  };
  for (const Case& c : cases) {
    label->SetMaxWidth(c.maxWidth);
    label->SetText(c.text);
    EXPECT_EQ(Lines(), c.lines) << c.text << " @" << c.maxWidth;
  }
  label->SetMaxWidth(75);
  label->SetText("aaa bbb ccc");
  // Seven characters make 70: the space at the break is not counted in the line's width.
  EXPECT_FLOAT_EQ(label->lines()[0].width, 70.0f);
}

TEST_F(LabelTest, PlainTextAndEncodingSwitch) {
  label->SetText("[ff0000]12[-] / 30");
  EXPECT_EQ(label->PlainText(), "12 / 30");
  ASSERT_EQ(label->runs().size(), 2u);
  // The text is not set again, so the switch alone must make the label parse anew.
  label->SetSupportEncoding(false);
  EXPECT_EQ(label->PlainText(), "[ff0000]12[-] / 30");
  EXPECT_EQ(label->runs().size(), 1u);
}

// Shrink to fit: every character half the size wide, so each case's size can be worked out.
class LabelFitTest : public LabelTest {
 protected:
  // The base set-up installs the fixed-width measure, so this one has to be set after it to take
  // effect.
  void SetUp() override {
    LabelTest::SetUp();
    UILabel::SetMeasure([](std::string_view s, const std::string&, float size) {
      float n = 0;
      for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 0.5f * size;
      return n;
    });
  }
};

TEST_F(LabelFitTest, TheLargestSizeAtWhichTheTextFitsItsBox) {
  struct Case {
    const char* text;
    float width, height, size;
    std::vector<std::string> lines;
  };
  // A character is half the size wide. "Abilities" has nine: size 13 gives 58.5, within 60, but 14
  // gives 63. "Back to" at 17 is 59.5 wide, and its two lines stand 34 high in a box of 50.
  const std::vector<Case> cases = {
      {"Ability", 100, 25, 20, {"Ability"}},                 // fits as set
      {"Abilities", 60, 25, 13, {"Abilities"}},              // one line, smaller
      {"Back to Lobby", 60, 50, 17, {"Back to", "Lobby"}},   // two lines, smaller
      {"Способности", 100, 50, 18, {"Способности"}},         // shrinks rather than cut the word
      {"Способности", 40, 50, 12, {"Способ", "ности"}},      // at the smallest size it is cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    label->SetFontSize(20.0f);
    label->SetShrinkToFit(true, 12.0f);
    label->width = c.width;
    label->height = c.height;
    label->SetText(c.text);
    EXPECT_FLOAT_EQ(label->drawnFontSize(), c.size);
    EXPECT_FLOAT_EQ(label->lineHeight(), c.size);
    EXPECT_EQ(Lines(), c.lines);
  }
  // A box that grows gets the full size back; without the mode the size is as set.
  label->width = 200.0f;
  // The eleven letters left from the last case need 110 at size 20, so they fit in 200. Width is
  // assigned directly, so the size must follow without another SetText.
  EXPECT_FLOAT_EQ(label->drawnFontSize(), 20.0f);
  label->width = 40.0f;
  label->SetShrinkToFit(false);
  EXPECT_FLOAT_EQ(label->drawnFontSize(), 20.0f);
}

}  // namespace
}  // namespace uitest
