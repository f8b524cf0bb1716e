#pragma once
// Skin_ScirptBox: the skin panel: its cells, the chosen skin's move speed and passive damage,
// buy for gems, equip, and the preview wearing the choice.
#include <vector>

#include "battle/Skin_Set_Player.h"
#include "economy/EquipmentBox.h"

class Skin_ScirptBox : public EquipmentBox {
 public:
  static inline engine::Ref<Skin_ScirptBox> instance;

  int State_Skin = 0;
  engine::Ref<Skin_Set_Player> Player_Skin;            // the preview (scene)
  std::vector<engine::Ref<CostumeCell>> Invens_Skins;  // the grid cells (scene)
  engine::Ref<engine::GameObject> BTN_EQUIP, BTN_EQUIPED, BTN_BUY, BTN_CRAFT, BTN_LOCKED;
  engine::Ref<engine::UISprite> Sprite_Btn_Buy;
  engine::Ref<engine::UILabel> Label_Price, Label_SkinName, Label_Data_Passive;
  std::vector<engine::Ref<engine::UILabel>> Label_AB;  // move speed, special
  int buytype_ = 0;
  int Price_Skin = 0;
  std::vector<int> dataget_skin;
  int ms_up = 0, sp_index = 0, sp_val = 0, p_damup = 0;

  void Awake() override;
  void Start() override;

  void setskin(int index);
  void toequip_skin();
  void tobuy_skin();
  void SetUI_Skin();
  void OnOff_Invens();
  void Set_AB_Label_Data(int) {}

  const engine::MessageTable& Messages() const override;
};
