#pragma once
// The live events as every layer sees them: the three event flags (double drops, gold and
// experience) that the event splash turns on, and their reset. The owner of the flags
// installs itself while it lives; the stand-in has every event off.
#include "engine/core/Service.h"

class ILiveEvents {
 public:
  virtual ~ILiveEvents() = default;

  virtual bool ON_Event_Drop2x() const { return false; }
  virtual bool ON_Event_Gold2x() const { return false; }
  virtual bool ON_Event_Exp2x() const { return false; }
  // The drop rules' switch: double drops while the drop event is on.
  bool DropEventOn() const { return ON_Event_Drop2x(); }
  // Turns every flag off (the daily event reset).
  virtual void ClearEventFlags() {}
};

// The live events in use: the installed owner, else all off.
inline ILiveEvents& LiveEvents() { return engine::Service<ILiveEvents>::Get(); }
