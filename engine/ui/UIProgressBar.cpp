/*
 * Holds a bar's value, pushes it to the foreground sprite and runs the change handlers. A slider's
 * press and drag turn the touch position into a fraction and end in the same SetValue, sharing its
 * clamp and its early return.
 */
#include "engine/ui/UIProgressBar.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace engine {
namespace {
UIProgressBar* g_current = nullptr;
}

UIProgressBar* UIProgressBar::current() { return g_current; }

void UIProgressBar::SetValue(float v) {
  if (std::isnan(v)) {
    Debug::LogError("Progress bar " + (gameObject() ? name() : std::string()) + ": value NaN ignored");
    return;
  }
  v = Clamp01(v);
  // Also ends the recursion when a handler sets the same value again.
  if (v == value_) return;
  value_ = v;
  ForceUpdate();
  // Restored at the end, so a handler that changes another bar gets its own current() back.
  UIProgressBar* previous = g_current;
  g_current = this;
  // A handler may destroy this bar, so self is tested before the member callback is touched.
  Ref<Component> self(this);
  InvokeAll(onChange, gameObject(), MessageArg(v));
  if (self && onChangeCallback) {
    // Runs a copy, so the callback may replace onChangeCallback.
    auto cb = onChangeCallback;
    cb(v);
  }
  g_current = previous;
}

void UIProgressBar::Start() { ForceUpdate(); }

void UIProgressBar::ForceUpdate() {
  if (UISprite* s = foreground.get()) s->SetFillAmount(value_);
}

void UISlider::Awake() {
  if (UIWidget* w = gameObject()->GetComponent<UIWidget>()) w->receivesTouches = true;
}

void UISlider::SetFromScreen(Vector2 screen) {
  const UIWidget* w = gameObject()->GetComponent<UIWidget>();
  if (!w) return;
  const UIRect r = w->screenRect();
  if (r.width <= 0.0f) return;
  // With r.x 100 and width 200, a touch at 150 gives 0.25.
  SetValue((screen.x - r.x) / r.width);
}

void UISlider::OnPress(bool pressed) {
  if (pressed && enabled()) SetFromScreen(UICamera::lastEventPosition());
}

void UISlider::OnDrag(Vector2) {
  if (enabled()) SetFromScreen(UICamera::lastEventPosition());
}

}  // namespace engine
