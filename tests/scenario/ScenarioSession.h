#pragma once
// A real game session booted headless on a fresh data folder, for the runner's tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/common/GameSession.h"
#include "app/common/Script.h"
#include "engine/core/Debug.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"

namespace scenario {

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> n{0};
    dir = std::filesystem::temp_directory_path() /
          ("korv-session-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(dir);
    engine::Debug::SetEchoToStderr(false);
    engine::Device::SetUniqueIdentifier("feedfacecafe0123abcd");
    engine::Device::SetSystemLanguage("English");
    session = std::make_unique<korv::GameSession>(dir.string());
    session->Boot();
  }
  void TearDown() override {
    session.reset();
    engine::Clock::UseSystem();
    engine::Device::ResetOverrides();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  int Run(const std::string& script) { return korv::RunScript(*session, script).exitCode; }
  // The failure line the session printed last, or "".
  std::string LastFailure() const {
    for (auto it = session->Events().rbegin(); it != session->Events().rend(); ++it)
      if (it->kind == korv::RunEvent::Kind::Fail) return it->text;
    return "";
  }
  std::vector<std::string> OutputSince(std::size_t from) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < session->Events().size(); ++i)
      if (session->Events()[i].kind == korv::RunEvent::Kind::Output) out.push_back(session->Events()[i].text);
    return out;
  }

  std::filesystem::path dir;
  std::unique_ptr<korv::GameSession> session;
};

}  // namespace scenario
