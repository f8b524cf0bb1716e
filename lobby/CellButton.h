#pragma once
// CellButton: what every list cell of the lobby screens shares: it turns one touch event,
// chosen per cell, into a named message carrying the cell's number, sent to a target object.
// The cell kinds derive from it and add their payload, their click gate and their look.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvents.h"

namespace engine {
class GameObject;
}

class CellButton : public engine::Component, public engine::UIEventHandler {
 public:
  enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, OnDoubleClick = 5 };

  // Receiver of the message; empty: the cell's own object, kept here at the first send.
  engine::Ref<engine::GameObject> target;
  std::string functionName;  // empty: the cell sends nothing
  Trigger trigger = Trigger::OnClick;
  bool includeChildren = false;
  bool mStarted = false;

  void OnHover(bool over) override;
  void OnPress(bool pressed) override;
  void OnSelect(bool selected) override;
  void OnClick() override;
  void OnDoubleClick() override;

  // The number the message carries (slot, item, stage or row).
  virtual int Payload() const = 0;
  // Sends functionName with the payload (target, or target and its active descendants).
  void Send();

 protected:
  // Whether a click may send. A refused click of a stage cell plays the refusal sound.
  virtual bool ClickGate() { return true; }
  // The hover rule with the object's current highlight, as the cells run it when shown.
  void HoverRuleNow();
};
