#pragma once
// Btn_Upgrade_Gold: an ability row paid in gold, or in one material when Bool_Material.
#include "economy/Upgrade_Row.h"

class Btn_Upgrade_Gold : public Upgrade_Row {
 public:
  engine::Ref<engine::UILabel> Label_UpgradePrice;
  bool Bool_Material = false;
  int Material_Index = 0;
  int Maxlv = 0;

  void SetUI() override;
  void toupgrade();

  const engine::MessageTable& Messages() const override;
};
