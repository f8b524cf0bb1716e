#pragma once
// Event_Main: the live-event flags of the run (double drops, gold, experience). Lives on the
// persistent object; while it does, it answers the battle, the drop rules and the event
// reset through their interfaces.
#include "battle/BattleServices.h"
#include "core/DataManager.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "rules/DataBaseScript.h"

class Event_Main : public engine::Component {
 public:
  static inline engine::Ref<Event_Main> instance;

  bool ON_Event_Drop2x = false;
  bool ON_Event_Gold2x = false;
  bool ON_Event_Exp2x = false;

  void Awake() override;
  void OnDestroy() override;

 private:
  // The flags seen through the lower layers' interfaces (their names are the flags' own).
  struct Answers final : IBattleEvents, IEventFlags, IDropEventSource {
    engine::Ref<Event_Main> owner;
    bool ON_Event_Gold2x() const override;
    bool ON_Event_Exp2x() const override;
    void ClearEventFlags() override;
    bool DropEventOn() const override;
  };
  Answers answers_;
  engine::Service<IBattleEvents>::Installation battle_;
  engine::Service<IEventFlags>::Installation flags_;
  engine::Service<IDropEventSource>::Installation drops_;
};
