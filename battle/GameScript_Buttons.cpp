// GameScript: the leave buttons, the repeat series and the pause panel's toggles.
#include <string>

#include "core/DB_Dungeon_Manager.h"
#include "battle/GameScript.h"
#include "battle/InGame_MapManager.h"
#include "core/BGM_MANAGER.h"
#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/IAds.h"
#include "core/IGameServices.h"
#include "core/SceneNames.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"

using engine::PlayerPrefs;

namespace {

const engine::Color kGreen{0.2f, 0.85f, 0.2f, 1.0f};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Turns a stored switch over and returns the new value. A missing key counts as 0 and becomes 1,
// while any value other than 0 becomes 0.
int Flip(std::string_view key) {
  const int v = PlayerPrefs::GetInt(key, 0) == 0 ? 1 : 0;
  PlayerPrefs::SetInt(key, v);
  return v;
}

void MusicOff() {
  // The preference is written before the manager is called, and it is written even when there is
  // no manager.
  PlayerPrefs::SetInt("bgm", 0);
  if (BGM_MANAGER* m = BGM_MANAGER::instance.get()) m->SetBgm();
}

}  // namespace

// Decides whether the current stage may be played again, testing the stage, then bag room, then
// the ticket, and stopping at the first refusal so that at most one toast appears. It only asks
// about the ticket and takes none itself. A missing stage is logged without a toast.
bool GameScript::CanStartAgain(int mode) {
  bool ok = true;
  if (!StageExists(mode, NowStage())) {
    engine::Debug::LogError("GameScript: stage " + std::to_string(NowStage()) + " of mode " + std::to_string(mode) +
                            " does not exist, not started again");
    ok = false;
  } else if (!DataBaseScript::InstanceOrDefault().Check_Inven_Possible(DataManager::Instance()->gameData)) {
    Toast(kTextInvenFull, 2);
    ok = false;
  } else if (mode >= 1 && mode <= 3) {
    // Only modes 1 to 3 need a ticket. A missing ticket manager counts as having none, so the run
    // is refused.
    const DB_Dungeon_Manager* tickets = DB_Dungeon_Manager::instance();
    if (!tickets || !tickets->Can_Go_Dungeon(DataManager::Instance()->gameData, mode)) {
      engine::Debug::Log("GameScript: no ticket for mode " + std::to_string(mode) + ", stays");
      if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(2);
      Toast(kTextNotEnough, 2);
      ok = false;
    }
  }
  // Refused from the pause panel: the battle stays frozen behind it.
  if (!ok && GameState == game_state::kPaused) engine::Time::timeScale = 0.0f;
  return ok;
}

void GameScript::LeaveTo(std::string_view scene) {
  Ads().Ready_Ads_NextScene();
  engine::SceneManager::LoadScene(scene);
}

void GameScript::torestart() {
  // Time runs again before the checks because the next scene must not start frozen. A refusal
  // during a pause is frozen again inside CanStartAgain.
  engine::Time::timeScale = 1.0f;
  // Cleared before the checks, so a manual restart ends a repeat series even when the restart is
  // refused.
  PlayerPrefs::SetInt(kPlay10x, 0);
  if (!CanStartAgain(Mode())) return;
  LeaveTo(scene_names::kLoadingToGame);
}

void GameScript::tonext() {
  engine::Time::timeScale = 1.0f;
  const int mode = Mode();
  const int stage = NowStage();
  // Never past the mode's last stage: that stage has no table row.
  if (!HasNextStage(mode, stage)) {
    engine::Debug::Log("GameScript: stage " + std::to_string(stage) + " is the last of mode " +
                       std::to_string(mode) + ", no next");
    // This return comes before CanStartAgain, so the freeze it would restore has to be restored
    // here.
    if (GameState == game_state::kPaused) engine::Time::timeScale = 0.0f;
    return;
  }
  if (!CanStartAgain(mode)) return;
  // Written only after both checks have passed, so a refusal leaves the stored stage unchanged.
  // From stage 7 the next scene finds 8.
  PlayerPrefs::SetInt(InGame_MapManager::kPrefStage, stage + 1);
  LeaveTo(scene_names::kLoadingToGame);
}

void GameScript::torestart_10x() {
  engine::Time::timeScale = 1.0f;
  if (!CanStartAgain(Mode())) return;
  Ads().Ready_Ads_NextScene();
  // The count is set only once the start is accepted; a refused start does not begin a series.
  PlayerPrefs::SetInt(kPlay10x, 10);
  engine::SceneManager::LoadScene(scene_names::kLoadingToGame);
}

// Continues a repeat series by one run, or ends it with a reason. It makes the same three checks
// as CanStartAgain but keeps their results apart, so that it can clear the count before reporting.
// Without a series it only restores the time scale.
void GameScript::tostart_auto_10x() {
  engine::Time::timeScale = 1.0f;
  const int left = PlayerPrefs::GetInt(kPlay10x, 0);
  if (left <= 0) return;
  const bool room = DataBaseScript::InstanceOrDefault().Check_Inven_Possible(DataManager::Instance()->gameData);
  const int mode = Mode();
  bool ticket = true;
  if (mode >= 1 && mode <= 3) {
    const DB_Dungeon_Manager* tickets = DB_Dungeon_Manager::instance();
    ticket = tickets && tickets->Can_Go_Dungeon(DataManager::Instance()->gameData, mode);
  }
  const bool stage = StageExists(mode, NowStage());
  if (room && ticket && stage) {
    // The count is lowered before the load, and the new run's Awake shows it through Set10x_UI: a
    // stored 10 becomes 9 and reads "9 / 10".
    PlayerPrefs::SetInt(kPlay10x, left - 1);
    Click();
    engine::SceneManager::LoadScene(scene_names::kLoadingToGame);
    return;
  }
  // Any failed check ends the whole series. If several fail, only the first is reported, with bag
  // room before the ticket and the ticket before the stage.
  PlayerPrefs::SetInt(kPlay10x, 0);
  if (!room) {
    Toast(kTextInvenFull, 2);
  } else if (!ticket) {
    engine::Debug::Log("GameScript: repeat series ends, no ticket for mode " + std::to_string(mode));
    Toast(kTextNotEnough, 2);
  } else {
    engine::Debug::LogError("GameScript: repeat series ends, stage " + std::to_string(NowStage()) + " of mode " +
                            std::to_string(mode) + " does not exist");
  }
}

void GameScript::toweapon() {
  engine::Time::timeScale = 1.0f;
  PlayerPrefs::SetInt(kPlay10x, 0);
  MusicOff();
  LeaveTo(scene_names::kWeapon);
}

void GameScript::topotion() {
  engine::Time::timeScale = 1.0f;
  PlayerPrefs::SetInt(kPlay10x, 0);
  MusicOff();
  // Stored before the scene change, so the value is already in place when the upgrade scene loads.
  PlayerPrefs::SetInt("UPGRADE", 2);
  LeaveTo(scene_names::kUpgrade);
}

void GameScript::tolobby() {
  engine::Time::timeScale = 1.0f;
  PlayerPrefs::SetInt(kPlay10x, 0);
  MusicOff();
  LeaveTo(scene_names::kLobby);
}

// Unlike tolobby, this leaves the music preference alone and goes through the loading scene.
void GameScript::toexit() {
  engine::Time::timeScale = 1.0f;
  PlayerPrefs::SetInt(kPlay10x, 0);
  LeaveTo(scene_names::kLoadingToLobby);
}

void GameScript::torank() {
  GameServices().ShowRanks();
  Click();
}

// ---------------------------------------------------------------- pause toggles

void GameScript::Button_Autoplay() {
  // The order matters: Flip stores the new value, SetAlphago copies it into ALPHAGOMODE for the
  // running battle, and Set_UI_Auto colours the button from the same preference.
  Flip(kAutoPlay);
  SetAlphago();
  Set_UI_Auto();
  Click();
}

void GameScript::Btn_AutoSkill() {
  Flip(kAutoSkill);
  Set_UI_Auto();
  Click();
}

void GameScript::Button_Autopotion() {
  Flip(kAutoPotion);
  Set_UI_Auto();
  Click();
}

void GameScript::Set_AutoPotion_Float() {
  // The slider's value is stored first because Set_UI_Auto builds the percentage text from the
  // preference, not from the slider.
  if (engine::UISlider* s = Bar_Potion_Auto.get()) PlayerPrefs::SetFloat(kPotionFloat, s->value());
  Set_UI_Auto();
}

void GameScript::Button_DamageText() {
  Flip(kDamText);
  Set_UI_Auto();
  Click();
}

void GameScript::Button_CamChange() {
  const int v = PlayerPrefs::GetInt(kCamView, 0);
  // Steps through the presets 0, 1, 2 and back to 0; a stored value outside that range also
  // returns to 0.
  PlayerPrefs::SetInt(kCamView, v == 0 ? 1 : (v == 1 ? 2 : 0));
  ApplyCamView();
  Set_UI_Auto();
  Click();
}

void GameScript::SetAlphago() {
  const int v = PlayerPrefs::GetInt(kAutoPlay, 0);
  // Only 0 and 1 are acted on; any other stored value leaves the mode as it is.
  if (v == 0) ALPHAGOMODE = false;
  if (v == 1) ALPHAGOMODE = true;
}

void GameScript::Set_UI_Auto_Once() {
  // Kept apart from Set_UI_Auto, which runs after every toggle and has no need to move the slider
  // again.
  if (engine::UISlider* s = Bar_Potion_Auto.get()) s->SetValue(PlayerPrefs::GetFloat(kPotionFloat, 0.0f));
}

// Redraws all the toggles from the preferences alone, so it can be called after any change. Each
// widget is optional and skipped when not linked.
void GameScript::Set_UI_Auto() {
  if (engine::UISprite* s = Sprite_Auto.get()) s->color = PlayerPrefs::GetInt(kAutoPlay, 0) != 0 ? kGreen : kGrey;
  if (engine::UISprite* s = Sprite_Auto_Skill.get()) {
    s->color = PlayerPrefs::GetInt(kAutoSkill, 0) != 0 ? kGreen : kGrey;
  }
  if (engine::UISprite* s = Sprite_OnOff_AutoPotion.get()) {
    s->spriteName = PlayerPrefs::GetInt(kAutoPotion, 0) != 0 ? "BTN_OFF" : "BTN_ON";
  }
  if (engine::UILabel* l = Label_Persent_AutoPotion.get()) {
    // The fraction is turned into a whole percentage by cutting, not rounding: 0.456 shows as 45%.
    l->SetText(std::to_string(numeric::Trunc(PlayerPrefs::GetFloat(kPotionFloat, 0.0f) * 100.0f, "potion_float")) + "%");
  }
  if (engine::UISprite* s = Sprite_OnOff_DT.get()) {
    s->spriteName = PlayerPrefs::GetInt(kDamText, 0) != 0 ? "BTN_OFF" : "BTN_ON";
  }
  if (engine::UILabel* l = Label_Cam_Numb.get()) {
    const int v = PlayerPrefs::GetInt(kCamView, 0);
    // Presets are stored from 0 but shown from 1, so 2 reads "3". A value out of range keeps the
    // old text.
    if (v >= 0 && v <= 2) l->SetText(std::to_string(v + 1));
  }
}

void GameScript::Set10x_UI() {
  const int v = PlayerPrefs::GetInt(kPlay10x, 0);
  if (v <= 0) {
    if (engine::GameObject* g = On_Repeat_Battle.get()) g->SetActive(false);
    if (engine::UILabel* l = Label_10x.get()) l->SetText("");
    return;
  }
  if (engine::GameObject* g = On_Repeat_Battle.get()) g->SetActive(true);
  if (engine::UILabel* l = Label_10x.get()) l->SetText(std::to_string(v) + " / 10");
}

const engine::MessageTable& GameScript::Messages() const {
  // Maps message names to methods and is built once, on the first call. The names are plain text,
  // so renaming a method does not change what senders must use. A method without an entry, such as
  // tostart_auto_10x, cannot be reached through this table.
  static const engine::MessageTable t{
      {"topause", &GameScript::topause},
      {"toresume", &GameScript::toresume},
      {"torestart", &GameScript::torestart},
      {"toweapon", &GameScript::toweapon},
      {"topotion", &GameScript::topotion},
      {"tolobby", &GameScript::tolobby},
      {"toexit", &GameScript::toexit},
      {"tonext", &GameScript::tonext},
      {"torestart_10x", &GameScript::torestart_10x},
      {"torank", &GameScript::torank},
      {"Button_Autoplay", &GameScript::Button_Autoplay},
      {"Btn_AutoSkill", &GameScript::Btn_AutoSkill},
      {"Button_Autopotion", &GameScript::Button_Autopotion},
      {"Set_AutoPotion_Float", &GameScript::Set_AutoPotion_Float},
      {"Button_DamageText", &GameScript::Button_DamageText},
      {"Button_CamChange", &GameScript::Button_CamChange},
      {"DEATH", &GameScript::DEATH},
  };
  return t;
}
