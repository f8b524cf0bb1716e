/*
 * Start decides between showing the notice and leaving after a short wait. Accepting swaps the
 * first page for the second and stores the consent; toaccept_end then loads the next scene. The
 * automatic way out ends in the same method, so both paths share its guard.
 */
#include "services/GDPR_Script.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Settings.h"
#include "services/Policy_Main.h"

const engine::MessageTable& GDPR_Script::Messages() const {
  static const engine::MessageTable t{{"toaccept", &GDPR_Script::toaccept},
                                      {"toaccept_end", &GDPR_Script::toaccept_end},
                                      {"topolicy", &GDPR_Script::topolicy}};
  return t;
}

bool GDPR_Script::ShowsNoticeFor(std::string_view language) {
  return std::find(kLanguages.begin(), kLanguages.end(), language) != kLanguages.end();
}

void GDPR_Script::Start() {
  // TestMode shows the notice even after acceptance. Otherwise both conditions must hold: a stored
  // 0 with "German" shows it, a stored 1 with "German" leaves.
  const bool show = TestMode || (engine::PlayerPrefs::GetInt(kAcceptedKey, 0) == 0 &&
                                 ShowsNoticeFor(engine::Device::SystemLanguage()));
  if (!show) {
    engine::SetActive(UI_NONE, true);
    engine::SetActive(UI_EXIST, false);
    StartCoroutine("Leave", Leave());
    return;
  }
  engine::SetActive(UI_NONE, false);
  engine::SetActive(UI_EXIST, true);
  engine::SetActive(UI_GDPR_1, true);
  engine::SetActive(UI_GDPR_2, false);
}

engine::Routine GDPR_Script::Leave() {
  co_await engine::WaitForSeconds(0.2f);
  toaccept_end();
}

void GDPR_Script::toaccept() {
  engine::SetActive(UI_GDPR_1, false);
  engine::SetActive(UI_GDPR_2, true);
  engine::PlayerPrefs::SetInt(kAcceptedKey, 1);
}

void GDPR_Script::toaccept_end() {
  // The first call wins, so a second press during the scene change does not load the scene again.
  if (leaving_) return;
  leaving_ = true;
  engine::SceneManager::LoadScene(NextScene);
}

void GDPR_Script::topolicy() {
  engine::Device::OpenUrl(engine::Settings::GetString(Policy_Main::kPolicyUrlSetting, Policy_Main::kDefaultPolicyUrl));
}
