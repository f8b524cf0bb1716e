#pragma once
// The battle loading scene: picks the battle scene from the hand-off preferences "MODE" and
// "STAGE" (one scene per ten normal stages, one per dungeon mode).
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "core/loading.h"

class loading_togame : public LoadingBase {
 public:
  static constexpr int kMaxStage = 150;
  static constexpr std::string_view kFallbackScene = scene_names::kLobby;

  std::vector<std::string> NextScene;  // normal stages 1-10, 11-20, ... 141-150
  std::string NextScene_Boss;
  std::string NextScene_M2;
  std::string NextScene_M3;

  void SetSceneName();
  // The scene for a mode and stage; "" when none fits.
  std::string SceneFor(int mode, int stage) const;

 protected:
  void LoadNext() override { SetSceneName(); }
};
