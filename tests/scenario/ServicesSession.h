#pragma once
// A real game booted headless on a fresh data folder with the settings a test gives, and the
// steps the service scenarios share: reaching the lobby, signing in, reading toasts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/common/GameSession.h"
#include "app/common/Script.h"
#include "core/DataManager.h"
#include "core/IGameServices.h"
#include "core/SceneNames.h"
#include "engine/core/Debug.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/ui/UI.h"
#include "support/TempDir.h"

namespace scenario {

class ServicesSession : public ::testing::Test {
 protected:
  void TearDown() override {
    session.reset();
    engine::Clock::UseSystem();
    engine::Device::ResetOverrides();
  }

  // Ends any running session and boots one on folder (a fresh one when empty) with settings.
  void Boot(const std::string& settingsJson = "{}", std::filesystem::path folder = {}) {
    session.reset();
    if (folder.empty()) folder = NewFolder();
    dir = folder;
    std::ofstream(dir / "settings.json") << settingsJson;
    engine::Debug::SetEchoToStderr(false);
    engine::Device::SetUniqueIdentifier("feedfacecafe0123abcd");
    engine::Device::SetSystemLanguage("English");
    session = std::make_unique<korv::GameSession>(dir.string());
    ASSERT_TRUE(session->Boot()) << session->BootError();
  }
  std::filesystem::path NewFolder() {
    folders_.push_back(std::make_unique<korvtest::TempDir>("korv-services"));
    return folders_.back()->path();
  }

  int Run(const std::string& script) { return korv::RunScript(*session, script).exitCode; }
  std::string LastFailure() const {
    for (auto it = session->Events().rbegin(); it != session->Events().rend(); ++it)
      if (it->kind == korv::RunEvent::Kind::Fail) return it->text;
    return "";
  }
  void ReachLobby() {
    ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));
    ASSERT_EQ(Run("wait 0.2\n"), 0);
  }
  // The game-services panel's sign-in button, the wait for the answer, the panel closed again.
  void SignIn(double answerSeconds = 0.1) {
    ASSERT_EQ(Run("click \"UI Root/UI_NORMAL/SIDE/BTN_GPC\"\nclick \"UI Root/UI_GPC/BTN_TOLOGIN\"\nwait " +
                  std::to_string(answerSeconds) + "\nclick \"UI Root/UI_GPC/BTN_CLOSE\"\nwait 0.1\n"),
              0)
        << LastFailure();
    ASSERT_TRUE(GameServices().IsLogined());
  }
  // A visible widget shows exactly this text (a toast's label, say).
  static bool Shows(const std::string& text) {
    for (const std::string& line : engine::UI::DumpTree())
      if (line.find("\"" + text + "\"") != std::string::npos) return true;
    return false;
  }
  static GameData& Record() { return DataManager::Instance()->gameData; }

  std::vector<std::unique_ptr<korvtest::TempDir>> folders_;  // removed after the sessions
  std::filesystem::path dir;
  std::unique_ptr<korv::GameSession> session;
};

}  // namespace scenario
