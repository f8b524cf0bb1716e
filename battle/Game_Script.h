#pragma once
// Game_Script: the battle's action bar and status bars: cooldown charges of roll, jump,
// potion, the three skills, the ultimate and the block counter; the actions themselves; the
// level locks of the skill buttons; the player's and the last-hit enemy's HP bars; the
// experience bars of the HUD and the result screen.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class GameScript;
class Status;

class Game_Script : public engine::Component {
 public:
  static inline engine::Ref<Game_Script> instance;

  // Routine names (started by name, one per running skill, ultimate or block counter).
  static constexpr std::string_view kRoutineSkill = "WaitSkill_Use";
  static constexpr std::string_view kRoutineUlt = "WaitSkill_Ult";
  static constexpr std::string_view kRoutineBlock = "WaitBlock_Use";
  // Sent to the enemy bar's show animation (a UI_MOVE of the lobby layer answers it).
  static constexpr std::string_view kMsgStarAnimation = "StarAnimation";
  // Preferences read here.
  static constexpr std::string_view kPrefAutoSkill = "AUTOSKILL";
  static constexpr std::string_view kPrefAutoPotion = "AUTOPOTION";
  static constexpr std::string_view kPrefPotionFloat = "potion_float";

  engine::Ref<GameScript> GameScript_Main;

  float Float_Rolling_stream = 0.0f;
  float Float_Jump_stream = 0.0f;
  float Float_Potion_stream = 0.0f;
  std::array<float, 3> Float_Skill_Stream{};
  float Float_Ult_stream = 0.0f;
  float Float_Block_Stream = 0.0f;
  std::array<bool, 4> Bool_On_Skill_Unlcok{};
  bool ult_unlocked = false;
  float Float_Hp = 0.0f;
  engine::Ref<engine::GameObject> Enemy_Ins_In;
  engine::Ref<Status> Status_Enemy_Ins_In;
  int Max_Enemy_Hp_Ins = 0;
  float Float_Enemy_Hp = 0.0f;
  float Enemy_Bar_View_Time = 5.0f;
  float Stream_Enemy_Bar_View_Time = 0.0f;
  // How long a dead enemy's emptied bar stays before it goes.
  static constexpr float kDeadEnemyBarTime = 0.6f;
  int Randnumb_AutoSkill = 0;

  // Player levels that open skill slots 0..2 and the ultimate (the unlock levels of the
  // progression rules; the scene sets them, defaults as the lobby's level manager has them).
  std::array<int, 4> Unlock_Lv_Btn{0, 1, 2, 4};

  // Widgets placed by the scene.
  engine::Ref<engine::UIProgressBar> BAR_HP;
  engine::Ref<engine::UILabel> Label_Player_Hp;
  engine::Ref<engine::UISprite> BAR_ROLL, BAR_JUMP, BAR_POTION;
  std::array<engine::Ref<engine::UILabel>, 6> Label_Coldtime{};
  engine::Ref<engine::UILabel> Label_Coldtime_Jump;
  engine::Ref<engine::UIProgressBar> BAR_ULT;
  engine::Ref<engine::UISprite> BAR_ULT_CIRCLE;
  engine::Ref<engine::UILabel> Label_Ult;
  std::array<engine::Ref<engine::UISprite>, 3> Sprite_Bar_Skill{};
  std::array<engine::Ref<engine::UISprite>, 3> Sprite_Bar_Slider_Skill{};
  engine::Ref<engine::UILabel> Label_PotionNum;
  engine::Ref<engine::GameObject> SK_BTN_1, SK_BTN_2, SK_BTN_3, SK_BTN_ULT;
  engine::Ref<engine::GameObject> SK_BTN_LOCK_1, SK_BTN_LOCK_2, SK_BTN_LOCK_3, SK_BTN_LOCK_ULT;
  engine::Ref<engine::UILabel> Label_SK_LOCK_LV_1, Label_SK_LOCK_LV_2, Label_SK_LOCK_LV_3,
      Label_SK_LOCK_LV_ULT;
  engine::Ref<engine::GameObject> BTN_LOCK_AUTOSKILL;
  engine::Ref<engine::UIButton> Colldier_Lock_AUTOSKILL;
  engine::Ref<engine::GameObject> Active_Ob_Enemy_Hp;
  engine::Ref<engine::UIProgressBar> Bar_Enemy_Hp;
  engine::Ref<engine::UILabel> Label_Enemy_Hp, Label_Enemy_Name;
  engine::Ref<engine::GameObject> UI_MOVE_Active_Enemy_Hp;
  engine::Ref<engine::UIProgressBar> BAR_EXP_PLAYER, BAR_EXP_PLAYER_Result, BAR_EXP_PLAYER_Result_End;
  engine::Ref<engine::UILabel> Label_Lv_Result, Label_Exp_Result;
  engine::Ref<engine::GameObject> BTN_LVUP_GOLOBBY;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  const engine::MessageTable& Messages() const override;

  // Buttons.
  void tojump();
  void Roll();
  void toUse_Skill(int slot);
  void toult();
  void Potion();
  // The player's successful block.
  void toUse_Block_Attack();
  // Each attack step of the player (through the run).
  void to_Check_Auto_Skill();
  // An enemy taking damage becomes the enemy bar's target.
  void Get_Hitted_Enemy_Object(engine::GameObject* enemy);
  void HealSkill(float percent);
  // The result screen's level and experience bar, after the clear commit.
  void Result_Player_UI();

  // Per-frame steps, in the order Update runs them.
  void StreamSkillColdtime();
  void SetUI_Stream_Hp();
  void SETUI_BAR_ENEMY_HP();
  void SETUI();
  void Start_Player_UI();
  void Check_Skill_Unlock_Btn();

  // A fill of charge over length; a zero (or negative) length reads as full.
  static float Fill(float charge, float length);

 private:
  engine::Routine WaitSkill_Use(int slot);
  engine::Routine WaitSkill_Ult();
  engine::Routine WaitBlock_Use();
  // The player rig of the run when it exists.
  engine::GameObject* PlayerOb() const;
};
