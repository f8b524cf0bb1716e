#pragma once
// OrbCharmScript: the ability purchases: one level of an ability slot for gold, a material,
// boss coins or gems, then the redraw of every ability row.
#include <vector>

#include "economy/Btn_Upgrade_Gem.h"
#include "economy/Btn_Upgrade_Gold.h"
#include "economy/Btn_Upgrade_Pupple.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameData;

class OrbCharmScript : public engine::Component {
 public:
  static inline engine::Ref<OrbCharmScript> instance;

  std::vector<engine::Ref<Btn_Upgrade_Gold>> Upgrade_Gold;
  std::vector<engine::Ref<Btn_Upgrade_Gem>> Upgrade_Gem;
  std::vector<engine::Ref<Btn_Upgrade_Pupple>> Upgrade_Pupple;

  void Awake() override;
  void OnDestroy() override;

  void up_ab_gold(int slot);
  void up_ab_material(int slot, int material);
  void up_ab_pcoin(int slot);
  void up_ab_gem(int slot);
  void SetUI_Onoff();

  // What one level of slot costs at the record's level, never below zero; -1 when the slot
  // is at its cap or is no slot of the record.
  static int PriceOrCap(const GameData& d, int slot);

  const engine::MessageTable& Messages() const override;

 private:
  enum class Pay { Gold, Material, BossCoin, Gem };
  bool Buy(int slot, Pay pay, int material);
};
