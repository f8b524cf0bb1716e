#pragma once
// Upgrade_Speacial: the special panel: gold gain, experience gain, magic chance and upgrade
// success, bought with gems.
#include "economy/Upgrade_Panel.h"

class Upgrade_Speacial : public Upgrade_Panel {
 public:
  Upgrade_Speacial() { Price_Upgrade.assign(4, 0); }

  void Start() override;
  void SetUI() override;
  void CheckButton() override;
  void Upgrade_SU_1();
  void Upgrade_SU_2();
  void Upgrade_SU_3();
  void Upgrade_SU_4();

  const engine::MessageTable& Messages() const override;
};
