/*
 * Gives each test a booted session with fixed device values, and afterwards returns the clock and
 * device to normal, since those settings are static and would reach the next test. Scripts go in
 * through Run; what they did is read back from the session's event list by LastFailure and
 * OutputSince.
 */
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
#include "support/TempDir.h"

namespace scenario {

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    engine::Device::SetUniqueIdentifier("feedfacecafe0123abcd");
    engine::Device::SetSystemLanguage("English");
    session = std::make_unique<korv::GameSession>(dir.string());
    session->Boot();
  }
  void TearDown() override {
    // The session is destroyed while the clock and device values it ran with still hold.
    session.reset();
    engine::Clock::UseSystem();
    engine::Device::ResetOverrides();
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
    // Pass the event count taken before a run as from, to get that run's output alone.
    for (std::size_t i = from; i < session->Events().size(); ++i)
      if (session->Events()[i].kind == korv::RunEvent::Kind::Output) out.push_back(session->Events()[i].text);
    return out;
  }

  korvtest::TempDir tempDir_{"korv-session"};  // removed after the session has gone
  // Initialised from tempDir_, so it must stay declared after it.
  std::filesystem::path dir = tempDir_.path();
  std::unique_ptr<korv::GameSession> session;
};

}  // namespace scenario
