/*
 * Gathers device and build facts into plain fields that other code reads through instance. Awake
 * publishes instance, but the version texts, the review link and Now_Api are filled only in Start,
 * so they are not ready before it has run. The model and language checks query the device on each
 * call instead.
 */
#include "core/Main_Vip.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "engine/device/Device.h"
#include "engine/prefs/Settings.h"

void Main_Vip::Awake() {
  instance = this;
  Bool_TestMode = false;
}

void Main_Vip::Start() {
  SetUI_Start();
  Check_In_VipData();
  Now_Api = Check_Api_Level();
}

void Main_Vip::SetUI_Start() {
  Version_by_Device = engine::Device::Version();
  Ornix_Version_by_Device = kEngineVersion;
  Bundle_Version_by_Device = std::to_string(GetVersionCode());
  PlatForm_by_Device = GetOS();
  PackageName_by_Device = GetPackageName();
}

// Vip is read only at this moment, so a later change to it needs another call to reach
// URL_REVIEW_END.
void Main_Vip::Check_In_VipData() { URL_REVIEW_END = Vip ? URL_REVIEW_VIP : URL_REVIEW_N; }

int Main_Vip::GetVersionCode() {
  // No platform package query here: the code is a deployment setting.
  const int code = engine::Settings::GetInt(kVersionCodeSetting, kDefaultVersionCode);
  if (code < 0) {
    engine::Debug::LogError("Main_Vip: setting version_code " + std::to_string(code) +
                            " is negative; using " + std::to_string(kDefaultVersionCode));
    return kDefaultVersionCode;
  }
  return code;
}

std::string Main_Vip::GetOS() { return engine::Device::OperatingSystem(); }

std::string Main_Vip::GetPackageName() {
  return engine::Settings::GetString(kPackageNameSetting, kDefaultPackageName);
}

// Reads the three characters after the first dash as a number, giving 0 when that fails. "API-28
// (x)" yields "28 ", trimmed to 28; "API-28" alone gives 0, because only two characters follow the
// dash.
int Main_Vip::ApiLevelOf(std::string_view osText) {
  const size_t dash = osText.find('-');
  if (dash == std::string_view::npos || osText.size() - dash - 1 < 3) return 0;
  std::string_view digits = osText.substr(dash + 1, 3);
  // Spaces around the number are allowed, as the usual integer parsers do.
  while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) digits.remove_prefix(1);
  while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) digits.remove_suffix(1);
  // from_chars does not accept a leading plus, so it is removed first.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check refuses partly numeric text such as "9.1".
  if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) return 0;
  return value;
}

int Main_Vip::Check_Api_Level() { return ApiLevelOf(Check_Api_String()); }

std::string Main_Vip::Check_Api_String() { return engine::Device::KernelText(); }

void Main_Vip::Check_Device() {
  String_Full = engine::Device::Model();
  String_Device_Name = String_Full.substr(0, 3);
}

// A model needs at least five characters to have a prefix; exactly four gives an empty string.
std::string Main_Vip::ModelPrefixOf(std::string_view model) {
  if (model.size() < 5) return {};
  return std::string(model.substr(0, 4));
}

std::string Main_Vip::Get_String_Model() { return ModelPrefixOf(engine::Device::Model()); }

// The comparison is case-sensitive: "samsung" matches, "Samsung" does not.
bool Main_Vip::Bool_Model_Samsung() { return Get_String_Model() == "sams"; }

bool Main_Vip::Check_Ru() { return engine::Device::SystemLanguage() == "Russian"; }

bool Main_Vip::Bool_Check_Lobby_Ads_Request() { return true; }
