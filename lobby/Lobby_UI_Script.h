/*
 * Groups its scene references in parallel sets that belong together by suffix: six buttons, each
 * with a collider object, a lock image and a level label, and seven red dots, each with an object
 * and a bool. The static instance gives other code a way to the component, and the three Check_
 * methods take no arguments, so a caller has nothing to pass when it wants a refresh.
 */
#pragma once
// Lobby_UI_Script: locks the lobby's bottom buttons by player level and drives the lobby's
// red dots.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Lobby_UI_Script : public engine::Component {
 public:
  static inline engine::Ref<Lobby_UI_Script> instance;

  // Per locked button: the object whose button takes the press, and its lock image.
  engine::Ref<engine::GameObject> BTN_BOT_COLLIDER_ARMOR, BTN_BOT_LOCKIMG_ARMOR;
  engine::Ref<engine::GameObject> BTN_BOT_COLLIDER_CRAFT, BTN_BOT_LOCKIMG_CRAFT;
  engine::Ref<engine::GameObject> BTN_BOT_COLLIDER_SKILL, BTN_BOT_LOCKIMG_SKILL;
  engine::Ref<engine::GameObject> BTN_BOT_COLLIDER_MINE, BTN_BOT_LOCKIMG_MINE;
  engine::Ref<engine::GameObject> BTN_BOT_COLLIDER_D7, BTN_BOT_LOCKIMG_D7;
  engine::Ref<engine::GameObject> BTN_BOT_COLLIDER_UPGRADE_PASSIVE, BTN_BOT_LOCKIMG_UPGRADE_PASSIVE;
  engine::Ref<engine::UILabel> Label_Lock_Lv_Armor, Label_Lock_Lv_Craft, Label_Lock_Lv_Skill,
      Label_Lock_Lv_Mine, Label_Lock_Lv_Upgrade_Passive, Label_Lock_Lv_D7;

  engine::Ref<engine::GameObject> RedIcon_Wp, RedIcon_Shop, RedIcon_Mine, RedIcon_D7, RedIcon_PotionShop,
      RedIcon_Status, RedIcon_Passive;
  bool Bool_RI_Wp = false, Bool_RI_Shop = false, Bool_RI_Mine = false, Bool_RI_D7 = false,
       Bool_RI_PotionShop = false, Bool_RI_Status = false, Bool_RI_Passive = false;
  std::vector<engine::Ref<engine::GameObject>> RedIcon_Status_Taps;
  std::vector<engine::Ref<engine::GameObject>> RedIcon_Passive_Taps;
  // Sized to 20 on construction, so indices 0 to 19 are valid before a method has run.
  // RedIcon_Passive_Taps starts empty and gets its length separately, so a loop over both must
  // respect both sizes.
  std::vector<bool> Bool_RI_Passive_Taps = std::vector<bool>(20, false);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Check_Label_Lv();
  void Check_Btn_Unlock();
  void Check_Red_Icon();

  const engine::MessageTable& Messages() const override;
};
