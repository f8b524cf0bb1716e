/*
 * Gives a test a scratch folder, a game session and an optional loopback server, with helpers to
 * drive them. A test that needs the server starts it first, since its address goes into the
 * settings; Boot() then writes those settings and starts the session, and Run() plays script text
 * on it. Afterwards the helpers look back over the session's events, the live labels, the game
 * record or the server's request log.
 */
#pragma once
// The real game booted headless on a fresh data folder against the loopback peers of tools/:
// korvalune-web (files, coupons, hostile replies; every request logged) and korvalune-sntp.
// Each server picks a free port and says which.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/common/GameSession.h"
#include "app/common/Script.h"
#include "core/DataManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "support/StandInServer.h"
#include "support/TempDir.h"

extern char** environ;

namespace online {

namespace fs = std::filesystem;

using Server = korvtest::StandInServer;

// The coupon table and the shop settings share this salt; tests also search the request body and
// the log for it.
inline constexpr const char* kSalt = "saltsalts";

class OnlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    engine::Device::SetUniqueIdentifier("feedfacecafe0123abcd");
    engine::Device::SetSystemLanguage("English");
    engine::Device::SetCountryCode("us");
    fs::create_directories(web / "replies");
  }
  void TearDown() override {
    // The session ends while the device overrides it ran under still stand; only then do clock and
    // device go back to normal.
    session.reset();
    engine::Clock::UseSystem();
    engine::Device::ResetOverrides();
  }

  void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

  // Starts korvalune-web over the folder web/ with the coupon table given.
  void StartWeb(const nlohmann::json& coupons = nlohmann::json::object()) {
    nlohmann::json table{{"salt", kSalt}, {"coupons", coupons}};
    Write(dir / "coupons.json", table.dump());
    server = std::make_unique<Server>("korvalune-web", std::vector<std::string>{
                                          "--root", web.string(), "--coupons", (dir / "coupons.json").string(),
                                          "--log", (dir / "web.jsonl").string()});
    ASSERT_EQ(server->error(), "");
  }

  // Writes settings.json and boots the game on the data folder.
  void Boot(const nlohmann::json& settings) {
    Write(data / "settings.json", settings.dump());
    session = std::make_unique<korv::GameSession>(data.string());
    ASSERT_TRUE(session->Boot());
  }

  int Run(const std::string& script) { return korv::RunScript(*session, script).exitCode; }
  std::string LastFailure() const {
    for (auto it = session->Events().rbegin(); it != session->Events().rend(); ++it)
      if (it->kind == korv::RunEvent::Kind::Fail) return it->text;
    return "";
  }
  // Time of the scene's first load, or -1 if it never loaded, so wait for a scene before
  // subtracting its time.
  double TimeOfScene(std::string_view name) const {
    for (const korv::RunEvent& e : session->Events())
      if (e.kind == korv::RunEvent::Kind::Scene && e.text == name) return e.time;
    return -1.0;
  }
  static bool LabelShows(const std::string& part) {
    for (engine::UILabel* l : engine::FindObjectsOfType<engine::UILabel>())
      if (l->PlainText().find(part) != std::string::npos) return true;
    return false;
  }
  static GameData& Record() { return Singleton<DataManager>::Instance()->gameData; }

  // The requests korvalune-web has logged.
  std::vector<nlohmann::json> Requests() const {
    // The log is read anew on each call and not cleared here, so counts run from the server's
    // start, across sessions. With no log yet the list is empty.
    std::vector<nlohmann::json> out;
    std::ifstream in(dir / "web.jsonl");
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
  }

  // Order matters: the paths below are built from this folder, and members are destroyed in
  // reverse, so session and server are gone before it.
  korvtest::TempDir tempDir_{"korv-online"};
  fs::path dir = tempDir_.path();
  fs::path web = dir / "web";
  fs::path data = dir / "data";
  std::unique_ptr<Server> server;
  std::unique_ptr<korv::GameSession> session;
};

}  // namespace online
