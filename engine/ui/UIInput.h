#pragma once
// A single-line text field. While selected it takes the text typed this frame
// (Input::inputString) at its caret, Backspace and Delete, Left, Right, Home and End, and
// Return or a typed newline submits. The text shows on its label as typed (no markup).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/EventDelegate.h"
#include "engine/core/Component.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class UILabel;

class UIInput : public Component, public UIEventHandler {
 public:
  Ref<UILabel> label;
  int characterLimit = 0;  // characters (not bytes); 0: no limit
  // Bindings without a constant argument receive the text.
  std::vector<EventDelegate> onSubmit;
  std::vector<EventDelegate> onChange;
  std::function<void(const std::string&)> onSubmitCallback;

  static UIInput* current();  // the field whose handlers are running

  const std::string& value() const { return value_; }
  // Invalid UTF-8 and control characters are dropped, then the limit applies.
  void SetValue(std::string_view text);
  int caret() const { return caret_; }  // in characters
  void SetCaret(int c);

  bool isSelected() const { return selected_; }
  void SetSelected(bool on);

  // Typing at the caret, as the frontend's keyboard does.
  void Insert(std::string_view utf8);
  void Backspace();
  void Submit();

  void Awake() override;
  void Update() override;
  void OnSelect(bool selected) override;
  void OnDisable() override;

 private:
  void Changed();
  void ShowOnLabel();

  std::string value_;
  int caret_ = 0;
  bool selected_ = false;
};

}  // namespace engine
