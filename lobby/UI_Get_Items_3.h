#pragma once
// UI_Get_Items_3: the sweep reward popup: a weapon card and three counts, revealed one by one.
// Modal while open; the back key closes it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"

class UI_Get_Items_3 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Invens;
  float Start_Active_Times = 0.2f;
  float Active_Times = 0.1f;
  // The embedded weapon card (a Draw_Eq).
  engine::Ref<engine::Component> Script_Eq;
  engine::Ref<engine::UILabel> Label_Numb_1, Label_Numb_2, Label_Numb_3;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Set_Items_wp_item1_item2_item_3(int weapon, int count1, int count2, int count3);
  // The same from the feedback service's message: {weapon, count1, count2, count3}.
  void Set_Items(const std::vector<int>& values);
  // Closes once, whoever asks first (its button or the back key).
  void Desthis();

  const engine::MessageTable& Messages() const override;

 private:
  engine::Routine Wait_Active_Eq();
  bool closed_ = false;
};
