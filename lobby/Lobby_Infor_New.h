#pragma once
// Lobby_Infor_New: the lobby's stat panel, every combat number of the player as text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class GameData;

class Lobby_Infor_New : public engine::Component {
 public:
  engine::Ref<engine::UILabel> Label_Power, Label_Dam, Label_As, Label_Cri_Per, Label_Cri_Dam, Label_Hp,
      Label_Def, Label_MoveSpeed, Label_MagicChance, Label_Potion_Ability;
  int Power = 0, Dam = 0, As = 0;
  std::string String_As;
  float Cri_Per = 0.0f, Cri_Dam = 0.0f;
  int Hp = 0, Def = 0, Move_Speed = 0, MagicChance = 0, Potion_Per = 0, Potion_Plus = 0,
      Total_Potion_Heal = 0, DamDown_Per = 0, Dam_Normal = 0, Dam_Perup = 0, Dam_Plus = 0;
  std::string String_Potion_Back;
  std::string String_Dam_Back;

  void Start() override;
  void SetUI();
  // The same numbers for a given record (the panel draws the live one).
  void SetUI(const GameData& d);

  // A float in its general text form: the shortest digits that read back, the culture's mark.
  static std::string FloatText(float v);
};
