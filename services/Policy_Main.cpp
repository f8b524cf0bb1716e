#include "services/Policy_Main.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Settings.h"
#include "services/GetCountryCode.h"

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string NetworkCountry() {
  if (GetCountryCode* c = GetCountryCode::instance.get()) return c->GetGDPRCoumtryCode();
  return engine::Device::CountryCode();
}

}  // namespace

bool Policy_Main::IsListedCountry(std::string_view code) {
  // Exactly lower or exactly upper case: "De" is no listed code.
  const bool lower = code == Lower(code), upper = code == Upper(code);
  if (!lower && !upper) return false;
  const std::string key = Lower(code);
  return std::find(kListedCountries.begin(), kListedCountries.end(), key) != kListedCountries.end();
}

const engine::MessageTable& Policy_Main::Messages() const {
  static const engine::MessageTable t{
      {"tonext", &Policy_Main::tonext},         {"btn_korea_check", &Policy_Main::btn_korea_check},
      {"togdpr_site", &Policy_Main::togdpr_site}, {"tomoregames", &Policy_Main::tomoregames},
      {"toexit", &Policy_Main::toexit},         {"tox", &Policy_Main::tox},
      {"toquit", &Policy_Main::toquit},
  };
  return t;
}

void Policy_Main::Awake() {
  Agreed_ = engine::PlayerPrefs::GetInt(kAgreeKey, 0);
  Agreed_Korean = engine::PlayerPrefs::GetInt(kAgreeKoreaKey, 0);
}

bool Policy_Main::Check_Eu() const { return IsListedCountry(NetworkCountry()); }

int Policy_Main::Get_Numb_Lanaguage() const {
  if (engine::Device::SystemLanguage() == "Korean") return 1;
  return Check_Eu() ? 2 : 0;
}

void Policy_Main::Start() {
  State_All = UI_0_ALL_SHOWN;
  ShowView(UI_NONE);
  if (Agreed_ != 0) {
    tonext();
    return;
  }
  const int kind = Get_Numb_Lanaguage();
  engine::Debug::Log("Language Type : " + std::to_string(kind));
  if (kind == 0) {
    tonext();
  } else if (kind == 1) {
    if (Agreed_Korean == 0) ShowView(UI_CHECKIMG_KOREA);
    else if (!Check_Eu()) tonext();
    else ShowNotice();
  } else {
    ShowNotice();
  }
}

void Policy_Main::ShowNotice() {
  engine::PlayerPrefs::SetInt(kCountyKey, 1);
  ShowView(UI_CHECKING_GDPR);
}

void Policy_Main::Update() {
  engine::SetActive(UI_0_ALL, State_All == UI_0_ALL_SHOWN);
  engine::SetActive(UI_1_EXIT, State_All == UI_1_EXIT_SHOWN);
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    if (State_All == UI_0_ALL_SHOWN) toexit();
    else if (State_All == UI_1_EXIT_SHOWN) tox();
  }
}

void Policy_Main::ShowView(int view) {
  State_Policy = view;
  Redraw();
}

void Policy_Main::Redraw() {
  for (int i = 0; i < static_cast<int>(Views.size()); ++i) engine::SetActive(Views[i], i == State_Policy);
  for (int i = 0; i < 2; ++i) engine::SetActive(OB_CHECK_BTN_KOR[i], checked_kor[i]);
}

void Policy_Main::btn_korea_check(int n) {
  if (n < 0 || n > 1 || State_Policy != UI_CHECKIMG_KOREA) return;
  checked_kor[n] = !checked_kor[n];
  Redraw();
  if (!checked_kor[0] || !checked_kor[1]) return;
  engine::PlayerPrefs::SetInt(kAgreeKoreaKey, 1);
  if (!Check_Eu()) tonext();
  else ShowNotice();
}

void Policy_Main::tonext() {
  ShowView(UI_NONE);
  engine::PlayerPrefs::SetInt(kAgreeKey, 1);
  // Pressed again while the routine waits, it would load the next scene twice.
  if (leaving_) return;
  leaving_ = true;
  StartCoroutine("Wait_Next", Wait_Next());
}

engine::Routine Policy_Main::Wait_Next() {
  co_await engine::WaitForSeconds(0.5f);
  engine::SceneManager::LoadScene(Next_Scene);
}

void Policy_Main::togdpr_site() {
  engine::Device::OpenUrl(engine::Settings::GetString(kPolicyUrlSetting, kDefaultPolicyUrl));
}

void Policy_Main::tomoregames() {
  engine::Device::OpenUrl(engine::Settings::GetString(kMoreGamesUrlSetting, kDefaultMoreGamesUrl));
}

void Policy_Main::toexit() {
  if (State_All == UI_0_ALL_SHOWN) State_All = UI_1_EXIT_SHOWN;
}

void Policy_Main::tox() {
  if (State_All == UI_1_EXIT_SHOWN) State_All = UI_0_ALL_SHOWN;
}

void Policy_Main::toquit() { engine::Device::Quit(); }
