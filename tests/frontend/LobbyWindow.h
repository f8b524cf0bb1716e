#pragma once
// The real game in the window, stopped in the lobby with an effect manager, for the tests that
// photograph feedback over the lobby.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/common/GameSession.h"
#include "core/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "scenes/templates_feedback.h"

namespace testsupport {

// A fresh data folder for one run and the photograph it leaves next to the test binary; the
// folder goes with this, the photograph stays for a look.
class WindowShot {
 public:
  WindowShot(const std::string& dirPrefix, const std::string& dirSuffix, const std::string& shotName)
      : dir_(std::filesystem::temp_directory_path() / (dirPrefix + std::to_string(::getpid()) + dirSuffix)),
        shot_(std::filesystem::path(KORV_BIN_DIR) / shotName) {
    std::filesystem::remove_all(dir_);
    std::filesystem::remove(shot_);
  }
  ~WindowShot() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  WindowShot(const WindowShot&) = delete;
  WindowShot& operator=(const WindowShot&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  const std::filesystem::path& shot() const { return shot_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path shot_;
};

// Boots `session` into the lobby, switches to `language` and adds an effect manager, one frame
// on; nullptr when the lobby never came.
inline EffectManager* OpenLobbyWithEffects(korv::GameSession& session, int language) {
  session.Boot();
  if (!session.RunUntilScene("3_Lobby", 30.0)) return nullptr;
  engine::PlayerPrefs::SetInt("Language", language);
  auto* fx = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
  ConfigureEffectManager(*fx);
  session.Step();
  return fx;
}

}  // namespace testsupport
