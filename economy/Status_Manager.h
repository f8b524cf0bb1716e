#pragma once
// Status_Manager: the stat-point panel: the four stat rows, the points earned, spending one
// point at a time and the free reset.
#include <vector>

#include "economy/Btn_Upgrade_Stat.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Status_Manager : public engine::Component {
 public:
  static inline engine::Ref<Status_Manager> instance;

  std::vector<engine::Ref<Btn_Upgrade_Stat>> Invens_Stats;
  engine::Ref<engine::UILabel> Label_Total_Sp;
  engine::Ref<engine::GameObject> Btn_On_Reset_Sp, Btn_Locked_Reset_Sp;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetUI_Invens();
  void toupgrade_stat(int slot);
  void toreset_stat();

  const engine::MessageTable& Messages() const override;
};
