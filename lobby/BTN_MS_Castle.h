#pragma once
// BTN_MS_Castle: a castle of ten stages on the selection screen's world pages: hidden behind a
// lock until its stages are reached, else stars for how far it is cleared, a boss or clear
// mark, and the portal where the player last stood; a click opens its stage list.
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "economy/CellButton.h"

class BTN_MS_Castle : public CellButton {
 public:
  int Stage_Num = 0;  // castle n: stages 10n+1 to 10n+10
  bool ActiveStage = false;
  bool FirstRun = false;

  engine::Ref<engine::GameObject> StarOb, OB_BOSS, OB_CLEAR, OB_PORTAL, OB_LOCK, this_btn;
  engine::Ref<engine::UISprite> Sprite_Btn;
  engine::Ref<engine::UILabel> Label_Stage;

  void Start() override;
  void OnEnable() override;

  void SetButtonStage();
  int Payload() const override { return Stage_Num; }

  // The star value a castle shows for c = best stage - 10n.
  static int StarValue(int c);

 protected:
  bool ClickGate() override;
};
