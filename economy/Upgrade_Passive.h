#pragma once
// Upgrade_Passive: the ability screen's frame: its pages and tabs, and the summary of the
// player's total bonuses, material 32 and boss coins.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class GameData;

class Upgrade_Passive : public engine::Component {
 public:
  static inline engine::Ref<Upgrade_Passive> instance;

  std::vector<engine::Ref<engine::GameObject>> INVEN_Upgrade;  // the pages
  int State_Upgrade = 4;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Tap_Upgrade;
  engine::Ref<engine::UILabel> Label_Power, Label_Damup, Label_Hpup, Label_Defup, Label_Cri_Per, Label_Cri_Dam,
      Label_m32, Label_Pcoin;
  int Damup_Per = 0, Hpup_Per = 0, Defup_Per = 0, Damup_Plus = 0, Hpup_Plus = 0, Defup_Plus = 0;
  float Cri_Per = 0, Cri_Dam = 0;

  void Awake() override;
  void OnDestroy() override;

  void totap(int page);
  void SetUI_Datas();

  // "+p%", or "+p% + n" with a flat part.
  static std::string BonusText(int percent, int plus);

  const engine::MessageTable& Messages() const override;

 private:
  void ShowPage();
};
