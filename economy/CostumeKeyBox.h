#pragma once
// CostumeKeyBox: the shield, helmet and wing panels, which differ only in their family: a grid
// of costume cells, the chosen item's name, ability lines and prices, buy for gold keys,
// upgrade for silver keys up to the family's cap, equip, and the preview wearing the choice.
#include <string>
#include <vector>

#include "battle/Custume_Set_Player.h"
#include "economy/EquipmentBox.h"

class CostumeKeyBox : public EquipmentBox {
 public:
  engine::Ref<Custume_Set_Player> Player_Custume;       // the preview (scene)
  std::vector<engine::Ref<CostumeCell>> Invens_Items;  // the grid cells (scene)
  int State_Shd = 0;
  engine::Ref<engine::GameObject> BTN_EQUIP, BTN_EQUIPED, BTN_BUY, BTN_UPGRADE, BTN_CRAFT, BTN_LOCKED;
  engine::Ref<engine::UILabel> Label_Price_Buy, Label_Price_Upgrade;
  int Price_Buy = 0;
  int Price_Upgrade = 0;
  std::vector<engine::Ref<engine::UILabel>> Label_AB;  // three ability lines, [3] the special
  engine::Ref<engine::UILabel> Label_ShieldName;
  std::vector<int> dataget_;
  int data_hp = 0, data_def = 0, data_magic = 0, data_sp_index = 0, data_sp_value = 0, data_passive_value = 0;
  int buytype_ = 0;
  int NOW_ITEM_LV = 0;
  int MAX_ITEM_LV = 10;
  std::vector<int> dataget_plus_data = std::vector<int>(3);

  void Awake() override;
  void Start() override;

  void setsd(int index);
  void toequip_sd();
  void tobuy_sd();
  void toupgrade_sd();
  void OnOff_Invens();
  // The family's redraw (SetUI_Sd, SetUI_Helmet, SetUI_Wing).
  void Redraw();

 protected:
  // 0 shield, 1 helmet, 2 wing: the preview slot and the family.
  virtual int Slot() const = 0;
  virtual engine::Ref<engine::UISprite>& BuyFace() = 0;
  virtual engine::Ref<engine::UISprite>& UpgradeFace() = 0;
  virtual void Publish() = 0;

  Family Kind() const { return static_cast<Family>(Slot() + 1); }
  // The family's record arrays and worn item.
  std::vector<bool>& Have(GameData& d) const;
  std::vector<int>& Level(GameData& d) const;
  int& Worn(GameData& d) const;
  std::string FamilyName() const;
  // The handlers every member offers, with its redraw under its own name.
  static engine::MessageTable Handlers(const char* redrawName);
};
