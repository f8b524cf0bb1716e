/*
 * Tracks a state from hover, press and enable changes, shows its colour on the target widget, and
 * runs the click handlers. Each state change goes through SetState, which writes the colour at
 * once or records a start and an end colour for Update to blend between. While handlers run, one
 * global names the button and blocks other button clicks.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {
UIButton* g_current = nullptr;
}

UIButton* UIButton::current() { return g_current; }

// An unset tweenTarget means this object; one that was set but has been destroyed gives null, and
// nothing is tinted.
UIWidget* UIButton::Target() const {
  GameObject* go = tweenTarget.id().index == 0 ? gameObject() : tweenTarget.get();
  return go ? go->GetComponent<UIWidget>() : nullptr;
}

void UIButton::Awake() {
  if (UIWidget* w = gameObject()->GetComponent<UIWidget>()) w->receivesTouches = true;
  if (UIWidget* t = Target()) defaultColor_ = t->color;
  fromColor_ = toColor_ = defaultColor_;
}

void UIButton::OnEnable() {
  hovered_ = UICamera::IsHighlighted(gameObject());
  SetState(!isEnabled_ ? State::Disabled : (hovered_ ? State::Hover : State::Normal), true);
}

void UIButton::OnDisable() {
  hovered_ = false;
  // Reads the button's own switch alone, so turning the component off leaves the normal colour,
  // not the disabled one.
  SetState(isEnabled_ ? State::Normal : State::Disabled, true);
}

void UIButton::SetIsEnabled(bool on) {
  if (isEnabled_ == on) return;
  isEnabled_ = on;
  SetState(on ? (hovered_ ? State::Hover : State::Normal) : State::Disabled, true);
}

void UIButton::SetDefaultColor(const Color& c) {
  defaultColor_ = c;
  SetState(state_, true);
}

Color UIButton::StateColor(State s) const {
  // The tints keep the default colour's alpha: with a default alpha of 0.5, a hover alpha of 1
  // becomes 0.5.
  const float a = defaultColor_.a;
  auto keepAlpha = [a](Color c) { c.a = a; return c; };
  switch (s) {
    case State::Normal: return defaultColor_;
    case State::Hover: return keepAlpha(hover);
    case State::Pressed: return keepAlpha(pressed);
    case State::Disabled: return keepAlpha(disabledColor);
  }
  return defaultColor_;
}

void UIButton::SetState(State s, bool instant) {
  state_ = s;
  UIWidget* t = Target();
  toColor_ = StateColor(s);
  if (!t) return;
  if (instant || duration <= 0.0f) {
    blend_ = 1.0f;
    t->color = toColor_;
  } else {
    fromColor_ = t->color;
    blend_ = 0.0f;
  }
}

void UIButton::Update() {
  if (blend_ >= 1.0f) return;
  UIWidget* t = Target();
  if (!t) return;
  blend_ = Clamp01(blend_ + Time::unscaledDeltaTime / duration);
  t->color = Color::Lerp(fromColor_, toColor_, blend_);
}

void UIButton::OnHover(bool over) {
  // Stored even when the tint stays as it is, since a later release or SetIsEnabled reads it to
  // choose Hover or Normal.
  hovered_ = over;
  if (!isEnabled() || state_ == State::Pressed) return;
  SetState(over ? State::Hover : State::Normal, false);
}

void UIButton::OnPress(bool isPressed) {
  if (!isEnabled()) return;
  SetState(isPressed ? State::Pressed : (hovered_ ? State::Hover : State::Normal), false);
}

void UIButton::OnClick() {
  // A handler that clicks another button (a script, a test) must not re-enter this one.
  if (g_current || !isEnabled()) return;
  g_current = this;
  // A handler may destroy this button, so self is tested before its members are read again.
  Ref<UIButton> self(this);
  GameObject* owner = gameObject();
  InvokeAll(onClick, owner);
  if (self && onClickCallback) {
    auto cb = onClickCallback;
    cb();
  }
  g_current = nullptr;
}

}  // namespace engine
