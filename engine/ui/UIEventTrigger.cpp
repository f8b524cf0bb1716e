#include "engine/ui/UIEventTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UIEventTrigger::Awake() {
  if (UIWidget* w = gameObject()->GetComponent<UIWidget>()) w->receivesTouches = true;
}

void UIEventTrigger::Run(const std::vector<EventDelegate>& list) {
  if (enabled()) InvokeAll(list, gameObject());
}

void UIEventTrigger::OnHover(bool over) { Run(over ? onHoverOver : onHoverOut); }
void UIEventTrigger::OnPress(bool pressed) { Run(pressed ? onPress : onRelease); }
void UIEventTrigger::OnSelect(bool selected) { Run(selected ? onSelect : onDeselect); }
void UIEventTrigger::OnClick() { Run(onClick); }
void UIEventTrigger::OnDoubleClick() { Run(onDoubleClick); }

void TouchButton::Awake() {
  if (UIWidget* w = gameObject()->GetComponent<UIWidget>()) w->receivesTouches = true;
}

void TouchButton::SetHeld(bool on) {
  // Only a button this widget held is let go (the runner may hold the same name itself);
  // the input module may have released it already, so holding always writes.
  const bool was = held_;
  held_ = on;
  if (buttonName.empty() || (!on && !was)) return;
  Input::SetButtonHeld(buttonName, on);
}

void TouchButton::OnPress(bool pressed) { SetHeld(pressed && enabled()); }
void TouchButton::OnDisable() { SetHeld(false); }
void TouchButton::OnDestroy() { SetHeld(false); }

}  // namespace engine
