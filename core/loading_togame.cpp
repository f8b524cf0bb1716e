#include "core/loading_togame.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"

std::string loading_togame::SceneFor(int mode, int stage) const {
  switch (mode) {
    case 0: {
      // Stages count from 1 and the stage table has no row 0: "STAGE" 0 or below means
      // nothing was handed over, and a battle without its row never ends.
      if (stage < 1 || stage > kMaxStage) return "";
      const std::size_t k = stage <= 10 ? 0 : static_cast<std::size_t>((stage - 1) / 10);
      return k < NextScene.size() ? NextScene[k] : "";
    }
    case 1: return NextScene_Boss;
    case 2: return NextScene_M2;
    case 3: return NextScene_M3;
    default: return "";
  }
}

void loading_togame::SetSceneName() {
  const int mode = engine::PlayerPrefs::GetInt("MODE", 0);
  const int stage = engine::PlayerPrefs::GetInt("STAGE", 0);
  const std::string scene = SceneFor(mode, stage);
  if (scene.empty() || !engine::SceneManager::Exists(scene)) {
    // Without this the loading screen would stay up for good.
    engine::Debug::LogError("No battle scene for MODE " + std::to_string(mode) + " STAGE " +
                            std::to_string(stage) + (scene.empty() ? "" : " (\"" + scene + "\" is not a scene)") +
                            "; back to the lobby.");
    engine::SceneManager::LoadScene(kFallbackScene);
    return;
  }
  engine::SceneManager::LoadScene(scene);
}
