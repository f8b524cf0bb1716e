#pragma once
// A bar showing a value 0..1 as the fill of its foreground sprite. A slider is a bar the
// player drags: pressing or dragging on its widget sets the value from the touch's place
// along the widget (left 0, right 1).
#include <functional>
#include <vector>

#include "engine/anim/EventDelegate.h"
#include "engine/core/Component.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class UISprite;

class UIProgressBar : public Component {
 public:
  Ref<UISprite> foreground;
  // Run when the value changes; a binding without a constant argument receives the value.
  std::vector<EventDelegate> onChange;
  std::function<void(float)> onChangeCallback;

  // The bar whose handlers are running (null otherwise).
  static UIProgressBar* current();

  float value() const { return value_; }
  // Clamped to 0..1; a NaN is logged and ignored.
  void SetValue(float v);

  void Start() override;
  void ForceUpdate();  // pushes the value to the foreground

 private:
  float value_ = 1.0f;
};

class UISlider : public UIProgressBar, public UIEventHandler {
 public:
  void Awake() override;
  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;

 private:
  void SetFromScreen(Vector2 screen);
};

}  // namespace engine
