#pragma once
// Draw_Weapon_10X: the older ten-card popup, each card a Weapon_Draw_Item told its weapon by
// "SetUI_Weapon"; no draw makes it any more, the scene may still place it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Draw_Weapon_10X : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> WEAPONOB;  // 10

  void SetWeapon_10x(const std::vector<int>& ids);
  void Desthis();

  const engine::MessageTable& Messages() const override;
};
