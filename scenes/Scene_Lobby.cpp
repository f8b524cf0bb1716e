// The lobby "3_Lobby": the hub panel with its tab areas, the option, game-services and
// check-in panels, the overlays, the player panel and the top bar.
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "lobby/Lobby_Script.h"
#include "scenes/LobbyServices.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr int kTextPlay = 1301;

}  // namespace

void BuildScene_3_Lobby() {
  GameObject* ui = MakeUIRoot();
  GameObject* hub = GameObject::Create("Lobby_Script");
  hub->SetActive(false);
  auto* lobby = hub->AddComponent<Lobby_Script>();
  GameObject* normal = MakeUINode(ui, "UI_NORMAL");
  lobby->UI_NORMAL = normal;
  MakeCaptionButton(normal, "BTN_PLAY", kTextPlay, 260.0f, 90.0f, {480.0f, -280.0f}, hub, "toplay");
  PlaceTopBar(ui);
  hub->SetActive(true);
}
