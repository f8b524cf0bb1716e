#pragma once
// Btn_Upgrade_Gem: an ability row paid in gems; below its cap it hands its slot to its upgrade button ("SetNum"), which sends
// the purchase, and it redraws about once a second.
#include "economy/Upgrade_Row.h"

class Btn_Upgrade_Gem : public Upgrade_Row {
 public:
  engine::Ref<engine::UILabel> Label_UpgradePrice;
  float Stream_Time = 0;
  float Time_Repeat = 1.0f;

  void Update() override;
  void SetUI() override;

  const engine::MessageTable& Messages() const override;
};
