/*
 * Runs one battle from waking to its end panel. Awake takes a snapshot of the player's numbers
 * from the save record and clears the run, then Start hands part of that snapshot to the player's
 * Status. From then on GameState steers everything: other code and the pause methods only write
 * it, and SETUI, called each frame from Update, turns it into visible panels and starts the end of
 * the run. The flag gameend, shared with Awake, keeps that end from running twice. Drops and
 * attack or hit events come in between through small methods that add to the tally or roll for
 * procs.
 */
#include "battle/GameScript.h"

#include <algorithm>
#include <string>

#include "core/DB_Dungeon_Manager.h"
#include "battle/Game_Script.h"
#include "battle/InGame_MapManager.h"
#include "battle/Status.h"
#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/FrameManager.h"
#include "core/ResourseManager.h"
#include "core/State_Main.h"
#include "engine/core/GameEvents.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

// ---------------------------------------------------------------- engine callbacks

void GameScript::Awake() {
  // Registered first, so code reached from the rest of Awake can already find this run through
  // instance.
  instance = this;
  if (State_Main* s = State_Main::instance.get()) s->State_Scene_This = STATE_SCENE::GAME_BATTLE;
  if (FrameManager* f = FrameManager::instance.get()) f->SetFrame();
  GETUSERDATA();
  GameState = game_state::kPlaying;
  ResetRun();
  FloatTime = 0.0f;
  gameend = false;
  clearCommitted = false;
  reward3xPaid = false;
  Set_UI_Auto_Once();
  Set_UI_Auto();
  SetAlphago();
  Set10x_UI();
}

void GameScript::Start() {
  Set_Start_Mode_Once();
  Start_Effect();
  GETUSERDATA_Start();
}

void GameScript::Update() {
  SETUI();
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    if (GameState == game_state::kPaused) {
      toresume();
    } else if (GameState == game_state::kPlaying) {
      topause();
    }
  }
}

void GameScript::OnDestroy() {
  // Clears the shared reference only when it points here or is already dead. If another run has
  // registered itself in the meantime, its reference survives this object's destruction.
  if (instance.get() == this || !instance) instance.reset();
}

void GameScript::OnApplicationPause(bool paused) {
  // Only a running battle is paused when the application goes to the background; a finished run
  // keeps its end state. Coming back does not resume by itself, so the pause panel stays until
  // toresume is called.
  if (paused && GameState == game_state::kPlaying) topause();
}

// ---------------------------------------------------------------- set-up

void GameScript::GETUSERDATA() { GETUSERDATA(DataManager::Instance()->gameData); }

// Copies every derived number once, so later changes to the save record do not reach the fight
// until this is called again. Status gets its share separately, in GETUSERDATA_Start, which
// therefore has to run after this.
void GameScript::GETUSERDATA(const GameData& d) {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  const DataTableManager& tables = DataBaseScript::Tables();
  HP = rules.Get_Total_Hp_End(d);
  // The run starts at full health, so the maximum is simply the total just computed.
  MAX_HP = HP;
  DAMAGE = rules.Get_Total_Damage_End(d);
  DEFENSE = rules.Get_Total_Def_End(d);
  AT_SPEED = rules.Get_Total_Default_Attack_Speed(d);
  CRI_PER = numeric::Trunc(rules.Get_Total_Cri_Per(d), "CRI_PER");
  CRI_DAM = numeric::Trunc(rules.Get_Total_Cri_Dam(d), "CRI_DAM");
  MISS_PER = rules.Get_Total_Miss_Persent_End(d);
  BLOCK_PER = rules.Get_Total_Block_Persent_End(d);
  MAGIC_CHANCE = numeric::Trunc(rules.Get_Total_Magic_Chance_Per_up(d), "MAGIC_CHANCE");
  MOVE_SPEED = rules.Get_Total_Move_Speed_End(d);
  Potion_Have = d.PotionHave;
  Potion_Ability = rules.Get_Total_Potion_Ability_Persent_End(d);
  Potion_Ability_Plus = rules.Get_Total_Potion_Ability_Plus_End(d);
  GOLD_PERUP = rules.Get_Total_Gold_Get_Per_up(d);
  EXP_PERUP = rules.Get_Total_Exp_Get_Per_up(d);

  // The first entry is the weapon used for the slash and melee indices; an empty list falls back
  // to row 0.
  const int weapon = d.WeaponHave.empty() ? 0 : d.WeaponHave[0];
  const RefWeapon& w = tables.Weapon(weapon);
  Index_Slash = w.ITEM_EF_TYPE;
  Index_Melee_Attack = w.ITEM_SP_NUM;

  for (int i = 0; i < 3; ++i) {
    int skill = i < static_cast<int>(d.SkillEquip.size()) ? d.SkillEquip[i] : 0;
    // A slot that is missing, empty or negative becomes skill 1, so the table lookups below get a
    // positive number. With two equipped skills, 4 and 0, the three slots become 4, 1 and 1.
    if (skill <= 0) skill = 1;
    Skill_Index[i] = skill;
    const RefSkill& s = tables.Skill(skill);
    Skill_Type[i] = s.SKILL_TYPE;
    Float_Skill[i] = s.SKILL_COLDTIME;
    Float_Skill_DelayTime[i] = s.SKILL_F_COLDTIME;
    // The rule gives a percentage and the fight uses a factor: 250 becomes 2.5.
    Added_Skill_Damage[i] = static_cast<float>(rules.DataGet_Skill_Value(d, skill)) * 0.01f;
  }
  Ult_Max = rules.DataGet_Ult_Coldtime();
  Ult_Charge_Speed = rules.DataGet_Ult_Charge_Speed();
  Added_Ult_Damage = rules.DataGet_Ult_Damage();
  Skill_Charge_Speed = rules.Get_Total_Skill_Charge_Float(d);
  Coldtime_Rolling = 1.0f;
  Coldtime_Jump = 1.0f;
  Coldtime_Potion = 2.0f;
  Float_Block_Time = 3.0f;

  EquipmentProc::Fill(d, tables);
}

void GameScript::GETUSERDATA_Start() {
  if (Status* s = Player_Status.get()) s->PlayerData_Setting(DAMAGE, DEFENSE, HP, MISS_PER, BLOCK_PER);
  HandTriggerSnapshot();
}

void GameScript::Set_Start_Mode_Once() {
  // Both button sets are hidden before one is shown, so an unknown mode ends with neither visible
  // and leaves the coin count as it was.
  for (auto& b : BTN_ON_MODE_0) engine::SetActive(b, false);
  for (auto& b : BTN_ON_MODE_1) engine::SetActive(b, false);
  switch (Mode()) {
    case 0:
      GETITEM_B_COIN = 0;
      for (auto& b : BTN_ON_MODE_0) engine::SetActive(b, true);
      break;
    case 1:
    case 2: {
      const DB_Dungeon_Manager* dm = DB_Dungeon_Manager::instance();
      // Without the dungeon manager the coins are the stage number plus a draw of 0 to 2, so stage
      // 5 gives 5, 6 or 7. The amount is fixed here at the start of the run, not at the clear.
      GETITEM_B_COIN = dm ? dm->Get_Drop_Boss_Coin(NowStage()) : NowStage() + engine::Random::Range(0, 3);
      for (auto& b : BTN_ON_MODE_1) engine::SetActive(b, true);
      break;
    }
    case 3:
      GETITEM_B_COIN = 0;
      for (auto& b : BTN_ON_MODE_1) engine::SetActive(b, true);
      break;
    default:
      break;
  }
}

void GameScript::Start_Effect() {
  ResourseManager* res = ResourseManager::instance.get();
  engine::GameObject* player = Player_Ob.get();
  if (!res || !player || res->FX_START.empty()) return;
  if (engine::GameObject* fx = engine::Instantiate(res->FX_START)) {
    fx->transform().SetPosition(player->transform().position());
    fx->transform().SetRotation(player->transform().rotation());
  }
}

int GameScript::Mode() const {
  if (InGame_MapManager* m = InGame_MapManager::instance.get()) return m->Mode;
  return engine::PlayerPrefs::GetInt(InGame_MapManager::kPrefMode, 0);
}
int GameScript::NowStage() const {
  if (InGame_MapManager* m = InGame_MapManager::instance.get()) return m->NowStage;
  return engine::PlayerPrefs::GetInt(InGame_MapManager::kPrefStage, 0);
}
int GameScript::Difficult() const {
  if (InGame_MapManager* m = InGame_MapManager::instance.get()) return m->Difficult_Int;
  return engine::PlayerPrefs::GetInt(InGame_MapManager::kPrefDifficult, 0);
}

// ---------------------------------------------------------------- offered to other parts

void GameScript::GetGold_Drop(int n) { GetGold += n; }
void GameScript::GetExp_Drop(int n) { GetExp += n; }

void GameScript::GetMaterial(int index, int n) {
  // A material the tally refuses gets no popup either, so the player is not shown a gain that was
  // not counted.
  if (!AddMaterial(index, n)) return;
  if (EffectManager* fx = EffectManager::instance.get()) fx->Make_Popup_Ingame_Get_Material(index, n);
}

void GameScript::DEATH() {
  // Once the clear has been committed the run is over; a late death changes nothing.
  if (GameState == game_state::kClear) {
    engine::Debug::Log("GameScript: player death after the clear, ignored");
    return;
  }
  // Only the state changes here; the next SETUI starts the defeat sequence. States other than
  // kClear, the clear banner included, give way to the defeat.
  GameState = game_state::kOver;
}

void GameScript::toclear() { StartCoroutine(kWaittoclear, Waittoclear()); }
void GameScript::toover() { StartCoroutine(kWaittoover, Waittoover()); }

void GameScript::AttackedPlayer() {
  const int nums[3] = {ap1_num, ap2_num, ap3_num};
  const int pers[3] = {ap1_per, ap2_per, ap3_per};
  for (int i = 0; i < 3; ++i) {
    // Each of the three slots gets its own draw, so several procs can fire on one attack. With a
    // chance of 30, draws 0 to 30 fire and 31 to 99 do not.
    const int r = engine::Random::Range(0, 100);
    if (AttackFires(nums[i], pers[i], r)) FireAttackProc(nums[i]);
  }
  if (Game_Script* hud = Game_Script::instance.get()) hud->to_Check_Auto_Skill();
}

void GameScript::hittedPlayer() {
  const int r = engine::Random::Range(0, 100);
  if (HittedFires(hp1_num, hp1_per, r)) FireHittedProc(hp1_num);
}

float GameScript::Get_Player_Critical_Persent() const {
  float buff = 0.0f;
  if (Status* s = Player_Status.get()) buff = s->Condition_Buff_Cri_Per_up;
  // The buff is read from Status at each call and never added into CRI_PER, so nothing has to be
  // undone when it changes. A snapshot of 20 with a buff of 15 gives 35.
  return static_cast<float>(CRI_PER) + buff;
}

float GameScript::Get_Player_Critical_Damage() const { return static_cast<float>(CRI_DAM); }

// ---------------------------------------------------------------- state machine

void GameScript::SETUI() {
  switch (GameState) {
    case game_state::kPlaying:
      engine::SetActive(UI_GAME, true);
      engine::SetActive(UI_PAUSE, false);
      engine::SetActive(UI_CLEAR, false);
      engine::SetActive(UI_OVER, false);
      // Formatted only when it changes: this runs every frame.
      if (engine::UILabel* l = Label_GetGold.get(); l && GetGold != shownGold_) {
        l->SetText(std::to_string(GetGold));
        shownGold_ = GetGold;
      }
      // The run's clock advances only in this state, so pauses, the banner and the end panels do
      // not count toward it.
      FloatTime += engine::Time::deltaTime;
      break;
    case game_state::kPaused:
      engine::SetActive(UI_GAME, false);
      engine::SetActive(UI_PAUSE, true);
      engine::SetActive(UI_CLEAR, false);
      engine::SetActive(UI_OVER, false);
      break;
    // Hides all four panels, leaving the screen free for the banner object that Waittoclear shows.
    case game_state::kClearBanner:
      engine::SetActive(UI_GAME, false);
      engine::SetActive(UI_PAUSE, false);
      engine::SetActive(UI_CLEAR, false);
      engine::SetActive(UI_OVER, false);
      break;
    case game_state::kOver:
      engine::SetActive(UI_GAME, false);
      engine::SetActive(UI_PAUSE, false);
      engine::SetActive(UI_CLEAR, false);
      // UI_OVER is left alone in this state because WaitOverUI shows it after its wait; hiding it
      // here each frame would undo that.
      if (!gameend) {
        if (engine::GameEvents::Listened()) engine::GameEvents::Emit("defeat stage " + std::to_string(NowStage()));
        StartCoroutine(kWaitOverUI, WaitOverUI());
        StopBattleMusic();
        gameend = true;
      }
      break;
    case game_state::kClear:
      engine::SetActive(UI_GAME, false);
      engine::SetActive(UI_PAUSE, false);
      engine::SetActive(UI_CLEAR, true);
      engine::SetActive(UI_OVER, false);
      // SETUI comes back here every frame while the clear panel is up. The flag lets the item
      // check and the commit in SetClear happen once; without it they would be repeated each
      // frame.
      if (!gameend) {
        if (engine::GameEvents::Listened()) engine::GameEvents::Emit("clear stage " + std::to_string(NowStage()));
        StopBattleMusic();
        CheckItemGet();
        SetClear();
        gameend = true;
      }
      break;
    default:
      break;
  }
}

engine::Routine GameScript::Waittoclear() {
  engine::SetActive(UI_CLEAR_1, true);
  co_await engine::WaitForSeconds(3.0f);
  engine::SetActive(UI_CLEAR_1, false);
}

engine::Routine GameScript::Waittoover() {
  engine::SetActive(UI_OVER_1, true);
  co_await engine::WaitForSeconds(3.0f);
  engine::SetActive(UI_OVER_1, false);
}

engine::Routine GameScript::WaitOverUI() {
  engine::SetActive(UI_OVER, false);
  // Starts the defeat banner, which runs beside this routine for the same 3 seconds, so the panel
  // appears about when the banner goes.
  toover();
  co_await engine::WaitForSeconds(3.0f);
  engine::SetActive(UI_OVER, true);
}

// ---------------------------------------------------------------- pause

void GameScript::topause() {
  // Sets the state without looking at the old one, which is why Update and OnApplicationPause test
  // for kPlaying first. Time scale and state are changed together here and in toresume; changing
  // one alone would leave a frozen battle without its panel or a moving one behind it.
  GameState = game_state::kPaused;
  engine::Time::timeScale = 0.0f;
  Click();
}

void GameScript::toresume() {
  engine::Time::timeScale = 1.0f;
  GameState = game_state::kPlaying;
  Click();
}

void GameScript::Click() {
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
}

void GameScript::Toast(int textId, int kind) {
  EffectManager* fx = EffectManager::instance.get();
  if (!fx) return;
  const DataTableManager* tables = DataTableManager::Instance();
  // Without the language table the message is still sent, with empty text; without the effect
  // manager nothing is shown.
  fx->SystemMessage(tables ? tables->GetLanguageData(textId) : std::string(), kind);
}
