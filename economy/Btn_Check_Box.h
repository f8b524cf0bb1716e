#pragma once
// Btn_Check_Box: an indicator row for one box count of the record: a red dot, a bright buy
// button and a green count while the player holds one, refreshed once a second.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class Btn_Check_Box : public engine::Component {
 public:
  int Box_Type = 0;  // index into ITEM_BOX
  bool StartBool = false;
  engine::Ref<engine::GameObject> REDICON;
  engine::Ref<engine::UILabel> Label_Now;
  engine::Ref<engine::UISprite> Sprite_Btn_Buy;
  float Stream_Time = 0.0f;
  float Time_Repeat = 1.0f;
  int Value_Need = 1;
  int Value_Now = 0;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void SetUI();
};
