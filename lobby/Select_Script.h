#pragma once
// Select_Script: the older selection screen: one map of ten stages at a time, normal mode only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class Select_Script : public engine::Component {
 public:
  // The selected difficulty, read by the older stage cells.
  static inline int Difficult_Int = 0;

  engine::Ref<engine::UILabel> Label_MapName, Label_Difficult;
  engine::Ref<engine::GameObject> BTN_RIGHT, BTN_LEFT;
  engine::Ref<engine::UISprite> Sprite_StageBG;
  std::vector<engine::Ref<engine::GameObject>> UIOB_MAP;
  int MAPNUM = 0;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Dif;
  engine::Ref<engine::UILabel> Label_Dif;

  void Start() override;
  void CheckStageSet();
  void SetUI();
  void SetDif();
  void toright();
  void toleft();
  void SetDifficult(int difficulty);
  void tostart(int stage);

  const engine::MessageTable& Messages() const override;
};
