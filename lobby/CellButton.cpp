/*
 * Turns UI events into one named message carrying the number from Payload. Each handler compares
 * its event with the configured trigger and calls Send on a match; clicks must also pass
 * ClickGate, which subclasses use to refuse locked cells. Send delivers to the target alone or to
 * its active subtree.
 */
#include "lobby/CellButton.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"

namespace {

// target first, then its active descendants in hierarchy order.
void CollectActive(engine::GameObject* go, std::vector<engine::Ref<engine::GameObject>>& out) {
  // An inactive object ends the walk here, so nothing below it is collected either.
  if (!go || !go->activeInHierarchy()) return;
  out.emplace_back(go);
  for (engine::Transform* child : go->transform().children()) CollectActive(child->gameObject(), out);
}

}  // namespace

void CellButton::OnHover(bool over) {
  if (!enabled()) return;
  if ((over && trigger == Trigger::OnMouseOver) || (!over && trigger == Trigger::OnMouseOut)) Send();
}

void CellButton::OnPress(bool pressed) {
  if (!enabled()) return;
  if ((pressed && trigger == Trigger::OnPress) || (!pressed && trigger == Trigger::OnRelease)) Send();
}

void CellButton::OnSelect(bool selected) {
  if (!enabled()) return;
  // Losing selection always counts as hover ending, but gaining it counts as hover only with a
  // controller.
  if (!selected || engine::UICamera::currentScheme() == engine::ControlScheme::Controller) OnHover(selected);
}

void CellButton::OnDoubleClick() {
  if (enabled() && trigger == Trigger::OnDoubleClick) Send();
}

void CellButton::OnClick() {
  if (!enabled() || trigger != Trigger::OnClick) return;
  if (ClickGate()) Send();
}

// Replays the current highlight as a hover event, so a cell enabled under the pointer reacts
// without waiting for it to move.
void CellButton::HoverRuleNow() { OnHover(engine::UICamera::IsHighlighted(gameObject())); }

void CellButton::Send() {
  if (functionName.empty()) return;
  // An unset target becomes the button's own object and is kept for later sends.
  if (!target) target = gameObject();
  engine::GameObject* t = target.get();
  if (!t) return;
  const int payload = Payload();
  if (!includeChildren) {
    t->SendMessage(functionName, payload);
    return;
  }
  // Copied first: a receiver may change the hierarchy while it handles the message.
  std::vector<engine::Ref<engine::GameObject>> receivers;
  CollectActive(t, receivers);
  // Each reference is resolved at its turn, so one that has become null by then is skipped.
  for (const auto& r : receivers)
    if (engine::GameObject* go = r.get()) go->SendMessage(functionName, payload);
}
