// The first scene: the persistent root with the run-wide state and the save manager, the
// launch components and the splash.
#include "core/BGM_MANAGER.h"
#include "core/DataManager.h"
#include "core/DataStream_PFB.h"
#include "core/BackGroundManager.h"
#include "core/DebugManager.h"
#include "core/EffectManager.h"
#include "core/Korvalune_Culture.h"
#include "core/FontManager.h"
#include "core/FrameManager.h"
#include "core/Main_DataReset.h"
#include "core/Main_DontDes.h"
#include "core/Main_Init_Data.h"
#include "core/Main_Vip.h"
#include "core/NextScene_Alpha_Main.h"
#include "core/State_Main.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Settings.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"
#include "rules/Database_etc.h"
#include "core/DB_Dungeon_Manager.h"
#include "lobby/Event_Main.h"
#include "lobby/TrackingManager.h"
#include "scenes/templates_feedback.h"
#include "services/AdNetworks.h"
#include "services/AdsInitializer.h"
#include "services/FullAD_InGame_PFB.h"
#include "services/Ornix_Analy.h"
#include "services/VezarIre_Korvalune_game.h"
#include "services/GAD_Admob.h"
#include "services/GPC_SaveLoad.h"
#include "services/Google_Login_Auto.h"
#include "services/ReQuest_Datas_Main.h"
#include "services/SocialManager.h"
#include "services/VezarIre_2018.h"
#include "scenes/templates_services.h"
#include "core/SceneNames.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "services/CouponManager.h"

void BuildScene_0_Main() {
  using engine::GameObject;

  // Lives for the run. The save manager starts in this scene's first frame, so the record
  // is loaded (or the new game made, this being its scene) before any later scene reads it.
  GameObject* root = GameObject::Create("Main");
  root->AddComponent<Main_DontDes>();
  root->AddComponent<State_Main>();
  // The rules object's limits that have no default in code: the game's own configuration.
  auto* rules = GameObject::Create("DataBaseScript", root)->AddComponent<DataBaseScript>();
  rules->Shield_UpgradeMaxLv = 30;
  rules->Helmet_UpgradeMaxLv = 30;
  rules->Wing_UpgradeMaxLv = 30;
  rules->Mine_UpgradeMaxLv = 20;
  rules->Speacial_UpgradeMaxLv = 20;
  rules->Potion_UpgradeMaxLv = 20;
  rules->Price_Potion = 500;
  rules->Skill_MaxLv = 20;
  auto* data = GameObject::Create("DataManager", root)->AddComponent<DataManager>();
  data->ThisScene = scene_names::kMain;
  // The tables load when this scene's first frame starts them; every scene looks texts up.
  GameObject::Create("DataTableManager", root)->AddComponent<DataTableManager>();
  GameObject::Create("DB_Dungeon_Manager", root)->AddComponent<DB_Dungeon_Manager>();
  // The countdowns run in every scene (mine, armour screen, battles), so none of that time is
  // lost, and one component for the run means none is applied twice. It starts after the
  // save manager in the same frame, so it reads the loaded record.
  GameObject::Create("DataStream_PFB", root)->AddComponent<DataStream_PFB>();
  // Feedback lives for the run: toasts and popups go under the current scene's UI root.
  ConfigureEffectManager(*GameObject::Create("EffectManager", root)->AddComponent<EffectManager>());
  GameObject::Create("BackGroundManager", root)->AddComponent<BackGroundManager>();
  // The quest counters and the live-event flags are read and written in every scene.
  GameObject::Create("TrackingManager", root)->AddComponent<TrackingManager>();
  GameObject::Create("Event_Main", root)->AddComponent<Event_Main>();
  // The game services for the run: the package's bridge, the game's face of it, and a
  // sign-in at start once the player has signed in from the lobby ("Auto_Login").
  GameObject* social = GameObject::Create("SocialManager", root);
  social->AddComponent<GPC_SaveLoad>()->String_Name = "My_Saved_Game";
  social->AddComponent<SocialManager>()->A_LEADER = {
      "korvalune_stage_easy", "korvalune_stage_normal", "korvalune_stage_hard", "korvalune_stage_hell",
      "korvalune_stage_nightmare", "korvalune_power", "korvalune_level", "korvalune_boss_raid",
      "korvalune_golem", "korvalune_death_knight"};
  social->AddComponent<Google_Login_Auto>()->Bool_Auto_Login_Go = false;

  // The two ad networks (the second serves videos when the main one has none ready) and the
  // broker, which answers every scene's ad requests and hands a watched video's reward on.
  RegisterServiceTemplates();
  GameObject* ads = GameObject::Create("Ads", root);
  ads->SetActive(false);
  auto* admob = ads->AddComponent<GAD_Admob>();
  admob->Overlay_Template = std::string(service_templates::kAdVideoOverlay);
  ads->AddComponent<VezarIre_2018>()->Overlay_Template = std::string(service_templates::kAdVideoOverlay);
  auto* init = ads->AddComponent<AdsInitializer>();
  init->_androidGameId = "korvalune-android";
  init->_iOSGameId = "korvalune-ios";
  init->_testMode = false;
  ads->AddComponent<ReQuest_Datas_Main>();
  ads->AddComponent<VezarIre_Korvalune_game>();
  ads->SetActive(true);
  GameObject* brokerOb = GameObject::Create("FullAD_InGame_PFB", root);
  brokerOb->AddComponent<FullAD_InGame_PFB>()->SetNetwork(std::make_unique<AdNetworks>());
  admob->SendOb = brokerOb;
  GameObject::Create("Ornix_Analy", root)->AddComponent<Ornix_Analy>();
  GameObject::Create("Database_etc", root)->AddComponent<Database_etc>();
  GameObject::Create("Korvalune_Culture", root)->AddComponent<Korvalune_Culture>()->Bool_Ru = false;

  // Presentation: label fonts by "Language" (the CJK faces by region), the frame-rate
  // policy, the lobby music and the developer log (off in shipped builds).
  auto* fonts = GameObject::Create("FontManager", root)->AddComponent<FontManager>();
  fonts->Font_UI = {"NotoSans",        "NotoSansCJK KR", "NotoSansCJK JP", "NotoSansCJK SC",
                    "NotoSansCJK TC",  "NotoSans",       "NotoSans",       "NotoSans",
                    "NotoSans",        "NotoSans"};
  GameObject::Create("FrameManager", root)->AddComponent<FrameManager>();
  GameObject* music = GameObject::Create("BGM_MANAGER", root);
  auto* musicSource = music->AddComponent<engine::AudioSource>();
  musicSource->clip = {"bgm_lobby", 96.0f};
  musicSource->loop = true;
  music->AddComponent<BGM_MANAGER>()->thisaudio = musicSource;
  GameObject::Create("DebugManager", root)->AddComponent<DebugManager>()->TestMode = false;

  // Build facts; the links are deployment settings.
  auto* vip = GameObject::Create("Main_Vip", root)->AddComponent<Main_Vip>();
  vip->Vip = false;
  vip->APPID = engine::Settings::GetString("app_id", "korvalune");
  vip->URL_REVIEW_N = engine::Settings::GetString("url_review", "https://korvalune.example/review");
  vip->URL_REVIEW_VIP = engine::Settings::GetString("url_review_vip", "https://korvalune.example/review-vip");
  vip->URL_REVIEW_IOS = engine::Settings::GetString("url_review_ios", "https://korvalune.example/review-ios");
  // The shop's coupon service and reset time, for the run; it reads the application id above.
  GameObject::Create("CouponManager", root)->AddComponent<CouponManager>();

  GameObject* launch = GameObject::Create("Launch");
  launch->AddComponent<Main_DataReset>();
  launch->AddComponent<Main_Init_Data>();

  // The splash covers the whole virtual screen; its title fades with it.
  GameObject* ui = MakeUIRoot();
  engine::UISprite* splash = MakeSprite(ui, "Splash", "Splash", "splash", engine::UIRoot::kVirtualWidth,
                                        engine::UIRoot::kVirtualHeight, {}, engine::Color::white);
  MakeLabel(splash->gameObject(), "Title", "KORVALUNE", 96.0f, {0.0f, 40.0f}, engine::Color::white, 1);
  auto* fade = splash->gameObject()->AddComponent<NextScene_Alpha_Main>();
  fade->ThisSprite = splash;
  fade->NextScne = scene_names::kConsent;
  fade->NextScne_Agreed = scene_names::kAd;
}
