#pragma once
// BTN_STAGE_BOSS: a dungeon-stage cell: the stage number, blue for the next stage, green when
// cleared, locked beyond, at half opacity while no ticket is held; a click sends the stage to
// the start handler of its mode.
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "economy/CellButton.h"

class BTN_STAGE_BOSS : public CellButton {
 public:
  int Stage_Num = 0;
  int MODE = 1;
  bool TicketOn = false;
  int maxstage_ins = 0;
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

 protected:
  bool ClickGate() override;
};
