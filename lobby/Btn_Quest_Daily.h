#pragma once
// Btn_Quest_Daily: one daily-quest row of the lobby's quest area, with its plain and its
// video (doubled) claim buttons.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"

class Btn_Quest_Daily : public engine::Component {
 public:
  int Numb = 0;
  engine::Ref<engine::UILabel> Label_Name, Label_Value, Label_GetGem;
  engine::Ref<engine::UIProgressBar> Bar_Value;
  engine::Ref<engine::UISprite> Sprite_Btn_Reward, Sprite_Btn_Reward_Ads;
  engine::Ref<engine::GameObject> Btn_Reward, Btn_AllClear;
  int Value_Need = 0, Value_Now = 0, Value_GetGem = 0;
  float Float_Value = 0.0f;
  bool Quest_End = false;
  bool StartBool = false;

  void Start() override;
  void OnEnable() override;
  void SetUI();
  void QuestEnd();
  void QuestEnd_Video();

  const engine::MessageTable& Messages() const override;
};
