/*
 * Shows the mine's state in the lobby: the working mark is set once at Start, while the gem count
 * is compared every frame and rewritten only when its text differs.
 */
#include "lobby/Mine_Lobby.h"

#include <string>

#include "engine/core/GameObject.h"
#include "lobby/MineManager.h"

void Mine_Lobby::Start() {
  const MineManager* mine = MineManager::Instance.get();
  if (engine::GameObject* g = BTN_MINE_WORKING.get()) g->SetActive(mine && mine->Mine_Active);
}

void Mine_Lobby::Update() {
  const MineManager* mine = MineManager::Instance.get();
  if (engine::UILabel* l = Label_Mine_Gem.get()) {
    const std::string t = "+" + std::to_string(mine ? mine->GetGem : 0);
    if (l->text() != t) l->SetText(t);
  }
}
