#pragma once
// GDPR_Script: a one-page privacy notice shown by the device language (22 European
// languages); accepted once, after which it leaves at once.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class GDPR_Script : public engine::Component {
 public:
  static constexpr std::string_view kAcceptedKey = "GDPR";
  // The device languages that are shown the notice.
  static constexpr std::array<std::string_view, 22> kLanguages = {
      "Greek",     "Dutch",   "Danish",    "German",    "Latvian",  "Romanian",  "Luxembourgish", "Lithuanian",
      "Bulgarian", "Swedish", "Spanish",   "Slovak",    "Slovenian", "Estonian", "Italian",       "Czech",
      "SerboCroatian", "Portuguese", "Polish", "French", "Finnish", "Hungarian"};

  // Scene values.
  bool TestMode = false;
  std::string NextScene;
  engine::Ref<engine::GameObject> UI_NONE, UI_EXIST, UI_GDPR_1, UI_GDPR_2;

  void Start() override;
  void toaccept();
  void toaccept_end();
  void topolicy();

  static bool ShowsNoticeFor(std::string_view language);
  const engine::MessageTable& Messages() const override;

 private:
  engine::Routine Leave();
  bool leaving_ = false;
};
