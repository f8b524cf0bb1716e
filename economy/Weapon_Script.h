#pragma once
// Weapon_Script: the weapon bag screen "5_Weapon": pick a weapon, equip, lock, upgrade (plain
// and great), advance, sell or break it, and the craft tab of stones, chests and keys.
#include <array>
#include <string_view>
#include <vector>

#include "core/ICellScreens.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace engine {
class Animator;
}
class BTN_Weapon;
class GameData;
class SetGradeStar;
struct RefWeapon;

class Weapon_Script : public engine::Component, public ICellScreens {
 public:
  static inline engine::Ref<Weapon_Script> instance;

  // Screen states.
  static constexpr int kBrowse = 0, kSellPanel = 1, kAdvancePanel = 2, kBusy = 3, kCraft = 4, kBreakWait = 5;
  static constexpr int kBagSlots = 100;
  static constexpr std::string_view kBreakRareKey = "BREAK_RARE";
  static constexpr std::string_view kRedWeaponKey = "REDON_WP";
  static constexpr std::string_view kViewParameter = "View";
  static constexpr int kTextNoKeys = 158;

  // Screen state.
  int SelectedW_I_Num_ = 0;
  int WeaponState = 0;
  int State_Material = 0;
  int Break_Fast_Rare = 2;
  int Price_Sell = 0;
  int Need_Material_Index = 71;
  int Need_Material_Numb = 1;
  int Now_Material_Numb = 0;
  int needmat1_num = 0, needmat2_num = 0;
  int nowmat1_have = 0, nowmat2_have = 0;
  int Now_Weapon_Numb = 0;
  int Default_DAMAGE_ = 0, Plus_DAMAGE_ = 0;

  // Scene parts.
  std::vector<engine::Ref<BTN_Weapon>> Invens_Wp;
  engine::Ref<engine::UILabel> Label_B_Num, Label_Plus, Label_ItemName, Label_MaxLv, Label_Dps, Label_Damage,
      Label_AttackSpeed, Label_Speacial, Label_PriceUpgrade, Label_PriceSell, Label_AD_MAT1, Label_AD_MAT2;
  engine::Ref<SetGradeStar> Star_Grade;
  engine::Ref<engine::GameObject> ObejctWeapon;
  engine::Ref<engine::GameObject> BTN_EQUIP, BTN_EQUIPED, BTN_UPGRADE, BTN_SELL, BTN_ADVANCE, BTN_LOCK, BTN_LOCKED;
  engine::Ref<engine::UISprite> Sprite_Btn_Upgrade, Sprite_Material_Price_Upgrade;
  engine::Ref<engine::GameObject> UI_ButtonSet, UI_NORMAL, UI_SELL, UI_LEFT, UI_ADVANCE, UI_MATERIAL, UI_ALL_UI;
  // The bag cells' panel: shown while browsing and under the sell and advance panels.
  engine::Ref<engine::GameObject> UI_BAG;
  // Shown in place of the actions while the chosen slot is empty.
  engine::Ref<engine::GameObject> Ob_Empty;
  engine::Ref<engine::GameObject> Ob_AD_STAR1, Ob_AD_STAR2;
  engine::Ref<engine::UISprite> Sprite_AD_Weapon;
  engine::Ref<engine::Animator> W_Cam_Animator;
  std::vector<engine::Ref<engine::GameObject>> Btn_Check_BF;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Check_BF;
  std::vector<engine::Ref<engine::GameObject>> INVEN_MATERIAL;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Tap_Material;
  engine::Ref<engine::GameObject> Invens_Craft, Invens_Etc_Craft, Invens_Craft_Chest;
  // Receiver of the touch-point effect (UIEF_W_Script in the scene).
  engine::Ref<engine::GameObject> UIEF_W;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- handlers ----
  void SelectWeapon_btn(int slot);
  void toequip();
  void tolock();
  void tounlock();
  void toupgrade_first();
  void toadvance();
  void toadvanceend();
  void tosell();
  void tosell_end();
  void tobreak();
  void tox();
  void to_on_break_fast(int n);
  void tomaterial();
  void totap_material(int page);
  void totap_mat(int page);
  void Break_Start_UI();
  void Break_End_UI();
  void WaitBreakWeapon();

  // ---- crafting (the craft rows call these) ----
  // Each returns whether it crafted; the rows play their effect only then.
  bool tocraft_material(int target);
  bool tocraft_material_11x(int target);
  bool tocraft_etc_material(int kind);
  bool tocraft_etc_material_11x(int kind);
  void OnOff_Invens_Craft();

  // ---- redraws ----
  void SetBagUI();
  void SelectWeapon(int slot);
  void SelectWeaponData();
  void CheckBTNSELECTEQUIPUPGRADE();
  void SetPrice();
  void SetAdvanceUI();
  void SETUI();
  void SetUI_Break_Fast();

  // ICellScreens: the bag cells' selection mark.
  int SelectedW_I_Num() const override { return SelectedW_I_Num_; }

  const engine::MessageTable& Messages() const override;

 private:
  // The great upgrade or advance under way, captured when it starts.
  struct Sequence {
    int slot = 0;
    int weapon = 0;
    int stone = 0;
    int count = 0;
    int plus = 0;
  };

  void Upgrade_One();
  // Pays the captured stones and adds the levels; false (and nothing changed) when the slot
  // no longer holds that weapon or the stones are gone.
  bool toupgrade(const Sequence& s);
  engine::Routine Cor_Upgrade_Great(Sequence s);
  engine::Routine Cor_Advance(Sequence s);
  engine::Routine WaitBreakWeaponRoutine();

  // The bag's touch-point effect.
  void TouchEffect();
  void SetView(bool on);
  // Shows or hides the weapon picture; shown again, it is told the chosen weapon.
  void ShowModel(bool on);
  // Removes the slot from the bag (later slots move up); the record's arrays are replaced.
  void RemoveSlot(GameData& d, int slot);
  bool CraftMaterial(int target, int times);
  bool CraftKey(int kind, int times);
  // Whether a slot holds a weapon that may be sold or broken.
  bool CanLetGo(const GameData& d, int slot) const;
  bool Busy() const { return WeaponState == kBusy || WeaponState == kBreakWait; }
  // Refusal for a handler that cannot act now (busy screen, empty slot): sound 2.
  void Refuse(std::string_view why) const;
  void Save() const;
  static int WeaponAt(const GameData& d, int slot);
  // A stored weapon id the table holds, else (logged) 0.
  static int KnownWeapon(int weapon);
  // The table row of a weapon id; an id the table lacks is logged and read as the empty hand.
  static const RefWeapon& Row(int weapon);

  engine::Service<ICellScreens>::Installation installed_;
};
