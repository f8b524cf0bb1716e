#pragma once
// Mine_Script: the mine screen "10_Mine": start the miner, tap to hurry it, collect the gems
// (twice over after a video); a collection pays as many potions as gems and stops the mine.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Mine_Script : public engine::Component {
 public:
  static inline engine::Ref<Mine_Script> instance;

  engine::Ref<engine::GameObject> BTN_START, BTN_GETGEM;
  engine::Ref<engine::UILabel> LABEL_GETGEM, LABEL_REGENGEM, LABEL_MAXGEM;
  engine::Ref<engine::Animator> MinerAni;
  std::vector<engine::Ref<engine::GameObject>> POS_EF;
  std::string EF_HIT;  // template of the hit effect
  std::string BackScene = "3_Lobby";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetUI();
  void tostart();
  void touch_mine();
  void GetGem();
  void toget_video();
  void toget_video_end();
  void toplus_potion(int n);
  void tolobby();

  const engine::MessageTable& Messages() const override;

 private:
  void Collect(int factor);
};
