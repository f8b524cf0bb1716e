#pragma once
// The build's configuration and device facts for the whole run: the edition switch, the
// application id, the store review link and the version texts.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Main_Vip : public engine::Component {
 public:
  static inline engine::Ref<Main_Vip> instance;

  // Setting keys of the build facts the desktop has no platform query for.
  static constexpr std::string_view kVersionCodeSetting = "version_code";
  static constexpr int kDefaultVersionCode = 1;
  static constexpr std::string_view kPackageNameSetting = "package_name";
  static constexpr std::string_view kDefaultPackageName = "org.korvalune.game";

  // Scene settings.
  bool Vip = false;
  std::string APPID;
  std::string URL_REVIEW_N;
  std::string URL_REVIEW_VIP;
  std::string URL_REVIEW_IOS;
  bool Banner_Disable = false;

  bool Bool_TestMode = false;
  std::string Version_by_Device;
  std::string Ornix_Version_by_Device;
  std::string Bundle_Version_by_Device;
  std::string PlatForm_by_Device;
  std::string PackageName_by_Device;
  std::string URL_REVIEW_END;
  std::string URL_YOUTUBE = "https://korvalune.example/channel";
  std::string String_Full;
  std::string String_Device_Name;
  int Now_Api = 0;

  void Awake() override;
  void Start() override;

  void SetUI_Start();
  void Check_In_VipData();
  int GetVersionCode();
  std::string GetOS();
  std::string GetPackageName();
  int Check_Api_Level();
  std::string Check_Api_String();
  void Check_Device();
  std::string Get_String_Model();
  bool Bool_Model_Samsung();
  bool Check_Ru();
  bool Bool_Check_Lobby_Ads_Request();

  // The api level read out of an operating-system text, and the model prefix of a model.
  static int ApiLevelOf(std::string_view osText);
  static std::string ModelPrefixOf(std::string_view model);

  // The engine's own version text.
  static constexpr std::string_view kEngineVersion = "1.0.0";
};
