#pragma once
// What the UI camera delivers to the components of the object under a touch or the mouse.
// Every component of that object implementing this interface is told, enabled or not, so
// each decides for itself what its own enabled flag means.
#include "engine/core/Math.h"

namespace engine {

class UIEventHandler {
 public:
  virtual ~UIEventHandler() = default;
  virtual void OnHover(bool over) {}
  virtual void OnPress(bool pressed) {}
  virtual void OnSelect(bool selected) {}
  virtual void OnClick() {}
  virtual void OnDoubleClick() {}
  virtual void OnDrag(Vector2 screenDelta) {}
  // False lets touches fall through to what lies below (a disabled button).
  virtual bool acceptsTouches() const { return true; }
};

}  // namespace engine
