#pragma once
// RAII pieces of a test's environment. Each puts back what it changed when it goes, so an
// assertion that ends a test early never leaves the next one a dangling service, an open
// store or a running world. Run-wide services are installed with
// engine::Service<I>::Install, whose Installation is the guard.
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Clock.h"
#include "engine/device/Culture.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Settings.h"

namespace korvtest {

// A clean engine: the one reset (Engine::Init) on the way in, and on the way out the
// quit callbacks, the reset again, and the process-wide facts a test may have set (clock,
// culture, device) back to their defaults.
class EngineGuard {
 public:
  EngineGuard() {
    engine::Debug::SetEchoToStderr(false);
    engine::Engine::Init();
    engine::Input::Install();  // Init drops the frame hooks
  }
  ~EngineGuard() {
    engine::Engine::Shutdown();
    engine::Engine::Init();
    engine::Clock::UseSystem();
    engine::Cultures::SetCurrent("");
    engine::Device::ResetOverrides();
  }
  EngineGuard(const EngineGuard&) = delete;
  EngineGuard& operator=(const EngineGuard&) = delete;
};

// The preference store and the settings opened on a folder, closed when it goes.
class StoreGuard {
 public:
  explicit StoreGuard(const std::string& folder) : folder_(folder) { Open(); }
  ~StoreGuard() { Close(); }
  StoreGuard(const StoreGuard&) = delete;
  StoreGuard& operator=(const StoreGuard&) = delete;

  void Open() {
    engine::PlayerPrefs::Open(folder_);
    engine::Settings::Open(folder_);
  }
  void Close() {
    engine::PlayerPrefs::Close();
    engine::Settings::Close();
  }
  // A new launch on the same folder: what is on disk is read back.
  void Reopen() {
    Close();
    Open();
  }

 private:
  std::string folder_;
};

}  // namespace korvtest
