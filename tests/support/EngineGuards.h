#pragma once
// RAII pieces of a test's environment. Each puts back what it changed when it goes, so an
// assertion that ends a test early never leaves the next one a dangling service, an open
// store or a running world. Run-wide services are installed with
// engine::Service<I>::Install, whose Installation is the guard.
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Settings.h"

namespace korvtest {

// A clean engine: the one reset (Engine::Init) on the way in, and on the way out the quit
// callbacks and the reset again, which puts the registered process-wide facts (culture,
// screen, input, sound, ...) back. A fixed clock and the device overrides outlive Init by
// design (a session boot keeps what was set before it), so the guard puts those back itself.
class EngineGuard {
 public:
  EngineGuard() {
    engine::Debug::SetEchoToStderr(false);
    engine::Engine::Init();
    engine::Input::Install();  // Init drops the frame hooks
  }
  ~EngineGuard() { Stop(); }
  // Ends the world now, for a fixture whose services must outlive it (they are removed after
  // the world's components are gone). Safe to call more than once.
  void Stop() {
    engine::Engine::Shutdown();
    engine::Engine::Init();
    engine::Clock::UseSystem();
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
