#pragma once
// Upgrade_Potion: the potion panel: the potion cap and the potion heal, bought with gold.
#include "economy/Upgrade_Panel.h"

class Upgrade_Potion : public Upgrade_Panel {
 public:
  static constexpr int kTextCap = 154, kTextHeal = 155;

  Upgrade_Potion() { Price_Upgrade.assign(3, 0); }

  void Start() override;
  void SetUI() override;
  void CheckButton() override;
  void Upgrade_PU_2();
  void Upgrade_PU_3();

  const engine::MessageTable& Messages() const override;
};
