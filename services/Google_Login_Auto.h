#pragma once
// Google_Login_Auto: starts a sign-in when it starts, always or once the player has signed in
// from the lobby before ("Auto_Login").
#include <string_view>

#include "engine/core/Component.h"

class Google_Login_Auto : public engine::Component {
 public:
  static constexpr std::string_view kPrefAutoLogin = "Auto_Login";
  // Signs in at every start, whatever "Auto_Login" says (scene value).
  bool Bool_Auto_Login_Go = true;

  void Start() override;
};
