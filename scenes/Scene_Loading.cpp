// The two loading scenes.
#include "core/Language_Set_Csv.h"
#include "core/loading.h"
#include "core/loading_togame.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "core/SceneNames.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "services/FullAd_Loading.h"

namespace {

constexpr int kLoadingTextId = 1360;

// "UI Root/Loading" with a label and the bar "Bar" near the bottom of the screen.
engine::GameObject* LoadingScreen() {
  engine::GameObject* panel = MakeUINode(MakeUIRoot(), "Loading");
  // "Loading..." in the player's language; the literal stands until the label starts.
  MakeLabel(panel, "Label", "Loading...", 40.0f, {0.0f, -200.0f})
      ->gameObject()
      ->AddComponent<Language_Set_Csv>()
      ->CSVNUM = kLoadingTextId;
  MakeProgressBar(panel, "Bar", 800.0f, 24.0f, {0.0f, -260.0f});
  return panel;
}

engine::UIProgressBar* Bar(engine::GameObject* panel) {
  return panel->transform().Find("Bar")->gameObject()->GetComponent<engine::UIProgressBar>();
}

}  // namespace

void BuildScene_8_Loading_togame() {
  engine::GameObject* panel = LoadingScreen();
  panel->AddComponent<FullAd_Loading>();
  auto* l = panel->AddComponent<loading_togame>();
  l->Time_Next = 1;
  l->persent_bar = Bar(panel);
  for (std::string_view s : scene_names::kBattleNormal) l->NextScene.emplace_back(s);
  l->NextScene_Boss = scene_names::kBattleBossRaid;
  l->NextScene_M2 = scene_names::kBattleGolem;
  l->NextScene_M3 = scene_names::kBattleDeathKnight;
}

void BuildScene_9_Loading_tolobby() {
  engine::GameObject* panel = LoadingScreen();
  panel->AddComponent<FullAd_Loading>();
  auto* l = panel->AddComponent<loading>();
  l->Time_Next = 1;
  l->persent_bar = Bar(panel);
  l->NextScene = scene_names::kLobby;
}
