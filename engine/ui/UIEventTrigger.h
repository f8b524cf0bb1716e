#pragma once
// Binds any widget event to handlers by name (target, message, optional constant argument),
// for objects that are not buttons: a press handler on a preview, a hover handler on a cell.
#include <vector>

#include "engine/anim/EventDelegate.h"
#include "engine/core/Component.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class UIEventTrigger : public Component, public UIEventHandler {
 public:
  std::vector<EventDelegate> onHoverOver, onHoverOut, onPress, onRelease, onSelect, onDeselect,
      onClick, onDoubleClick;

  void Awake() override;
  void OnHover(bool over) override;
  void OnPress(bool pressed) override;
  void OnSelect(bool selected) override;
  void OnClick() override;
  void OnDoubleClick() override;

 private:
  void Run(const std::vector<EventDelegate>& list);
};

// The touch-button package: while its widget is pressed, the named button reads as held
// (Input::GetButton). Letting go, a cancelled touch, the application pausing, or the button
// going away all release it.
class TouchButton : public Component, public UIEventHandler {
 public:
  std::string buttonName;

  bool isHeld() const { return held_; }

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPress(bool pressed) override;

 private:
  void SetHeld(bool on);
  bool held_ = false;
};

}  // namespace engine
