/*
 * Connects a component to its object and to the World. Enabling, listing and stopping routines go
 * through the World, while the flags and routine entries stay in the component. Most calls here
 * tolerate a component without an object, but transform() needs one.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Stored even without an object; the World hears of a change just for an attached, live
  // component.
  enabled_ = on;
  if (!gameObject_ || IsDestroyed()) return;
  if (on)
    World::Get().Enable(this);
  else
    World::Get().Disable(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

const MessageTable& Component::Messages() const {
  static const MessageTable none;
  return none;
}

void Component::StartCoroutine(std::string_view name, Routine routine) {
  if (routine.Done()) return;  // ran to its end before its first wait
  if (!gameObject_ || IsDestroyed()) return;
  if (!gameObject_->activeInHierarchy()) {
    Debug::LogError("Coroutine '" + std::string(name) + "' couldn't be started because the game object '" +
                    gameObject_->name() + "' is inactive");
    return;
  }
  routine.handle().promise().name = name;
  routines_.push_back({std::string(name), std::move(routine)});
  // Listed once however many routines the component holds, so the flag guards against a second
  // entry.
  if (!routineListed_) World::Get().ListRoutines(this);
}

void Component::StopCoroutine(std::string_view name) { World::Get().StopRoutines(this, name); }

void Component::StopAllCoroutines() { World::Get().StopRoutines(this); }

bool Component::IsCoroutineRunning(std::string_view name) const {
  // A stopped entry can stay in the list for a while, so being present doesn't mean it runs.
  for (const auto& e : routines_)
    if (e.name == name && !e.stopped && !e.routine.Done()) return true;
  return false;
}

void Component::SendMessage(std::string_view message, MessageArg arg, SendOptions options) {
  if (gameObject_) gameObject_->SendMessage(message, std::move(arg), options);
}

}  // namespace engine
