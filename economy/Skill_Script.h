#pragma once
// Skill_Script: the skill screen: three equip slots, the skill list, and buying a skill with
// rare books, levelling it with normal books and putting it into the open slot.
#include <string>
#include <vector>

#include "core/ICellScreens.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class GameData;

class Skill_Script : public engine::Component {
 public:
  static inline engine::Ref<Skill_Script> instance;

  // Language texts of the panel.
  static constexpr int kTextHeal = 722, kTextDamage = 15, kTextCooldown = 716, kTextSeconds = 153;
  static constexpr int kTextBought = 171, kTextLevelled = 156;

  int Skill_State = 0;
  int Skill_Num = 0;
  int Price_Buy = 0;
  int Price_Upgrade = 0;
  int Skill_Type = 0;
  std::string Skill_Back_String;

  engine::Ref<engine::UISprite> Sprite_SkillIcon;
  std::vector<engine::Ref<engine::UISprite>> Sprite_SkillIcon_Btn;  // one per equip slot
  std::vector<engine::Ref<engine::UISprite>> Sprite_SideBtn;        // the slot tabs
  engine::Ref<engine::GameObject> OB_BTN_SKILL_INVEN;
  engine::Ref<engine::UILabel> Label_Lv, Label_ItemName, Label_ItemInfor, Label_ItemCooldown, Label_Price_Buy,
      Label_Price_Upgrade;
  engine::Ref<engine::GameObject> Btn_BUY, Btn_EQUIP, Btn_EQUIPED, Btn_LOCKED, Btn_UPGRADE;
  engine::Ref<engine::UISprite> Sprite_Btn_Buy, Sprite_Btn_Upgrade;

  void Awake() override;
  void OnDestroy() override;

  void Btn_Side(int slot);
  void selectskill(int skill);
  void tobuy();
  void toequip();
  void toupgrade();
  void FirstSkillHave();
  void SetUI();

  // The skill an equip slot holds, checked: a number without a skill row or outside the
  // record's skill arrays reads as that slot's first-game skill (or the first row), logged.
  static int EquippedSkill(const GameData& d, int slot);
  // Whether n names a skill row that the record's skill arrays can hold.
  static bool ValidSkill(const GameData& d, int n);
  // The skill icon's sprite name (skill icons have their own family, apart from weapons).
  static std::string IconName(int skill);

  const engine::MessageTable& Messages() const override;

 private:
  // What the skill cells read of this screen.
  class Cells final : public ICellScreens {
   public:
    explicit Cells(const Skill_Script& s) : s_(s) {}
    int Skill_Num() const override { return s_.Skill_Num; }
    int Skill_State() const override { return s_.Skill_State; }

   private:
    const Skill_Script& s_;
  };
  Cells cells_{*this};
  engine::Service<ICellScreens>::Installation cellsInstalled_;
};
