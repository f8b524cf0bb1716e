/*
 * Drives the reward button on the battle result. A press asks the ads service for a Reward3x
 * video, and the grant arrives through the message table, pays the run and swaps the button for
 * its marker.
 */
#include "services/VezarIre_InGame_Reward.h"

#include "battle/GameScript.h"
#include "core/IAds.h"

void VezarIre_InGame_Reward::Awake() { instance = this; }

void VezarIre_InGame_Reward::Start() {
  engine::SetActive(BTN_REWARD3X, true);
  engine::SetActive(BTN_REWARD3X_END, false);
}

void VezarIre_InGame_Reward::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void VezarIre_InGame_Reward::ViewViedeo() { Ads().Show_Video_Ads_Admob(RewardedAdType::Reward3x, 0); }

void VezarIre_InGame_Reward::view_end_reward3x() {
  if (GameScript* run = GameScript::instance.get()) run->GET2XREWARD();
  // Hiding the button once the grant is handled keeps it from being pressed again for the same
  // result.
  engine::SetActive(BTN_REWARD3X, false);
  engine::SetActive(BTN_REWARD3X_END, true);
}

const engine::MessageTable& VezarIre_InGame_Reward::Messages() const {
  static const engine::MessageTable t{
      {"ViewViedeo", &VezarIre_InGame_Reward::ViewViedeo},
      {GameScript::kViewEndReward3xMessage, &VezarIre_InGame_Reward::view_end_reward3x},
  };
  return t;
}
