#pragma once
// Mine_Lobby: the lobby's mine button: a "working" mark while the miner works and the count
// of gems waiting.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Mine_Lobby : public engine::Component {
 public:
  engine::Ref<engine::GameObject> BTN_MINE_WORKING;
  engine::Ref<engine::UILabel> Label_Mine_Gem;

  void Start() override;
  void Update() override;
};
