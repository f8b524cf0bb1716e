#pragma once
// RewardScene: the screen that lists the reward log; the back key leaves it.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "lobby/RewardManager.h"

class RewardScene : public engine::Component {
 public:
  std::array<engine::Ref<engine::UILabel>, RewardManager::kLines> Label_Reard;
  std::array<std::string, RewardManager::kLines> REWARDSTRING;
  std::string BackScene;

  void Start() override;
  void Update() override;
  void Toback();

  const engine::MessageTable& Messages() const override;
};
