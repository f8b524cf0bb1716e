/*
 * Turns touch events into one named message. Each event handler checks that the cell is enabled
 * and that the event is the chosen trigger, then Send delivers the cell's number to the target, or
 * to the target and its active descendants. The static helpers at the end serve the derived cells'
 * drawing and tolerate empty references and indexes out of range.
 */
#include "economy/CellButton.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"

namespace {

// target first, then its active descendants in hierarchy order.
void CollectActive(engine::GameObject* go, std::vector<engine::Ref<engine::GameObject>>& out) {
  // An inactive object ends the walk for its whole branch, so nothing below it receives the
  // message.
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
  // Losing selection always counts as the pointer leaving, but gaining it counts as hovering only
  // under a controller, so a touch does not set off OnMouseOver this way.
  if (!selected || engine::UICamera::currentScheme() == engine::ControlScheme::Controller) OnHover(selected);
}

void CellButton::OnDoubleClick() {
  // ClickGate is not asked here; it guards single clicks only.
  if (enabled() && trigger == Trigger::OnDoubleClick) Send();
}

void CellButton::OnClick() {
  if (!enabled() || trigger != Trigger::OnClick) return;
  // The gate is asked last because it may have effects of its own, such as a refusal sound, which
  // must not occur for a disabled cell or another trigger.
  if (ClickGate()) Send();
}

void CellButton::HoverRuleNow() { OnHover(engine::UICamera::IsHighlighted(gameObject())); }

void CellButton::Send() {
  if (functionName.empty() || !HasPayload()) return;
  if (!target) target = gameObject();
  engine::GameObject* t = target.get();
  if (!t) return;
  // Read once before sending, so all receivers get the same number even if one of them changes
  // this cell.
  const int payload = Payload();
  if (!includeChildren) {
    t->SendMessage(functionName, payload);
    return;
  }
  // Copied first: a receiver may change the hierarchy while it handles the message.
  std::vector<engine::Ref<engine::GameObject>> receivers;
  CollectActive(t, receivers);
  // Each reference is resolved again just before its send, and one that has become empty is
  // skipped.
  for (const auto& r : receivers)
    if (engine::GameObject* go = r.get()) go->SendMessage(functionName, payload);
}

void CellButton::ShowObjectOf(const engine::Ref<engine::UISprite>& s, bool on) {
  if (engine::UISprite* p = s.get()) p->gameObject()->SetActive(on);
}

void CellButton::ShowObjectOf(const engine::Ref<engine::UILabel>& l, bool on) {
  if (engine::UILabel* p = l.get()) p->gameObject()->SetActive(on);
}

void CellButton::Tint(const engine::Ref<engine::UISprite>& s, engine::Color c) {
  // Keeps the sprite's present opacity; the overload with alpha replaces it.
  if (engine::UISprite* p = s.get()) p->color = engine::Color{c.r, c.g, c.b, p->color.a};
}

void CellButton::Tint(const engine::Ref<engine::UISprite>& s, engine::Color c, float alpha) {
  if (engine::UISprite* p = s.get()) p->color = engine::Color{c.r, c.g, c.b, alpha};
}

bool CellButton::Flag(const std::vector<bool>& v, int i) {
  // For a list of 3, indexes 0 to 2 are read, while -1 and 3 give false.
  return i >= 0 && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)];
}

int CellButton::Value(const std::vector<int>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0;
}
