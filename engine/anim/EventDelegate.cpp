/*
 * Delivers handlers bound by name through SendMessage, choosing the receiver and the argument at
 * the moment of the call.
 */
#include "engine/anim/EventDelegate.h"

#include "engine/core/Debug.h"

namespace engine {

void EventDelegate::Invoke(GameObject* owner, const MessageArg& fallbackArg) const {
  if (method.empty()) return;
  GameObject* go = nullptr;
  // Index 0 means no target was set, which falls back to the owner; a set target that has died
  // must not.
  if (target.id().index == 0) {
    go = owner;
  } else {
    go = target.get();
    if (!go) {
      Debug::Log("Handler " + method + " skipped: its target is gone");
      return;
    }
  }
  if (!go) return;
  const bool hasArg = !std::holds_alternative<std::monostate>(arg);
  go->SendMessage(method, hasArg ? arg : fallbackArg, SendOptions::RequireReceiver);
}

void InvokeAll(const std::vector<EventDelegate>& list, GameObject* owner, const MessageArg& fallbackArg) {
  if (list.empty()) return;
  Ref<GameObject> self(owner);
  const std::vector<EventDelegate> copy = list;
  // The owner is checked again before each binding: once a handler destroys it, bindings without a
  // target are dropped and those with a live target still run.
  for (const EventDelegate& d : copy) d.Invoke(owner && self ? owner : nullptr, fallbackArg);
}

}  // namespace engine
