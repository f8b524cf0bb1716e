#pragma once
// Lobby_Infor2: the older attack panel (damage per second, damage, attack speed and, in the
// lobby form, the critical numbers), drawn once when it starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class GameData;

class Lobby_Infor2 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::UILabel>> Label_Infor;
  bool In_Lobby = false;

  void Start() override;
  void SetUI();
  void SetUI(const GameData& d);
};
