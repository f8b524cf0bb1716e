#include "services/Google_Login_Auto.h"

#include "core/IGameServices.h"
#include "engine/prefs/PlayerPrefs.h"

void Google_Login_Auto::Start() {
  if (Bool_Auto_Login_Go || engine::PlayerPrefs::GetInt(kPrefAutoLogin, 0) > 0) GameServices().Login_Go();
}
