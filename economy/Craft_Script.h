#pragma once
// Craft_Script: the craft screen: recipe tabs per costume family, the chosen recipe's three
// materials with what the player holds, and crafting, which takes the materials and makes
// the item owned.
#include <map>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/ICellScreens.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

struct RefCraft;

class Craft_Script : public engine::Component {
 public:
  static inline engine::Ref<Craft_Script> instance;
  static constexpr int kFamilies = 4;  // tabs 0 skin, 1 shield, 2 helmet, 3 wing
  static constexpr int kTextCrafted = 199;

  std::vector<engine::Ref<engine::GameObject>> UI_INVEN;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Tap;
  int Inven_State = 0;
  int Inven_State_Selected = 0;
  int Inven_Num = 1;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Material;  // 3
  std::vector<engine::Ref<engine::UILabel>> Label_Material_Numb, Label_Material_No;
  engine::Ref<engine::UISprite> Sprite_Item;
  engine::Ref<engine::UILabel> Label_Name;
  engine::Ref<engine::GameObject> BTN_CRAFT, BTN_LOCK, BTN_HAVE;
  engine::Ref<engine::UISprite> Sprite_CraftSp;
  int need_m1_ = 0, need_m2_ = 0, need_m3_ = 0;
  int need_m1_numb = 0, need_m2_numb = 0, need_m3_numb = 0;
  int Inven_Number = 0;
  engine::Ref<engine::GameObject> btn_right, btn_left;
  engine::Ref<engine::UILabel> Label_rl;
  std::vector<engine::Ref<engine::GameObject>> INVEN_SKIN, INVEN_SHIELD, INVEN_HELMET, INVEN_WING;

  void Awake() override;
  void Start() override;

  void toinven(int tab);
  void toselect(int slot);
  void toright();
  void toleft();
  void tocraft();

  void SetUI();
  void CheckRLBTN();
  void CheckCraft();
  void CheckCraft_Btn();

  // The recipe row of a tab and slot, or nullptr when the table has none.
  static const RefCraft* Recipe(int tab, int slot);
  // What a recipe takes, summed per material id; empty with ok false when an id is no material.
  struct Need {
    bool ok = true;
    std::map<int, long long> byMaterial;
  };
  static Need NeedOf(const RefCraft& r);
  // Whether the record holds every summed need.
  static bool Enough(const GameData& d, const Need& need);
  // The owned flags of a tab's family and the index of the recipe's item in them; false when
  // the recipe names no item of its family's table.
  static bool MadeItem(int tab, const RefCraft& r, int& index);

  const engine::MessageTable& Messages() const override;

 private:
  engine::Service<ICellScreens>::Installation screens_;
};
