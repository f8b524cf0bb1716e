#pragma once
// Policy_Main: the consent gate: Korean-language players tick two terms, players on a listed
// European network read a privacy notice, everybody else passes; consent is asked once.
#include <array>
#include <string>
#include <string_view>

#include "core/SceneNames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Policy_Main : public engine::Component {
 public:
  enum : int { UI_NONE = 0, UI_CHECKIMG_KOREA = 1, UI_CHECKING_GDPR = 2 };
  enum : int { UI_0_ALL_SHOWN = 0, UI_1_EXIT_SHOWN = 1, BOTH_HIDDEN = 2 };

  static constexpr std::string_view kAgreeKey = "GDPR_COUNTY_AGREE";
  static constexpr std::string_view kAgreeKoreaKey = "GDPR_AGREE_KOREA";
  static constexpr std::string_view kCountyKey = "GDPR_COUNTY";
  static constexpr std::string_view kPolicyUrlSetting = "url_privacy_policy";
  static constexpr std::string_view kMoreGamesUrlSetting = "url_more_games";
  static constexpr std::string_view kDefaultPolicyUrl = "https://korvalune.example/privacy";
  static constexpr std::string_view kDefaultMoreGamesUrl = "https://korvalune.example/games";
  // The listed countries' network codes; matched exactly in lower or exactly in upper case.
  static constexpr std::array<std::string_view, 31> kListedCountries = {
      "gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg", "se", "es", "sk", "is", "no",
      "si", "ie", "gb", "at", "it", "cz", "hr", "cy", "pt", "pl", "fr", "fi", "hu", "li", "ee"};

  // Scene values.
  std::string Next_Scene = std::string(scene_names::kAd);
  std::array<engine::Ref<engine::GameObject>, 3> Views;  // by State_Policy
  engine::Ref<engine::GameObject> UI_0_ALL, UI_1_EXIT;
  std::array<engine::Ref<engine::GameObject>, 2> OB_CHECK_BTN_KOR;

  int Agreed_ = 0;
  int Agreed_Korean = 0;
  int State_Policy = UI_NONE;
  int State_All = UI_0_ALL_SHOWN;
  std::array<bool, 2> checked_kor{};

  void Awake() override;
  void Start() override;
  void Update() override;

  void tonext();
  void btn_korea_check(int n);
  void togdpr_site();
  void tomoregames();
  void toexit();
  void tox();
  void toquit();
  bool Check_Eu() const;
  int Get_Numb_Lanaguage() const;  // 1 Korean, 2 a listed network, 0 neither

  static bool IsListedCountry(std::string_view code);

  const engine::MessageTable& Messages() const override;

 private:
  void ShowView(int view);
  void Redraw();
  void ShowNotice();
  engine::Routine Wait_Next();
  bool leaving_ = false;
};
