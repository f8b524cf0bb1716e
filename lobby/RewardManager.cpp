/*
 * Keeps a short reward log with the newest line at index 0. Start loads it from the preferences,
 * GetData puts a time-stamped line in front and stores all lines again, and Update draws them
 * while ShowText is set.
 */
#include "lobby/RewardManager.h"

#include "engine/device/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/UIRoot.h"

std::string RewardManager::KeyOf(int line) {
  const int n = line + 1;
  return std::string("RM_") + (n < 10 ? "0" : "") + std::to_string(n);
}

void RewardManager::Start() {
  instance = this;
  for (int i = 0; i < kLines; ++i) DebugText[static_cast<size_t>(i)] = engine::PlayerPrefs::GetString(KeyOf(i));
}

void RewardManager::GetData(const std::string& text) {
  // Shifts from the oldest end so that each line is moved on before its place is overwritten; the
  // oldest line drops out. Running upward would carry the first line through to the end.
  for (int i = kLines - 1; i > 0; --i) DebugText[static_cast<size_t>(i)] = std::move(DebugText[static_cast<size_t>(i - 1)]);
  DebugText[0] = "(" + engine::FormatGeneral(engine::Clock::Now()) + ") " + text;
  SaveDataIn_PP();
}

void RewardManager::SaveDataIn_PP() {
  for (int i = 0; i < kLines; ++i) engine::PlayerPrefs::SetString(KeyOf(i), DebugText[static_cast<size_t>(i)]);
}

void RewardManager::Update() {
  if (!ShowText) return;
  // Lines from the top of the screen down, 20 units apart, starting 100 units down.
  constexpr float kHeight = 20.0f;
  for (int i = 0; i < kLines; ++i) {
    const float top = 100.0f + kHeight * static_cast<float>(i);
    engine::DevOverlay::Label(DebugText[static_cast<size_t>(i)],
                              {50.0f, engine::UIRoot::kVirtualHeight - top - kHeight,
                               static_cast<float>(engine::UIRoot::kVirtualWidth), kHeight});
  }
}
