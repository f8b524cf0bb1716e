#pragma once
// Shop_Red_On: the red dots of the shop's sections and pages: a goal-pack step to claim, a
// free reward or draw ready, a draw box or a weapon chest held.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Shop_Red_On : public engine::Component {
 public:
  static inline engine::Ref<Shop_Red_On> instance;

  using Dots = std::vector<engine::Ref<engine::GameObject>>;
  Dots RedOn_All, RedOn_0_GemShop, RedOn_1_DrawShop, RedOn_2_Gift;
  std::array<bool, 10> Bool_Redon_all{}, Bool_Redon_0{}, Bool_Redon_1{}, Bool_Redon_2{};
  int nowlv_ = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Check_Red_On();

  const engine::MessageTable& Messages() const override;
};
