#pragma once
// Mine_Shop: the mine's two gold-priced upgrades, a shorter interval and a larger capacity.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Mine_Shop : public engine::Component {
 public:
  static constexpr int kAchieveMineUpgrade = 13;  // reached by any mine upgrade
  engine::Ref<engine::UILabel> Label_SpeedLv, Label_MaxLv, Label_Price_Speed, Label_Price_Max, Label_NowSpeed,
      Label_NowMax;
  engine::Ref<engine::GameObject> BTN_SPDUP, BTN_SPDUP_MAX, BTN_MAXUP, BTN_MAXUP_MAX;
  int Price_Speed = 0;
  int Price_Max = 0;
  int MaxLv_This = 0;
  int spd_up_lv = 0;
  int max_up_lv = 0;
  std::string m_1, m_2;

  void Start() override;
  void SetUI();
  void upgrade_speed();
  void upgrade_max();

  const engine::MessageTable& Messages() const override;

 private:
  void Upgrade(int slot, int price);
};
