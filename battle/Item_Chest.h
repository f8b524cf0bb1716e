#pragma once
// Item_Chest: the weapon chest of a cleared stage. Shows its rarity and opens by itself
// 3.5 s after it is placed; the weapon itself reaches the save through the clear commit.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Item_Chest : public engine::Component {
 public:
  static constexpr float kOpenDelay = 3.5f;

  std::vector<engine::Ref<engine::GameObject>> OB_STAR;
  int INDEX_ = 1;
  int RARE_ = 1;
  bool ACTIVE_THIS = false;

  void Awake() override;
  void Set_Weapon(int id);
  void Des_This();

  const engine::MessageTable& Messages() const override;

 private:
  engine::Routine ColliderOn();
};
