/*
 * Holds a line of UTF-8 text with a caret counted in code points, edits it from typed input while
 * selected, and mirrors it on a label. Update feeds typed text to Insert and handles the editing
 * keys; changes to the text end in Changed, which refreshes the label and runs the onChange
 * handlers, and a line break or Return leads to Submit.
 */
#include "engine/ui/UIInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"

namespace engine {
namespace {

UIInput* g_current = nullptr;

// Next code point of s at i (advancing i); false for a malformed sequence (i moves one byte).
bool NextCodePoint(std::string_view s, size_t& i, uint32_t& cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = b(0);
  // The lead byte gives the length: 0xE2 shifted right by 4 is 0xE, so three bytes. A stray
  // continuation byte gives 0.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) {
    ++i;
    return false;
  }
  for (size_t k = 1; k < n; ++k)
    if ((b(k) & 0xC0) != 0x80) {
      ++i;
      return false;
    }
  if (n == 1) cp = c;
  else if (n == 2) cp = ((c & 0x1F) << 6) | (b(1) & 0x3F);
  else if (n == 3) cp = ((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  else cp = ((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  // Overlong forms, surrogates and values past the last plane are not text.
  static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  // The bytes C0 AF decode to 0x2F, below the two-byte minimum of 0x80, so they are refused and i
  // moves one byte.
  const bool ok = cp >= kMin[n] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
  i += ok ? n : 1;
  return ok;
}

bool IsControl(uint32_t cp) { return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0); }

// Counts the bytes that are not continuation bytes, which equals the code points as long as the
// text is well formed.
int CountChars(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
  return n;
}

// In "aéb" (bytes 61 C3 A9 62) character 2 starts at byte 3. A count at or past the end gives the
// size.
size_t ByteOffset(std::string_view s, int chars) {
  size_t i = 0;
  for (int c = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (c == chars) return i;
      ++c;
    }
  }
  return s.size();
}

}  // namespace

UIInput* UIInput::current() { return g_current; }

void UIInput::Awake() {
  if (UIWidget* w = gameObject()->GetComponent<UIWidget>()) w->receivesTouches = true;
  ShowOnLabel();
}

void UIInput::SetValue(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  int count = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    uint32_t cp = 0;
    if (!NextCodePoint(text, i, cp) || IsControl(cp)) continue;
    // A limit of 0 or less means none. With a limit of 3, "ab\ncd" becomes "abc": the line break
    // is dropped without counting.
    if (characterLimit > 0 && count >= characterLimit) break;
    clean.append(text.substr(start, i - start));
    ++count;
  }
  // Setting the same text again runs no handlers, so an onChange handler may set the value it was
  // given without looping.
  if (clean == value_) return;
  value_ = std::move(clean);
  caret_ = std::min(caret_, count);
  if (caret_ < 0) caret_ = count;
  Changed();
}

void UIInput::SetCaret(int c) { caret_ = std::clamp(c, 0, CountChars(value_)); }

void UIInput::SetSelected(bool on) {
  if (on == selected_) return;
  selected_ = on;
  if (on) caret_ = CountChars(value_);
}

void UIInput::OnSelect(bool selected) { SetSelected(selected && enabled()); }

void UIInput::OnDisable() {
  // Clears the selection only when it is this object, so disabling one field leaves another's
  // selection alone.
  if (UICamera::selectedObject() == gameObject()) UICamera::SetSelectedObject(nullptr);
  selected_ = false;
}

// Edits a copy and stores it once, so a batch gives one onChange. With "ab" and the caret at the
// end, "c\b\bd" goes through "abc", "ab" and "a" to "ad". Text after a line break is dropped.
void UIInput::Insert(std::string_view utf8) {
  std::string text = value_;
  int count = CountChars(text);
  int caret = std::clamp(caret_, 0, count);
  bool submit = false, changed = false;
  for (size_t i = 0; i < utf8.size();) {
    const size_t start = i;
    uint32_t cp = 0;
    if (!NextCodePoint(utf8, i, cp)) continue;
    if (cp == '\b') {
      if (caret > 0) {
        const size_t from = ByteOffset(text, caret - 1), to = ByteOffset(text, caret);
        text.erase(from, to - from);
        --caret;
        --count;
        changed = true;
      }
      continue;
    }
    if (cp == '\n' || cp == '\r') {
      submit = true;
      break;
    }
    // Skips rather than stops at the limit, so a later backspace or line break in the same batch
    // still works.
    if (IsControl(cp) || (characterLimit > 0 && count >= characterLimit)) continue;
    text.insert(ByteOffset(text, caret), utf8.substr(start, i - start));
    ++caret;
    ++count;
    changed = true;
  }
  caret_ = caret;
  if (changed) {
    value_ = std::move(text);
    Changed();
  }
  if (submit) Submit();
}

void UIInput::Backspace() { Insert("\b"); }

void UIInput::Submit() {
  // Saved and put back, so a handler that submits or changes another field leaves current() right
  // for the outer one.
  UIInput* previous = g_current;
  g_current = this;
  Ref<Component> self(this);
  const std::string text = value_;  // a handler may clear the field
  InvokeAll(onSubmit, gameObject(), MessageArg(text));
  if (self && onSubmitCallback) {
    auto cb = onSubmitCallback;
    cb(text);
  }
  g_current = previous;
}

void UIInput::Changed() {
  // Done before the handlers run, so they find the label already showing the new text.
  ShowOnLabel();
  UIInput* previous = g_current;
  g_current = this;
  InvokeAll(onChange, gameObject(), MessageArg(value_));
  g_current = previous;
}

void UIInput::ShowOnLabel() {
  if (UILabel* l = label.get()) {
    l->SetSupportEncoding(false);
    l->SetText(value_);
  }
}

void UIInput::Update() {
  if (!selected_) return;
  Ref<Component> self(this);
  if (!Input::inputString().empty()) Insert(Input::inputString());
  // Handlers run by the typed text may destroy or deselect this field, so both are tested before
  // the next key.
  if (!self || !selected_) return;
  if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
  if (!self || !selected_) return;
  // Counted after Backspace, which may have shortened the text.
  const int count = CountChars(value_);
  // Removes the character after the caret, which therefore keeps its place; at the end of the text
  // nothing happens.
  if (Input::GetKeyDown(KeyCode::Delete) && caret_ < count) {
    const size_t from = ByteOffset(value_, caret_), to = ByteOffset(value_, caret_ + 1);
    value_.erase(from, to - from);
    Changed();
  }
  // SetCaret clamps, so moving past either end does nothing.
  if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaret(caret_ - 1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaret(caret_ + 1);
  if (Input::GetKeyDown(KeyCode::Home)) SetCaret(0);
  if (Input::GetKeyDown(KeyCode::End)) SetCaret(CountChars(value_));
  if (self && Input::GetKeyDown(KeyCode::Return)) Submit();
}

}  // namespace engine
