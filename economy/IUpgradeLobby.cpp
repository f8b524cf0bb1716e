/*
 * Supplies the default lobby step after a purchase: save the record, redraw the live panels, then
 * broadcast the red-dot check. Minus_Sp and Set_Sp change the record in memory without saving, so
 * a save has to follow them.
 */
#include "economy/IUpgradeLobby.h"

#include <algorithm>
#include <vector>

#include "core/DataManager.h"
#include "economy/Status_Manager.h"
#include "economy/Upgrade_Passive.h"
#include "engine/core/GameObject.h"

void IUpgradeLobby::Savedata_Lobby() {
  SaveAndRedrawEconomy();
  PlayEffect(kCheck_Red_Icon);
}

void IUpgradeLobby::Minus_Sp(int amount) {
  // Points never go below zero, whatever a hand-edited record held.
  if (DataManager* dm = DataManager::Instance()) dm->gameData.Now_Sp = std::max(0, dm->gameData.Now_Sp - amount);
}

// A negative value is stored as 0.
void IUpgradeLobby::Set_Sp(int value) {
  if (DataManager* dm = DataManager::Instance()) dm->gameData.Now_Sp = std::max(0, value);
}

void IUpgradeLobby::SaveAndRedrawEconomy() {
  if (DataManager* dm = DataManager::Instance()) dm->SaveData();
  if (Upgrade_Passive* p = Upgrade_Passive::instance.get()) p->SetUI_Datas();
  if (Status_Manager* s = Status_Manager::instance.get()) s->SetUI_Invens();
}

namespace {

template <class... Arg>
void Broadcast(std::string_view message, Arg... arg) {
  // Copied first: an effect makes objects.
  const std::vector<engine::GameObject*> all = engine::AllGameObjects();
  // Refs are tested again at sending, because a handler may destroy an object further down the
  // list. Activity is tested once, while collecting, so an object switched off by an earlier
  // handler is still sent the message.
  std::vector<engine::Ref<engine::GameObject>> live;
  for (engine::GameObject* go : all)
    if (go && go->activeInHierarchy()) live.emplace_back(go);
  for (const auto& r : live)
    if (engine::GameObject* go = r.get()) go->SendMessage(message, arg...);
}

}  // namespace

void IUpgradeLobby::PlayEffect(std::string_view message) { Broadcast(message); }
void IUpgradeLobby::PlayEffect(std::string_view message, int arg) { Broadcast(message, arg); }
