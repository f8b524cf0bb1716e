#pragma once
// Btn_Upgrade_Stat: a stat-point row: its level, what the points give and the next point's
// gain; its button spends one point.
#include "economy/Upgrade_Row.h"

class Btn_Upgrade_Stat : public Upgrade_Row {
 public:
  engine::Ref<engine::UILabel> Label_Infor;
  int Maxlv = 0;

  Btn_Upgrade_Stat() {
    f_string = "+";
    b_string = "%";
  }

  void SetUI() override;
  void toplus();

  const engine::MessageTable& Messages() const override;
};
