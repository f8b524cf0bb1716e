/*
 * Keeps the newest log lines in a fixed array and draws them while TestMode is on; GetData stores
 * lines either way.
 */
#include "core/DebugManager.h"

#include "engine/device/Clock.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/UIRoot.h"

void DebugManager::Start() { instance = this; }

void DebugManager::GetData(const std::string& text) {
  // Shifts from the oldest end so that no line is overwritten before it has moved; the last one
  // drops out.
  for (int i = kLines - 1; i > 0; --i) DebugText[static_cast<size_t>(i)] = std::move(DebugText[static_cast<size_t>(i - 1)]);
  DebugText[0] = "(" + engine::FormatGeneral(engine::Clock::Now()) + ") " + text;
}

void DebugManager::Update() {
  if (!TestMode) return;
  // Lines from the top of the screen down, 20 units each.
  constexpr float kHeight = 20.0f;
  for (int i = 0; i < kLines; ++i) {
    const float top = kHeight * static_cast<float>(i);
    engine::DevOverlay::Label(DebugText[static_cast<size_t>(i)],
                              {0.0f, engine::UIRoot::kVirtualHeight - top - kHeight,
                               static_cast<float>(engine::UIRoot::kVirtualWidth), kHeight});
  }
}
