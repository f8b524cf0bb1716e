#pragma once
// VezarIre_InGame_Reward: the battle result's tripled-reward button: asks for the video and,
// when it has played (or the ad-free pack pays at once), pays the battle's gains twice more.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class VezarIre_InGame_Reward : public engine::Component {
 public:
  static inline engine::Ref<VezarIre_InGame_Reward> instance;

  // The reward button and its done marker (scene values).
  engine::Ref<engine::GameObject> BTN_REWARD3X;
  engine::Ref<engine::GameObject> BTN_REWARD3X_END;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ViewViedeo();
  // The grant: the run's GET2XREWARD, then the button gives way to its marker.
  void view_end_reward3x();

  const engine::MessageTable& Messages() const override;
};
