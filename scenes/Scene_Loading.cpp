// The two loading scenes.
#include "core/loading.h"
#include "core/loading_togame.h"
#include "engine/core/GameObject.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

namespace {

engine::GameObject* LoadingScreen() {
  engine::GameObject* ui = engine::GameObject::Create("UI Root");
  engine::GameObject* panel = engine::GameObject::Create("Loading", ui);
  engine::GameObject::Create("Bar", panel);
  return panel;
}

}  // namespace

void BuildScene_8_Loading_togame() {
  engine::GameObject* panel = LoadingScreen();
  auto* l = panel->AddComponent<loading_togame>();
  l->Time_Next = 1;
  l->persent_bar = panel->transform().Find("Bar")->gameObject();
  for (std::string_view s : scene_names::kBattleNormal) l->NextScene.emplace_back(s);
  l->NextScene_Boss = scene_names::kBattleBossRaid;
  l->NextScene_M2 = scene_names::kBattleGolem;
  l->NextScene_M3 = scene_names::kBattleDeathKnight;
}

void BuildScene_9_Loading_tolobby() {
  engine::GameObject* panel = LoadingScreen();
  auto* l = panel->AddComponent<loading>();
  l->Time_Next = 1;
  l->persent_bar = panel->transform().Find("Bar")->gameObject();
  l->NextScene = scene_names::kLobby;
}
