/*
 * Reads the saved frame-rate option and applies it on waking or through the SetFrame message.
 */
#include "core/FrameManager.h"

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"

const engine::MessageTable& FrameManager::Messages() const {
  static const engine::MessageTable t{{"SetFrame", &FrameManager::SetFrame}};
  return t;
}

void FrameManager::Awake() {
  instance = this;
  SetFrame();
}

int FrameManager::FrameRateOf(int option) {
  switch (option) {
    case 0: return 60;
    case 1: return 45;
    case 2: return 30;
    default: return -1;
  }
}

void FrameManager::SetFrame() {
  engine::Application::neverSleep = true;
  engine::Application::vSyncCount = 0;
  // An unset option reads as 0 and gives 60; option 3 maps to -1, so the earlier target stays.
  if (const int rate = FrameRateOf(engine::PlayerPrefs::GetInt("fps", 0)); rate > 0)
    engine::Application::SetTargetFrameRate(rate);
}
