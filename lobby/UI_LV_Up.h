#pragma once
// UI_LV_Up: the level-up popup: old and new level, the features the new level opens and,
// above level 1, the level rewards. Closing it opens the tutorial of the feature that opened.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"

class UI_LV_Up : public engine::Component {
 public:
  static constexpr float kHold = 10.0f;  // closes by itself after this long

  int Numb_now = 0;
  int Numb_next = 0;
  engine::Ref<engine::UILabel> Label_value;
  std::vector<engine::Ref<engine::UILabel>> Label_Unlock_Data;  // three
  std::array<std::string, 3> getstring;
  engine::Ref<engine::GameObject> OB_REWARD;

  void Start() override;
  void Update() override;

  void GetNum_(int old);
  // Closes once, whoever asks first (its button, the back key or its timer).
  void DesThis();

  const engine::MessageTable& Messages() const override;

 private:
  engine::Routine WaitDelete();
  bool closed_ = false;
};
