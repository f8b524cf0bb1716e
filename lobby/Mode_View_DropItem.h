#pragma once
// Mode_View_DropItem: one stage-list page of the selection screen: the map or dungeon name,
// the materials its stages drop, and its ten stage cells numbered from its first stage.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/BTN_STAGE_BOSS.h"
#include "lobby/BTN_STAGE_N.h"

class Mode_View_DropItem : public engine::Component {
 public:
  int Mode = 0;  // BattleMode
  int Start_Stage = 1;
  engine::Ref<engine::UILabel> Label_Mapname;
  std::vector<engine::Ref<engine::UISprite>> Invens_Materail;  // four material pictures
  std::vector<engine::Ref<BTN_STAGE_N>> Btns_M0_Stage;
  std::vector<engine::Ref<BTN_STAGE_BOSS>> Btns_M1_Stage;

  void OnEnable() override;
  void SetUI();
};
