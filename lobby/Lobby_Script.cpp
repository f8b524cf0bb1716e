/*
 * Runs the hub screen: Lobby_State picks the one panel on show, and four tab indexes pick the page
 * inside each tabbed area. Update applies Lobby_State every frame, so a handler may simply set it,
 * while the tab pages change only when SetUI_Invens runs. Buttons reach the handlers by name
 * through the table in Messages. Cloud transfers and other requests go through EnterLoading, which
 * raises the busy state under a timeout, and their end handlers stop that timeout and set the next
 * state.
 */
#include "lobby/Lobby_Script.h"

#include <string>

#include "core/DataManager.h"
#include "core/BGM_MANAGER.h"
#include "core/DataStream_PFB.h"
#include "core/EffectManager.h"
#include "core/FrameManager.h"
#include "core/IAds.h"
#include "core/IGameServices.h"
#include "core/Main_Vip.h"
#include "core/PlayerPrefsPro2.h"
#include "core/SceneNames.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "lobby/Lobby_State.h"
#include "lobby/Lobby_Thornwhisk.h"
#include "rules/DataBaseScript.h"

namespace {

using engine::PlayerPrefs;
using namespace scene_names;

constexpr engine::Color kTabOn{0.35f, 0.85f, 0.35f, 1.0f};
constexpr engine::Color kTabOff{0.55f, 0.55f, 0.55f, 1.0f};

// Null when no EffectManager exists; the helpers below then do nothing, so the lobby works without
// sound or toasts.
EffectManager* Fx() { return EffectManager::instance.get(); }
void Click() {
  if (EffectManager* fx = Fx()) fx->AudioPlay(0);
}
void TabSound() {
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}
void Toast(const std::string& text, int kind) {
  if (EffectManager* fx = Fx()) fx->SystemMessage(text, kind);
}
// A missing State_Main counts as active, so tabs still respond without one.
bool UiActive() {
  State_Main* s = State_Main::instance.get();
  return !s || s->UI_ACTIVE;
}
void Tint(const engine::Ref<engine::UISprite>& s, bool on) {
  engine::UISprite* sp = s.get();
  if (!sp) return;
  const engine::Color c = on ? kTabOn : kTabOff;
  // A button blends its face back to its own resting colour after a press.
  if (auto* b = sp->gameObject()->GetComponent<engine::UIButton>()) b->SetDefaultColor(c);
  // Set directly too, so the change shows at once and also on sprites that have no button.
  sp->color = c;
}
// Shows page `index` of an area and hides the others; tab sprites follow when given.
void ShowPage(const std::vector<engine::Ref<engine::GameObject>>& pages, int index,
              const std::vector<engine::Ref<engine::UISprite>>* taps = nullptr) {
  // An index that matches no page hides them all. Pages and tab sprites are walked separately, so
  // the two lists may differ in length.
  for (std::size_t i = 0; i < pages.size(); ++i) engine::SetActive(pages[i], static_cast<int>(i) == index);
  if (taps)
    for (std::size_t i = 0; i < taps->size(); ++i) Tint((*taps)[i], static_cast<int>(i) == index);
}

// A cloud transfer needs a signed-in player and an open saved game; asks for whichever is missing.
bool CloudReady(IGameServices& social) {
  // Returns false even when it has just started the sign-in or the opening. Nothing resumes the
  // transfer afterwards, so the player has to press the button again.
  if (!social.IsLogined()) {
    social.Login_Go();
    return false;
  }
  if (!social.Check_Bool_Opend()) {
    social.OpenSavedGame_Auto();
    return false;
  }
  return true;
}

}  // namespace

void Lobby_Script::Awake() { instance = this; }

void Lobby_Script::OnDestroy() {
  // Cleared only while it still points here, so a newer lobby that has already registered itself
  // is not wiped out by the old one going away.
  if (instance.get() == this) instance = nullptr;
}

// Draws everything that is known locally first, then starts the parts that depend on the game
// services. Two of these wait in coroutines and redraw their labels a few seconds later.
void Lobby_Script::Start() {
  if (FrameManager* f = FrameManager::instance.get()) f->SetFrame();
  // SetTab ignores presses while this flag is off, so entering the lobby turns it back on.
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = true;
  State_Invens = 0;
  SetUI_Invens();
  Check_UI_SPRITE();
  CamFirst();
  CheckUpdate();
  Check_Language_Btn();
  SetUI_Vip();
  SetUI_Start();
  StartCoroutine("Wait_Check_Name", Wait_Check_Name());
  Send_RankData();
  // The first request goes out for everyone the check lets through; the second is skipped for Vip
  // players.
  if (Main_Vip* v = Main_Vip::instance.get(); v && v->Bool_Check_Lobby_Ads_Request()) {
    Ads().Request_Ads_On();
    if (!v->Vip) Ads().Request_Ads();
  }
  GameServices().Check_Data_Opened();
  StartCoroutine("Wait_View_LoadedTime", Wait_View_LoadedTime());
  Start_Score_Rank_Load();
  Check_Auto_Login_Lobby();
  SetUI_Login_Btns();
}

void Lobby_Script::Update() {
  // A popup that took this press (EffectManager's back stack) has already consumed it.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    using namespace lobby_state;
    // Back undoes one level at a time: with tab 2 open, the first press returns to tab 0 and the
    // second opens the exit panel.
    switch (Lobby_State) {
      case kNormal:
        if (State_Invens != 0) {
          State_Invens = 0;
        } else {
          Lobby_State = kExit;
        }
        engine::Input::ConsumeKeyDown(engine::KeyCode::Escape);
        break;
      case kOption:
      case kGpc:
      case kExit:
      case kCoupon:
        Lobby_State = kNormal;
        engine::Input::ConsumeKeyDown(engine::KeyCode::Escape);
        break;
      // Other states, such as loading or the save and load panels, keep their panel, and the key
      // press stays unconsumed.
      default:
        break;
    }
    // State_Invens may have been reset above, and SetUI does not touch the tab pages.
    SetUI_Invens();
  }
  SetUI();
}

// ---- panels and tabs ----

void Lobby_Script::Btn_Lobby_(int state) {
  // The number is stored unchecked; SetUI ignores one outside its table, which leaves the previous
  // panel on screen.
  Click();
  Lobby_State = state;
}

void Lobby_Script::tox() {
  Click();
  Lobby_State = lobby_state::kNormal;
}

// Shared by the four tab handlers: state is a reference to the caller's own index, and count is
// the size of its page list. A refused press changes nothing and makes no sound; the return value
// tells whether the tab was taken.
bool Lobby_Script::SetTab(int& state, int index, std::size_t count, std::string_view what) {
  if (!UiActive()) return false;
  if (index < 0 || static_cast<std::size_t>(index) >= count) {
    engine::Debug::LogError(std::string("Lobby_Script: tab ") + std::to_string(index) + " outside " +
                            std::string(what));
    return false;
  }
  state = index;
  SetUI_Invens();
  TabSound();
  return true;
}

void Lobby_Script::toinven(int index) { SetTab(State_Invens, index, UI_INVENS.size(), "UI_INVENS"); }
void Lobby_Script::totap_option(int index) {
  SetTab(State_Option, index, UI_Inven_Option.size(), "UI_Inven_Option");
}
void Lobby_Script::totap_2(int index) { SetTab(State_2_Quest, index, UI_Inven_2_Quest.size(), "UI_Inven_2_Quest"); }
void Lobby_Script::totap_3(int index) { SetTab(State_3_Stat, index, UI_Inven_3_Stat.size(), "UI_Inven_3_Stat"); }

// Busy state for a request that is neither a cloud save nor a cloud load; to_End_Loading must
// follow before the timeout reports an error.
void Lobby_Script::to_Start_Loading() {
  EnterLoading(Busy::Request);
  SetUI();
}

// Ends the wait on the coupon panel, not on the normal one.
void Lobby_Script::to_End_Loading() {
  StopCoroutine("CloudTimeout");
  Lobby_State = lobby_state::kCoupon;
  SetUI();
}

// ---- navigation ----

void Lobby_Script::Load(std::string_view scene) {
  // The countdowns go into the record before the lobby goes, as every scene change does.
  engine::Service<IDataStreamSave>::Get().Save_Data_Time();
  engine::SceneManager::LoadScene(std::string(scene));
}

void Lobby_Script::toweapon() { Click(); Load(kWeapon); }
void Lobby_Script::tochar() { Click(); Load(kCharacter); }
void Lobby_Script::toplay() { Click(); Load(kSelect); }
void Lobby_Script::topassive() { Click(); Load(kPassive); }
void Lobby_Script::tomine() { Click(); Load(kMine); }
void Lobby_Script::toupgrade() {
  Click();
  PlayerPrefs::SetInt(kPrefUpgrade, 0);
  Load(kUpgrade);
}
void Lobby_Script::toarmor() { Click(); Load(kArmor); }
void Lobby_Script::toskill() { Click(); Load(kSkill); }
void Lobby_Script::tocraft() { Click(); Load(kCraft); }
void Lobby_Script::tobook() { Click(); Load(kBook); }
void Lobby_Script::tocoupon() {
  Click();
  PlayerPrefs::SetInt(kPrefShop, 5);
  Load(kShop);
}

void Lobby_Script::BTN_LANGUAGE(int language) {
  if (language < 0 || language >= kLanguageCount) {
    engine::Debug::LogError("Lobby_Script: no language " + std::to_string(language));
    return;
  }
  Click();
  PlayerPrefs::SetInt(kPrefLanguage, language);
  // Loading the lobby again runs Start afresh, where Check_Language_Btn marks the new choice, so
  // the preference has to be written before this.
  Load(kLobby);
}

void Lobby_Script::toyoutube() {
  Click();
  if (Main_Vip* v = Main_Vip::instance.get()) engine::Device::OpenUrl(v->URL_YOUTUBE);
}

void Lobby_Script::toreview() {
  Click();
  if (Main_Vip* v = Main_Vip::instance.get()) engine::Device::OpenUrl(v->URL_REVIEW_END);
}

// ---- options ----

void Lobby_Script::BTN_BGM() {
  // The preference stores "off", so the default 0 means music is on; each press flips it between 0
  // and 1.
  PlayerPrefs::SetInt(kPrefBgmOff, PlayerPrefs::GetInt(kPrefBgmOff, 0) == 0 ? 1 : 0);
  Check_UI_SPRITE();
  if (BGM_MANAGER* b = BGM_MANAGER::instance.get()) b->SetBgm();
  Click();
}

void Lobby_Script::BTN_EFFECT() {
  PlayerPrefs::SetInt(kPrefEffectOff, PlayerPrefs::GetInt(kPrefEffectOff, 0) == 0 ? 1 : 0);
  Check_UI_SPRITE();
  Click();  // silent when effects were just turned off
}

void Lobby_Script::tofps(int value) {
  if (value < 0 || value >= kFpsCount) {
    engine::Debug::LogError("Lobby_Script: no frame-rate option " + std::to_string(value));
    return;
  }
  Click();
  // Check_UI_SPRITE reads this key to mark the chosen option and SetFrame is given no value, so
  // the choice is stored before both.
  PlayerPrefs::SetInt(kPrefFps, value);
  Check_UI_SPRITE();
  if (FrameManager* f = FrameManager::instance.get()) f->SetFrame();
}

// ---- game services and the cloud ----

void Lobby_Script::tologin() {
  IGameServices& social = GameServices();
  // When already signed in, a press only records the auto-login preference and refreshes the
  // buttons; sign-in starts only when signed out.
  if (social.IsLogined()) Check_Auto_Login_Lobby();
  SetUI_Login_Btns();
  if (!social.IsLogined()) social.Login_Go();
  Click();
}

void Lobby_Script::toleader() {
  IGameServices& social = GameServices();
  if (social.IsLogined()) Check_Auto_Login_Lobby();
  social.ShowRanks();
  Click();
}

void Lobby_Script::toachieve() {
  GameServices().ShowAchieves();
  Click();
}

// Only shows the save panel; the upload itself is started by tosave. Opening the saved game here
// already gives it time to finish, because CloudReady turns tosave away until it is open.
void Lobby_Script::to_s_save() {
  Click();
  Lobby_State = lobby_state::kSave;
  GameServices().Check_Opened_And_OpenSave();
}

void Lobby_Script::to_s_load() {
  Click();
  Lobby_State = lobby_state::kLoad;
  GameServices().Check_Opened_And_OpenSave();
}

// The argument only selects which error is reported if no answer comes. Any earlier timer is
// stopped first, so a new wait gets its full time instead of being cut short by the old one.
void Lobby_Script::EnterLoading(Busy what) {
  Lobby_State = lobby_state::kLoading;
  // A side that never answers must not leave the busy overlay up for good.
  StopCoroutine("CloudTimeout");
  StartCoroutine("CloudTimeout", CloudTimeout(what));
}

engine::Routine Lobby_Script::CloudTimeout(Busy what) {
  co_await engine::WaitForSeconds(kCloudTimeout);
  // An answer has already moved the state on, so there is nothing to report.
  if (Lobby_State != lobby_state::kLoading) co_return;
  switch (what) {
    case Busy::CloudSave:
      engine::Debug::LogError("Lobby_Script: the cloud save did not answer");
      Toast("Save_Error", 2);
      break;
    case Busy::CloudLoad:
      engine::Debug::LogError("Lobby_Script: the cloud load did not answer");
      Toast("Load_Error", 2);
      break;
    case Busy::Request:
      engine::Debug::LogError("Lobby_Script: the request did not answer");
      Toast("ERROR : TIMEOUT", 2);
      break;
  }
  // A timed-out request also lands on the normal panel, unlike one ended by to_End_Loading.
  Lobby_State = lobby_state::kNormal;
  SetUI();
}

void Lobby_Script::tosave() {
  IGameServices& social = GameServices();
  if (!CloudReady(social)) return;
  // The state goes up first: a services side that answers at once brings it down again.
  EnterLoading(Busy::CloudSave);
  // The answer may come after a scene change has removed this lobby, so the callback holds a Ref
  // and checks it instead of using a bare this pointer.
  engine::Ref<Lobby_Script> self(this);
  // Without a DataManager nothing is sent; the timeout then takes the overlay down and shows the
  // save error.
  if (DataManager* dm = DataManager::Instance())
    dm->SaveData_Cloud(0, [self](bool ok) {
      if (Lobby_Script* lobby = self.get()) ok ? lobby->saveend() : lobby->saveend_error();
    });
}

void Lobby_Script::toload_new() {
  IGameServices& social = GameServices();
  if (!CloudReady(social)) return;
  // Raised before the request, as in tosave: an answer given inside Load_Cloud would otherwise be
  // overwritten by the loading state and the overlay would stay until the timeout.
  EnterLoading(Busy::CloudLoad);
  engine::Ref<Lobby_Script> self(this);
  social.Load_Cloud([self](bool ok, std::string text) {
    if (Lobby_Script* lobby = self.get()) ok ? lobby->loadend(text) : lobby->loadend_error();
  });
}

void Lobby_Script::load_cancel_new() { Lobby_State = lobby_state::kNormal; }

void Lobby_Script::saveend() {
  StopCoroutine("CloudTimeout");
  Toast("Data Save(Complete)", 1);
  Lobby_State = lobby_state::kNormal;
  // The saved-time text is read again so the label can follow the save just made.
  SetUI_Social_Saved_Time();
}

void Lobby_Script::saveend_error() {
  StopCoroutine("CloudTimeout");
  Toast("Save_Error", 2);
  Lobby_State = lobby_state::kNormal;
}

void Lobby_Script::loadend(const std::string& text) {
  StopCoroutine("CloudTimeout");
  // Complete only once the text is deciphered and read as a record; otherwise the local
  // record stays as it is.
  ClassRead<GameData> read = PlayerPrefsPro2::GetClass_String<GameData>(DataManager::kSaveKey, text);
  DataManager* dm = DataManager::Instance();
  // Three cases end here with the local record untouched: an empty text, a text that does not read
  // as a GameData, and no DataManager to take it.
  if (text.empty() || !read.ok || !dm) {
    engine::Debug::LogError("Lobby_Script: the cloud copy cannot be read" +
                            (read.error.empty() ? std::string() : " (" + read.error + ")"));
    loadend_error_2();
    return;
  }
  Toast("Data Load(Complete)", 1);
  // The parsed copy served only as a check; DataManager is handed the raw text and does its own
  // loading.
  dm->LoadData_Cloud(text);
  // Reloading the scene redraws every panel from the record just loaded.
  engine::SceneManager::LoadScene(std::string(kLobby));
}

// Used when the cloud read itself reports failure, while loadend_error_2 is for a text that
// arrived but could not be used; the two differ only in their toast.
void Lobby_Script::loadend_error() {
  StopCoroutine("CloudTimeout");
  Toast("No_Data_Error", 2);
  Lobby_State = lobby_state::kNormal;
}

void Lobby_Script::loadend_error_2() {
  StopCoroutine("CloudTimeout");
  Toast("Load_Error", 2);
  Lobby_State = lobby_state::kNormal;
}

// ---- the rest ----

void Lobby_Script::toget_vip() {
  DataManager* dm = DataManager::Instance();
  if (!dm || dm->gameData.GET_VIP_ITEM) return;  // taken once per record
  // The claim flag and the 500 gems are set before the one SaveData call, so both are stored
  // together. The flag must be part of that save, since it is what refuses a second claim.
  dm->gameData.GET_VIP_ITEM = true;
  dm->gameData.gem += 500;
  dm->SaveData();
  SetUI_Vip();
  if (EffectManager* fx = Fx()) {
    fx->SystemMessage_Gem("+500");
    fx->AudioPlay(1);
  }
}

// Entry 0 is shown while the gift is unclaimed and entry 1 once it is claimed. Without a
// DataManager it counts as unclaimed, and a list with fewer entries is accepted.
void Lobby_Script::SetUI_Vip() {
  DataManager* dm = DataManager::Instance();
  const bool claimed = dm && dm->gameData.GET_VIP_ITEM;
  if (BTN_VIP.size() > 0) engine::SetActive(BTN_VIP[0], !claimed);
  if (BTN_VIP.size() > 1) engine::SetActive(BTN_VIP[1], claimed);
}

void Lobby_Script::toexit() { StartCoroutine("EXITAPP", EXITAPP()); }

engine::Routine Lobby_Script::EXITAPP() {
  // Must come before Quit, since the times would otherwise not be recorded for this exit.
  engine::Service<IDataStreamSave>::Get().Save_Time_Added();
  co_await engine::WaitForSeconds(0.1f);
  engine::Device::Quit();
}

// Redraws all four areas whichever index changed. Only the quest and stat areas pass tab sprites
// to be tinted.
void Lobby_Script::SetUI_Invens() {
  ShowPage(UI_INVENS, State_Invens);
  ShowPage(UI_Inven_2_Quest, State_2_Quest, &Sprite_Tap_2_Quest);
  ShowPage(UI_Inven_3_Stat, State_3_Stat, &Sprite_Tap_3_Stat);
  ShowPage(UI_Inven_Option, State_Option);
}

void Lobby_Script::SetUI() {
  if (Lobby_State < 0 || Lobby_State >= lobby_state::kCount) return;
  using namespace lobby_state;
  // Indexed by Lobby_State, so the order must match the lobby_state constants, and a new state
  // needs an entry here. The null entry is a state without a panel: choosing it hides all the
  // others.
  const engine::Ref<engine::GameObject>* byState[kCount] = {
      &UI_NORMAL, &UI_OPTION, &UI_GPC,   &UI_REVIEW, &UI_EXIT, &UI_Loading,
      &UI_R_SAVE, &UI_R_LOAD, nullptr,   &UI_DAY7,   &UI_10_COUPON};
  const engine::Ref<engine::GameObject>* shown = byState[Lobby_State];
  // The others are hidden before the chosen one is shown, so an object assigned to two entries
  // still ends up visible.
  for (const engine::Ref<engine::GameObject>* ob : byState)
    if (ob && ob != shown) engine::SetActive(*ob, false);
  if (shown) engine::SetActive(*shown, true);
}

void Lobby_Script::Check_UI_SPRITE() {
  if (engine::UISprite* s = SPRITE_BGM.get())
    s->spriteName = PlayerPrefs::GetInt(kPrefBgmOff, 0) != 0 ? "BTN_OFF" : "BTN_ON";
  if (engine::UISprite* s = SPRITE_EFFECT.get())
    s->spriteName = PlayerPrefs::GetInt(kPrefEffectOff, 0) != 0 ? "BTN_OFF" : "BTN_ON";
  const int fps = PlayerPrefs::GetInt(kPrefFps, 0);
  // With nothing stored the preference reads 0, so the first option is marked.
  for (std::size_t i = 0; i < SPRITE_FPS.size(); ++i) Tint(SPRITE_FPS[i], static_cast<int>(i) == fps);
}

void Lobby_Script::Check_Language_Btn() {
  const int language = PlayerPrefs::GetInt(kPrefLanguage, 0);
  for (std::size_t i = 0; i < Sprite_Select_Language.size(); ++i)
    Tint(Sprite_Select_Language[i], static_cast<int>(i) == language);
}

void Lobby_Script::CamFirst() {
  // The component is enabled only while the preference is 0. The value is read before the next
  // line sets it to 1, so later lobby starts leave the component disabled unless the preference is
  // reset.
  if (engine::Component* cam = Ani_Cam.get()) cam->SetEnabled(PlayerPrefs::GetInt(kPrefFirstCam, 0) == 0);
  PlayerPrefs::SetInt(kPrefFirstCam, 1);
}

void Lobby_Script::CheckUpdate() {
  DataManager* dm = DataManager::Instance();
  // A list of exactly 100 entries is left alone. Any other length is replaced by 100 false
  // entries, not extended, and saved at once, so later starts find the right size and skip the
  // save.
  if (!dm || dm->gameData.Achivement_Clear.size() == 100) return;
  dm->gameData.Achivement_Clear.assign(100, false);
  dm->SaveData();
}

void Lobby_Script::SetUI_Start() {
  engine::GameObject* btn = BTN_ON_TESTMODE.get();
  if (!btn) return;
  Main_Vip* v = Main_Vip::instance.get();
  // Hidden as well when there is no Main_Vip to ask.
  btn->SetActive(v && v->Bool_TestMode);
}

void Lobby_Script::Send_RankData() {
  IGameServices& social = GameServices();
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  social.RankEnd(5, db.Get_Total_Power(dm->gameData));
  social.RankEnd(6, dm->gameData.playerLevel);
}

// Asks the server for the score and draws at once without waiting; Wait_View_LoadedTime draws the
// label again later. The text itself uses only the local player level, or 0 without a DataManager.
void Lobby_Script::Start_Score_Rank_Load() {
  GameServices().Get_Score_Player_by_Server();
  SetUI_Score_Rank();
}

void Lobby_Script::SetUI_Score_Rank() {
  DataManager* dm = DataManager::Instance();
  if (engine::UILabel* l = Label_Power_Rank.get())
    l->SetText("Lv." + std::to_string(dm ? dm->gameData.playerLevel : 0));
}

// Remembers that a sign-in has been seen. The preference is only ever raised here, and it is not
// written again once set.
void Lobby_Script::Check_Auto_Login_Lobby() {
  if (PlayerPrefs::GetInt(kPrefAutoLogin, 0) == 0 && GameServices().IsLogined())
    PlayerPrefs::SetInt(kPrefAutoLogin, 1);
}

void Lobby_Script::SetUI_Login_Btns() {
  const bool in = GameServices().IsLogined();
  engine::SetActive(BTN_TOLOGIN, !in);
  engine::SetActive(BTN_LOGINED, in);
}

void Lobby_Script::SetUI_Once() {
  IGameServices& social = GameServices();
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  const std::string name = social.CheckGPC_Name();
  // Fills in the services' name only when the record has none, so a stored name is never replaced
  // by a different one.
  if ((!d.UserName || d.UserName->empty()) && !name.empty()) {
    d.UserName = name;
    d.Logined_Once = true;
    dm->SaveData();
  }
  // Covers a signed-in player whose name was already stored or is still empty. If the block above
  // ran, the flag is already true and the record is not saved twice.
  if (social.IsLogined() && !d.Logined_Once) {
    d.Logined_Once = true;
    dm->SaveData();
  }
  Main_Vip* v = Main_Vip::instance.get();
  if (engine::UILabel* l = Label_UserID.get())
    l->SetText("ID : " + d.playerName.value_or("") + " (" + (v ? v->Get_String_Model() : std::string()) + ")");
  if (engine::UILabel* l = Label_GPCID.get()) l->SetText("NAME : " + d.UserName.value_or(""));
}

void Lobby_Script::SetUI_Social_Saved_Time() {
  if (engine::UILabel* l = Label_SavedTime.get()) l->SetText(GameServices().Get_String_Saved_Time());
}

engine::Routine Lobby_Script::Wait_Check_Name() {
  // The name is read once, two seconds in; one that arrives later is not picked up until
  // SetUI_Once runs again.
  co_await engine::WaitForSeconds(2.0f);
  SetUI_Once();
}

engine::Routine Lobby_Script::Wait_View_LoadedTime() {
  // Gives the server request made in Start some time to answer before the labels are redrawn.
  co_await engine::WaitForSeconds(3.0f);
  SetUI_Social_Saved_Time();
  SetUI_Score_Rank();
  if (Lobby_Thornwhisk* p = Lobby_Thornwhisk::instance.get()) p->SetUI_INFOR();
}

// The strings are the names callers send, so renaming a method must leave its string as it is. The
// save and load end handlers are not listed, because they are called directly from the callbacks
// in tosave and toload_new. The table is static, built on the first call and shared by all
// instances.
const engine::MessageTable& Lobby_Script::Messages() const {
  static const engine::MessageTable t{
      {"Btn_Lobby_", &Lobby_Script::Btn_Lobby_},
      {"tox", &Lobby_Script::tox},
      {"toinven", &Lobby_Script::toinven},
      {"totap_option", &Lobby_Script::totap_option},
      {"totap_2", &Lobby_Script::totap_2},
      {"totap_3", &Lobby_Script::totap_3},
      {"to_Start_Loading", &Lobby_Script::to_Start_Loading},
      {"to_End_Loading", &Lobby_Script::to_End_Loading},
      {"toweapon", &Lobby_Script::toweapon},
      {"tochar", &Lobby_Script::tochar},
      {"toplay", &Lobby_Script::toplay},
      {"topassive", &Lobby_Script::topassive},
      {"tomine", &Lobby_Script::tomine},
      {"toupgrade", &Lobby_Script::toupgrade},
      {"toarmor", &Lobby_Script::toarmor},
      {"toskill", &Lobby_Script::toskill},
      {"tocraft", &Lobby_Script::tocraft},
      {"tobook", &Lobby_Script::tobook},
      {"tocoupon", &Lobby_Script::tocoupon},
      {"BTN_LANGUAGE", &Lobby_Script::BTN_LANGUAGE},
      {"toyoutube", &Lobby_Script::toyoutube},
      {"toreview", &Lobby_Script::toreview},
      {"BTN_BGM", &Lobby_Script::BTN_BGM},
      {"BTN_EFFECT", &Lobby_Script::BTN_EFFECT},
      {"tofps", &Lobby_Script::tofps},
      {"tologin", &Lobby_Script::tologin},
      {"toleader", &Lobby_Script::toleader},
      {"toachieve", &Lobby_Script::toachieve},
      {"to_s_save", &Lobby_Script::to_s_save},
      {"to_s_load", &Lobby_Script::to_s_load},
      {"tosave", &Lobby_Script::tosave},
      {"toload_new", &Lobby_Script::toload_new},
      {"load_cancel_new", &Lobby_Script::load_cancel_new},
      {"toget_vip", &Lobby_Script::toget_vip},
      {"toexit", &Lobby_Script::toexit},
  };
  return t;
}
