/*
 * Declares a gift row whose SetUI caches the quest's numbers and state for QuestEnd_Gift to use
 * later.
 */
#pragma once
// Btn_Quest_Gift: one gift-quest row: a one-off milestone paying gems or materials.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Btn_Quest_Gift : public engine::Component {
 public:
  int Numb = 0;
  bool StartBool = false;
  engine::Ref<engine::UILabel> Label_Name, Label_Value, Label_Value_Need;
  int Now_Value = 1, Need_Value = 1;
  int reward_item_type = 0, reward_item_index = 0, reward_item_numb = 0;
  // Once the record is read, SetUI leaves one of the three buttons on; UI_GETTED_REWARD
  // accompanies Btn_Rewarded.
  engine::Ref<engine::GameObject> Btn_Reward, Btn_Rewarded, Btn_Locked, UI_GETTED_REWARD;
  bool Bool_Can_Get = false;
  float Float_Bar = 0.0f;

  void Start() override;
  void OnEnable() override;
  void SetUI();
  void QuestEnd_Gift();

  const engine::MessageTable& Messages() const override;
};
