#pragma once
// GameScript: the controller of one battle run. Holds the player's fighting numbers for the
// fighters and the action bar, runs the run's state machine and the four top panels, keeps
// the tally of the run's gains and commits it to the save record when the stage is cleared.
// Also the result, defeat and pause panels' buttons and the equipment procs.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleTally.h"
#include "battle/EquipmentProc.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class UILabel;
class UISprite;
class UISlider;
class UIWidget;
}  // namespace engine
class Status;
class AttackTrigger;
class GameData;

// Values of GameScript::GameState.
namespace game_state {
inline constexpr int kPlaying = 0;
inline constexpr int kPaused = 1;
inline constexpr int kClearBanner = 5;
inline constexpr int kOver = 9;
inline constexpr int kClear = 10;
}  // namespace game_state

class GameScript : public engine::Component, public BattleTally, public EquipmentProc {
 public:
  static inline engine::Ref<GameScript> instance;
  // Auto-play steering (world x and z), written by the auto-play and read by the mover.
  static inline float X_MOVE = 0.0f;
  static inline float Y_MOVE = 0.0f;

  // Routine names (started and stopped by name).
  static constexpr std::string_view kWaittoclear = "Waittoclear";
  static constexpr std::string_view kWaittoover = "Waittoover";
  static constexpr std::string_view kWaitOverUI = "WaitOverUI";
  // Preferences.
  static constexpr std::string_view kPlay10x = "play10x";
  // Sent to this object when the ad-free pack pays the tripled reward at once; the reward
  // button's component beside the run answers it.
  static constexpr std::string_view kViewEndReward3xMessage = "view_end_reward3x";
  static constexpr std::string_view kAutoPlay = "AUTOPLAY";
  static constexpr std::string_view kAutoSkill = "AUTOSKILL";
  static constexpr std::string_view kAutoPotion = "AUTOPOTION";
  static constexpr std::string_view kPotionFloat = "potion_float";
  static constexpr std::string_view kDamText = "DAMTEXT";
  static constexpr std::string_view kCamView = "CAM_VIEW";
  static constexpr int kTextInvenFull = 173;
  static constexpr int kTextNotEnough = 172;  // also the toast of a dungeon run without a ticket

  // ---- player snapshot (GETUSERDATA) ----
  int HP = 100, MAX_HP = 100;
  int DAMAGE = 10;
  int DEFENSE = 0;
  float AT_SPEED = 1.0f;
  int CRI_PER = 0, CRI_DAM = 0;
  float MISS_PER = 0.0f, BLOCK_PER = 0.0f;
  int MAGIC_CHANCE = 0;
  float MOVE_SPEED = 1.0f;
  int Potion_Have = 0;
  int Potion_Ability = 50, Potion_Ability_Plus = 0;
  int Index_Slash = 0;
  int Index_Melee_Attack = 0;
  std::array<int, 3> Skill_Index{1, 1, 1};
  std::array<int, 3> Skill_Type{};
  std::array<float, 3> Float_Skill{};
  std::array<float, 3> Float_Skill_DelayTime{};
  std::array<float, 3> Added_Skill_Damage{};
  int Ult_Max = 60;
  float Ult_Charge_Speed = 1.0f;
  float Added_Ult_Damage = 20.0f;
  float Skill_Charge_Speed = 1.0f;
  float Coldtime_Rolling = 1.0f, Coldtime_Jump = 1.0f, Coldtime_Potion = 1.0f;
  float Float_Block_Time = 3.0f;

  // ---- run state ----
  int GameState = game_state::kPlaying;
  bool gameend = false;
  float FloatTime = 0.0f;
  bool ALPHAGOMODE = false;
  bool ALPHAGO_ATTACKING = false;
  // Clear bonus percentages; nothing sets them, so no clear pays a bonus.
  float GOLD_PERUP = 0.0f, EXP_PERUP = 0.0f;
  // Whether SetClear has written the tally (the tripled reward waits for it), and whether
  // the tripled reward has been paid (once per run).
  bool clearCommitted = false;
  bool reward3xPaid = false;
  // The tally as the clear committed it: the tripled reward multiplies this, so loot picked
  // up after the commit never reaches the save.
  BattleTally committedTally;

  // ---- result working arrays ----
  int getitem_type_all = 0;
  std::array<int, 10> getitem_i_get{};
  std::array<int, 10> getitem_i_number{};

  // ---- scene links ----
  engine::Ref<engine::GameObject> Player_Ob;
  engine::Ref<Status> Player_Status;
  engine::Ref<AttackTrigger> Player_AttackTrigger;
  engine::Ref<engine::GameObject> UI_GAME, UI_PAUSE, UI_CLEAR, UI_OVER, UI_CLEAR_1, UI_OVER_1;
  engine::Ref<engine::UILabel> Label_GetGold;
  engine::Ref<engine::UILabel> Label_C_EXP, Label_C_GOLD, Label_C_TIME, Label_C_B_COIN,
      Label_Book_Normal, Label_Book_Rare;
  engine::Ref<engine::GameObject> Ob_Bonus;
  engine::Ref<engine::UILabel> Label_C_B_EXP, Label_C_B_GOLD;
  engine::Ref<engine::GameObject> Ob_Event;
  engine::Ref<engine::UILabel> Label_C_E_EXP, Label_C_E_GOLD;
  std::array<engine::Ref<engine::GameObject>, 4> UI_OB_GET_ITEMS_UP{};
  engine::Ref<engine::UILabel> Label_Get_Wp;
  engine::Ref<engine::UISprite> Sprite_Get_Wp;
  engine::Ref<engine::GameObject> Star_Ob_Get_Wp;
  std::array<engine::Ref<engine::UISprite>, 3> Flame_Get_Wp{};
  engine::Ref<engine::UISprite> Flame_Get_Wp_Glow;
  std::array<engine::Ref<engine::GameObject>, 10> OB_C_GETITEM{};
  std::array<engine::Ref<engine::UISprite>, 10> Sprite_C_GETITEM{}, Sprite_C_GETITEM_Frame_Bg{},
      Sprite_C_GETITEM_Frame_Round{};
  std::array<engine::Ref<engine::UILabel>, 10> Label_C_GETITEM{}, Label_no_GETITEM{};
  engine::Ref<engine::GameObject> GetItemPos;
  std::vector<engine::Ref<engine::GameObject>> BTN_ON_MODE_0, BTN_ON_MODE_1;
  engine::Ref<engine::GameObject> NextBtn;
  engine::Ref<engine::UISprite> Sprite_Auto, Sprite_Auto_Skill, Sprite_OnOff_AutoPotion;
  engine::Ref<engine::UISlider> Bar_Potion_Auto;
  engine::Ref<engine::UILabel> Label_Persent_AutoPotion;
  engine::Ref<engine::UISprite> Sprite_OnOff_DT;
  engine::Ref<engine::UILabel> Label_Cam_Numb;
  engine::Ref<engine::GameObject> On_Repeat_Battle;
  engine::Ref<engine::UILabel> Label_10x;

  // ---- engine callbacks ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // ---- set-up ----
  void GETUSERDATA();
  void GETUSERDATA(const GameData& d);
  void GETUSERDATA_Start();
  void Set_Start_Mode_Once();
  void Start_Effect();

  // ---- offered to other parts ----
  void GetGold_Drop(int n);
  void GetExp_Drop(int n);
  void GetMaterial(int index, int n);
  void DEATH();
  void toclear();
  void toover();
  void AttackedPlayer();
  void hittedPlayer();
  float Get_Player_Critical_Persent() const;
  float Get_Player_Critical_Damage() const;
  void GET2XREWARD();

  // ---- state machine and end flows ----
  void SETUI();
  void CheckItemGet();
  void SetClear();
  // The game event lines of the commit and of the result panel's buttons.
  std::string CommitLine(const ClearCommit& c) const;
  std::string ResultButtonsLine() const;
  void GET2X_UI();

  // ---- buttons ----
  void topause();
  void toresume();
  void torestart();
  void tonext();
  void torestart_10x();
  void tostart_auto_10x();
  void toweapon();
  void topotion();
  void tolobby();
  void toexit();
  void torank();
  void Button_Autoplay();
  void Btn_AutoSkill();
  void Button_Autopotion();
  void Set_AutoPotion_Float();
  void Button_DamageText();
  void Button_CamChange();
  void SetAlphago();
  void Set_UI_Auto_Once();
  void Set_UI_Auto();
  void Set10x_UI();

  // The stage's battle mode, stage number and difficulty (from the wave director, or the
  // hand-off preferences when there is none).
  int Mode() const;
  int NowStage() const;
  int Difficult() const;
  // Whether the mode has a stage after stage: below the mode's cap and with a table row.
  static bool HasNextStage(int mode, int stage);
  // A stage of 1..the mode's last stage that has its table row; no other stage is played.
  static bool StageExists(int mode, int stage);

  const engine::MessageTable& Messages() const override;

 private:
  engine::Routine Waittoclear();
  engine::Routine Waittoover();
  engine::Routine WaitOverUI();
  // Bag room and, in a dungeon mode, a ticket; shows the refusal toast when not.
  bool CanStartAgain(int mode);
  void LeaveTo(std::string_view scene);
  void Toast(int textId, int kind);
  void Click();
  // Calls into the player rig's attack component and the battle music.
  void HandTriggerSnapshot();
  void FireAttackProc(int number);
  void FireHittedProc(int number);
  void StopBattleMusic();
  void ApplyCamView();

  int shownGold_ = -1;  // what Label_GetGold shows
};
