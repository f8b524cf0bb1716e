#pragma once
// Event_Main: the live-event flags of the run (double drops, gold, experience). Lives on the
// persistent object and answers every layer as the live-event service while it does.
#include "core/ILiveEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"

class Event_Main : public engine::Component {
 public:
  static inline engine::Ref<Event_Main> instance;

  bool ON_Event_Drop2x = false;
  bool ON_Event_Gold2x = false;
  bool ON_Event_Exp2x = false;

  void Awake() override;
  void OnDestroy() override;

 private:
  // The flags as the service reads them (the interface's names are the flags' own).
  struct Answers final : ILiveEvents {
    engine::Ref<Event_Main> owner;
    bool ON_Event_Drop2x() const override;
    bool ON_Event_Gold2x() const override;
    bool ON_Event_Exp2x() const override;
    void ClearEventFlags() override;
  };
  Answers answers_;
  engine::Service<ILiveEvents>::Installation installed_;
};
