#pragma once
// Lobby_Event: the lobby's live-event banner; raises the event flags of Event_Main from the
// remote sheet's "EVENT1".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Lobby_Event : public engine::Component {
 public:
  engine::Ref<engine::UILabel> Label_Event;
  std::string String_Get_Date;
  std::string String_Get_Name;
  engine::Ref<engine::GameObject> OB_EVENT;

  void Start() override;
  void CheckUI();
};
