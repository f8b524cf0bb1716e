#pragma once
// Player_Lv_Ingame_Label: the player's level on the battle screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Player_Lv_Ingame_Label : public engine::Component {
 public:
  engine::Ref<engine::UILabel> Label_PlayerLv;
  void Start() override;
};
