#pragma once
// Btn_Quest: one level-quest row; shows its goal and progress only (nothing raises its level).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"

class Btn_Quest : public engine::Component {
 public:
  // Sent to the claim buttons with the row's number; no component answers it yet.
  static constexpr const char* kGetNumb_ = "GetNumb_";

  int Numb = 0;
  bool StartBool = false;
  engine::Ref<engine::UILabel> Label_Name, Label_Value, Label_GetGem;
  engine::Ref<engine::UIProgressBar> Bar_Value;
  float Stream_Time = 0.0f;
  float Time_Repeat = 1.0f;
  engine::Ref<engine::UISprite> Sprite_Btn_Reward, Sprite_Btn_Video;
  engine::Ref<engine::GameObject> Btn_Reward, Btn_Video, Btn_AllClear;
  int Value_Need = 0, Value_Now = 0, Value_GetGem = 0, Quest_Lv = 0, Max_Quest_Lv = 10;
  float Float_Value = 0.0f;
  std::string String_Back;

  void Start() override;
  void OnEnable() override;
  void SetUI();
};
