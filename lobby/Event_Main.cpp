/*
 * Registers this object's three event flags as the live-event service and withdraws them when it
 * is destroyed. Awake clears the flags and sets the owner before installing the answers. Each
 * answer goes through that reference and reads false once the owner is gone.
 */
#include "lobby/Event_Main.h"

void Event_Main::Awake() {
  instance = this;
  ON_Event_Drop2x = ON_Event_Gold2x = ON_Event_Exp2x = false;
  answers_.owner = this;
  installed_ = engine::Service<ILiveEvents>::Install(answers_);
}

void Event_Main::OnDestroy() {
  installed_.Remove();
  if (instance.get() == this) instance = nullptr;
}

bool Event_Main::Answers::ON_Event_Drop2x() const {
  const Event_Main* e = owner.get();
  return e && e->ON_Event_Drop2x;
}

bool Event_Main::Answers::ON_Event_Gold2x() const {
  const Event_Main* e = owner.get();
  return e && e->ON_Event_Gold2x;
}

bool Event_Main::Answers::ON_Event_Exp2x() const {
  const Event_Main* e = owner.get();
  return e && e->ON_Event_Exp2x;
}

void Event_Main::Answers::ClearEventFlags() {
  if (Event_Main* e = owner.get()) e->ON_Event_Drop2x = e->ON_Event_Gold2x = e->ON_Event_Exp2x = false;
}
