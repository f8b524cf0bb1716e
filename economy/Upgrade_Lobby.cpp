#include "economy/Upgrade_Lobby.h"

#include <algorithm>
#include <vector>

#include "core/DataManager.h"
#include "core/ILobbyPanel.h"
#include "economy/Status_Manager.h"
#include "economy/Upgrade_Passive.h"
#include "engine/core/GameObject.h"

namespace upgrade_lobby {

namespace {

template <class... Arg>
void Broadcast(std::string_view message, Arg... arg) {
  // Copied first: an effect makes objects.
  std::vector<engine::Ref<engine::GameObject>> live;
  for (engine::GameObject* go : engine::AllGameObjects())
    if (go && go->activeInHierarchy()) live.emplace_back(go);
  for (const auto& r : live)
    if (engine::GameObject* go = r.get()) go->SendMessage(message, arg...);
}

}  // namespace

void SaveAndRedrawEconomy() {
  if (DataManager* dm = DataManager::Instance()) dm->SaveData();
  if (Upgrade_Passive* p = Upgrade_Passive::instance.get()) p->SetUI_Datas();
  if (Status_Manager* s = Status_Manager::instance.get()) s->SetUI_Invens();
}

void Savedata_Lobby() {
  if (ILobbyPanel::Installed()) {
    ILobbyPanel::Get().Savedata_Lobby();
    return;
  }
  SaveAndRedrawEconomy();
  PlayEffect(kCheck_Red_Icon);
}

void Minus_Sp(int amount) {
  if (ILobbyPanel::Installed()) {
    ILobbyPanel::Get().Minus_Sp(amount);
    return;
  }
  if (DataManager* dm = DataManager::Instance()) dm->gameData.Now_Sp = std::max(0, dm->gameData.Now_Sp - amount);
}

void Set_Sp(int value) {
  if (ILobbyPanel::Installed()) {
    ILobbyPanel::Get().Set_Sp(value);
    return;
  }
  if (DataManager* dm = DataManager::Instance()) dm->gameData.Now_Sp = std::max(0, value);
}

void PlayEffect(std::string_view message) { Broadcast(message); }
void PlayEffect(std::string_view message, int arg) { Broadcast(message, arg); }

}  // namespace upgrade_lobby
