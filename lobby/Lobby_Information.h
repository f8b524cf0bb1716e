#pragma once
// Lobby_Information: the older defence panel (HP, defence, move speed, magic chance), drawn
// once when it starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class GameData;

class Lobby_Information : public engine::Component {
 public:
  std::vector<engine::Ref<engine::UILabel>> Label_Infor;
  bool In_Lobby = false;

  void Start() override;
  void SetUI();
  void SetUI(const GameData& d);
};
