#pragma once
// Armor_Script: the armour screen: levels the eight armour pieces with gold, shows the
// player's totals, and turns the tabs and pages of the four costume lists it hosts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class Armor_Script : public engine::Component {
 public:
  static constexpr int kPieces = 8;
  static constexpr int kTabs = 5;
  // The named message the ability rows' animation answers (the lobby's UI animation helper).
  static constexpr const char* kMsgStarAnimation = "StarAnimation";

  int Armor_State = 0;
  int Price_Upgrade = 0;
  int Max_Upgrade = 50;
  int Inven_State = 0;
  int Skin_Inven_Num = 0, Sd_Inven_Num = 0, Hel_Inven_Num = 0, Wing_Inven_Num = 0;

  // Per piece (scene).
  std::vector<engine::Ref<engine::UISprite>> Sprite_Armor_Inven;
  std::vector<engine::Ref<engine::UILabel>> Label_ItemPlus_inven;
  std::vector<engine::Ref<engine::GameObject>> Sprite_Inven;
  std::vector<engine::Ref<engine::GameObject>> EF_UPGRADE_ALL;
  std::vector<engine::Ref<engine::GameObject>> UI_MOVE_UPGRADE_ABILITY;
  // The selected piece (scene).
  engine::Ref<engine::UISprite> Sprite_Armor_1, Sprite_Armor_2;
  engine::Ref<engine::UILabel> Label_Itemplus, Label_ItemName, Label_UpgradePrice;
  std::vector<engine::Ref<engine::UILabel>> Label_ItemAbility;  // 4
  std::vector<engine::Ref<engine::UILabel>> Label_EndAbility;   // 8 totals
  engine::Ref<engine::GameObject> Btn_Upgrade, Btn_Upgrade_Max;
  engine::Ref<engine::UISprite> Sprite_Btn_Upgrade_Armor;
  // Tabs (scene).
  std::vector<engine::Ref<engine::GameObject>> UI_Inven, UI_INFORALL;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Button_Left;
  engine::Ref<engine::UILabel> Label_Upsiede;
  // The costume lists' pages (scene).
  std::vector<engine::Ref<engine::GameObject>> UI_Skin_Inven, UI_Sd_Inven, UI_Hel_Inven, UI_Wing_Inven;
  engine::Ref<engine::UILabel> Label_Skin_Inven, Label_Sd_Inven, Label_Hel_Inven, Label_Wing_Inven;
  engine::Ref<engine::GameObject> Skin_Btn_Left, Skin_Btn_Right, Sd_Btn_Left, Sd_Btn_Right, Hel_Btn_Left,
      Hel_Btn_Right, Wing_Btn_Left, Wing_Btn_Right;
  // Receiver of the touch-point effect (scene).
  engine::Ref<engine::GameObject> EF_Box;
  std::string CraftScene = "14_Craft";

  void Awake() override;
  void Start() override;

  void SelectArmor(int slot);
  void toupgrade();
  void toinven(int tab);
  void toright_skin();
  void toleft_skin();
  void toright_sd();
  void toleft_sd();
  void toright_hel();
  void toleft_hel();
  void toright_wing();
  void toleft_wing();
  void tocraft_scene();

  void CheckFIRSTINVEN();
  void SetUI();
  void SetUI_Inven();
  void SetUI_Inven_All();
  void Check_Skin_RL_Btn();
  void SetSprite(int slot, bool flag);
  void CheckUpgradeBtn();
  void Check_Upgrade_Btn_Alpha();
  void FX_Upgrade_Elect(int slot);

  // The sprite of an armour piece; "" for any other slot.
  static std::string ArmorSprite(int slot);
  // A real in its shortest round-trip form, with the culture's decimal mark.
  static std::string FloatText(float v);

  const engine::MessageTable& Messages() const override;
};
