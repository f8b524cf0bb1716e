#pragma once
// UIButtonMessageStage: a stage cell of the older selection screen: open when the stage before
// it is cleared at the older screen's difficulty; a click sends the stage ("tostart").
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include <vector>

#include "economy/CellButton.h"

class UIButtonMessageStage : public CellButton {
 public:
  int Stage_Num = 0;
  bool ActiveStage = false;

  engine::Ref<engine::UISprite> Sprite_Btn;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Star;
  engine::Ref<engine::UILabel> Label_Stage;

  void Start() override;
  void OnEnable() override;
  void SetButtonStage();
  int Payload() const override { return Stage_Num; }

 protected:
  bool ClickGate() override;
};
