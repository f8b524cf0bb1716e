#pragma once
// BTN_STAGE_N: a normal-stage cell of the selection screen: "x-y" or "BOSS", blue for the next
// stage, green when cleared, locked beyond; a click sends the stage number ("gostage").
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "economy/CellButton.h"

class BTN_STAGE_N : public CellButton {
 public:
  int Stage_Num = 0;
  bool ActiveStage = false;
  bool FirstRun = false;

  engine::Ref<engine::UISprite> Sprite_Btn;
  engine::Ref<engine::UILabel> Label_Stage;
  engine::Ref<engine::GameObject> OB_CLEAR, OB_LOCK, OB_FIGHT;

  void Start() override;
  void OnEnable() override;

  void Set_Stage_Numb(int n);
  void SetButtonStage();
  int Payload() const override { return Stage_Num; }

  // "BOSS" for every tenth stage, else chapter-step ("1-1", "15-9").
  static std::string StageText(int n);

 protected:
  bool ClickGate() override;
};
