// The save manager's developer buttons.
#include <algorithm>
#include <cstddef>

#include "core/DataManager.h"
#include "core/PlayerPrefsPro2.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/UIRoot.h"

// Update calls this every frame while TestMode is set, so a press takes effect in that frame.
void DataManager::TestOverlay() {
  constexpr float kSize = 100.0f;
  constexpr float kTop = engine::UIRoot::kVirtualHeight;
  if (engine::DevOverlay::Button("TESTALL", {0.0f, kTop - kSize, kSize, kSize})) {
    gameData.gem += 1000000;
    gameData.gold += 1000000;
    gameData.Maxstageclear = 100;
    // The bound keeps a record with fewer than 20 materials from being written past its end.
    for (std::size_t i = 0; i < std::min<std::size_t>(20, gameData.material.size()); ++i) gameData.material[i] += 100;
    // Stores the grants at once, along with the live countdowns.
    SaveData();
  }
  if (engine::DevOverlay::Button("deletall", {kSize, kTop - kSize, kSize, kSize})) PlayerPrefsPro2::DeleteAll();
}
