#pragma once
// A handler bound by name in the scene data: a target object, a message name and an optional
// constant argument, delivered with the target's SendMessage. Used by tweens, buttons,
// sliders and input fields.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"

namespace engine {

struct EventDelegate {
  Ref<GameObject> target;  // never set: the owner's own object
  std::string method;
  MessageArg arg;

  EventDelegate() = default;
  EventDelegate(GameObject* t, std::string m, MessageArg a = {})
      : target(t), method(std::move(m)), arg(std::move(a)) {}

  // Sends to the target (owner when no target was ever set). A target that has been
  // destroyed is skipped; a missing handler is logged. `fallbackArg` goes out when the
  // binding carries no constant argument.
  void Invoke(GameObject* owner, const MessageArg& fallbackArg = {}) const;
};

// Runs every binding of a list; the list is copied first since a handler may destroy
// the component that owns it.
void InvokeAll(const std::vector<EventDelegate>& list, GameObject* owner,
               const MessageArg& fallbackArg = {});

}  // namespace engine
