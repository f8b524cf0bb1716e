#pragma once
// Lobby_Script: the lobby hub. Owns the panel state (Lobby_State.h) redrawn every frame, the
// tab indices of the lobby's tab areas, the navigation buttons, the option toggles, the
// game-services and cloud dialogs, the once-only gem gift and the exit.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class Lobby_Script : public engine::Component {
 public:
  static inline engine::Ref<Lobby_Script> instance;

  // Preference keys this screen reads and writes.
  static constexpr std::string_view kPrefBgmOff = "bgmoff";
  static constexpr std::string_view kPrefEffectOff = "effectoff";
  static constexpr std::string_view kPrefFps = "fps";
  static constexpr std::string_view kPrefLanguage = "Language";
  static constexpr std::string_view kPrefFirstCam = "FIRSTCAM";
  static constexpr std::string_view kPrefAutoLogin = "Auto_Login";
  static constexpr std::string_view kPrefUpgrade = "UPGRADE";
  static constexpr std::string_view kPrefShop = "SHOP";
  static constexpr std::string_view kPrefReview = "REVIEW";
  static constexpr int kLanguageCount = 10;
  static constexpr int kFpsCount = 3;
  // A cloud call that has not answered after this long is given up (scaled seconds).
  static constexpr float kCloudTimeout = 30.0f;

  // Main panels and overlays.
  engine::Ref<engine::GameObject> UI_NORMAL, UI_OPTION, UI_GPC;
  engine::Ref<engine::GameObject> UI_REVIEW, UI_EXIT, UI_Loading, UI_R_SAVE, UI_R_LOAD, UI_DAY7,
      UI_10_COUPON;

  int Lobby_State = 0;

  std::vector<engine::Ref<engine::GameObject>> UI_INVENS;
  int State_Invens = 0;
  std::vector<engine::Ref<engine::GameObject>> UI_Inven_2_Quest;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Tap_2_Quest;
  int State_2_Quest = 0;
  std::vector<engine::Ref<engine::GameObject>> UI_Inven_3_Stat;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Tap_3_Stat;
  int State_3_Stat = 0;
  std::vector<engine::Ref<engine::GameObject>> UI_Inven_Option;
  int State_Option = 0;

  engine::Ref<engine::UISprite> SPRITE_BGM, SPRITE_EFFECT;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Select_Language;
  std::vector<engine::Ref<engine::UISprite>> SPRITE_FPS;
  engine::Ref<engine::UILabel> Label_UserID, Label_GPCID;
  engine::Ref<engine::GameObject> BTN_TOLOGIN, BTN_LOGINED;
  engine::Ref<engine::GameObject> BTN_ON_TESTMODE;  // optional
  engine::Ref<engine::Component> Ani_Cam;
  std::vector<engine::Ref<engine::GameObject>> BTN_VIP;  // 0 claim button, 1 claimed marker
  engine::Ref<engine::UILabel> Label_SavedTime, Label_Power_Rank;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- panels and tabs ----
  void Btn_Lobby_(int state);
  void tox();
  void toinven(int index);
  void totap_option(int index);
  void totap_2(int index);
  void totap_3(int index);
  void to_Start_Loading();
  void to_End_Loading();

  // ---- navigation ----
  void toweapon();
  void tochar();
  void toplay();
  void topassive();
  void tomine();
  void toupgrade();
  void toarmor();
  void toskill();
  void tocraft();
  void tobook();
  void tocoupon();
  void BTN_LANGUAGE(int language);
  void toyoutube();
  void toreview();

  // ---- options ----
  void BTN_BGM();
  void BTN_EFFECT();
  void tofps(int value);

  // ---- game services and the cloud ----
  void tologin();
  void toleader();
  void toachieve();
  void to_s_save();
  void to_s_load();
  void tosave();
  void toload_new();
  void load_cancel_new();
  // Answers of the services side.
  void saveend();
  void saveend_error();
  void loadend(const std::string& text);
  void loadend_error();
  void loadend_error_2();

  // ---- the rest ----
  void toget_vip();
  void SetUI_Vip();
  void toexit();
  void SetUI_Invens();
  void SetUI();
  void Check_UI_SPRITE();
  void Check_Language_Btn();
  void CamFirst();
  void CheckUpdate();
  void SetUI_Start();
  void Send_RankData();
  void Start_Score_Rank_Load();
  void SetUI_Score_Rank();
  void Check_Auto_Login_Lobby();
  void SetUI_Login_Btns();
  void SetUI_Once();
  void SetUI_Social_Saved_Time();

  const engine::MessageTable& Messages() const override;

 private:
  engine::Routine Wait_Check_Name();
  engine::Routine Wait_View_LoadedTime();
  engine::Routine EXITAPP();
  // What the busy overlay waits for; each gives up after kCloudTimeout.
  enum class Busy { CloudSave, CloudLoad, Request };
  engine::Routine CloudTimeout(Busy what);
  void EnterLoading(Busy what);
  void Load(std::string_view scene);
  // Sets the tab index of an area when the popup lock is open and the index is in range.
  bool SetTab(int& state, int index, std::size_t count, std::string_view what);
};
