#pragma once
// A clickable widget: on click it runs its onClick bindings (target, message name, optional
// constant argument, sent with the target's SendMessage) and its C++ callback. It tints the
// widget of tweenTarget for hover, press and disabled. A disabled button takes no touches:
// they fall through to whatever lies below. List cells use the same events.
// Add the widget before the button: the button makes it take touches when it wakes.
#include <functional>
#include <vector>

#include "engine/anim/EventDelegate.h"
#include "engine/core/Component.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class UIWidget;

class UIButton : public Component, public UIEventHandler {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  std::vector<EventDelegate> onClick;
  std::function<void()> onClickCallback;

  // Whose widget is tinted; never set: this object.
  Ref<GameObject> tweenTarget;
  Color hover{0.88f, 0.88f, 0.88f, 1.0f};
  Color pressed{0.72f, 0.72f, 0.72f, 1.0f};
  Color disabledColor = Color::gray;
  float duration = 0.2f;  // seconds to blend to a state's colour; 0 snaps

  // The button whose handlers are running (null otherwise).
  static UIButton* current();

  // The button's own switch and the component's enabled flag together.
  bool isEnabled() const { return isEnabled_ && enabled(); }
  void SetIsEnabled(bool on);
  State state() const { return state_; }
  // The colour the target shows when no state tints it (taken from it when the button wakes).
  Color defaultColor() const { return defaultColor_; }
  void SetDefaultColor(const Color& c);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnHover(bool over) override;
  void OnPress(bool isPressed) override;
  void OnClick() override;
  bool acceptsTouches() const override { return isEnabled(); }

 private:
  UIWidget* Target() const;
  void SetState(State s, bool instant);
  Color StateColor(State s) const;

  bool isEnabled_ = true;
  State state_ = State::Normal;
  Color defaultColor_ = Color::white;
  Color fromColor_, toColor_;
  float blend_ = 1.0f;
  bool hovered_ = false;
};

}  // namespace engine
