#pragma once
// The lobby tests' scene: the feedback scene (UI root, run state, feedback service, texts
// "T<id>") plus a save manager with a new game and the lobby's hub components.
#include "FeedbackFixture.h"
#include "core/DataManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lobby/Lobby_Script.h"
#include "lobby/Lobby_Thornwhisk.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/Quest_Script.h"
#include "lobby/Unlock_Lv_Manager.h"

namespace lobbytest {

class LobbyTest : public feedbacktest::FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    dm = DataManager::Instance();
    Step();  // the save manager starts: a new game is made and stored
    ASSERT_TRUE(dm->RecordReady());
  }

  GameData& D() { return dm->gameData; }

  // The hub's components on one object, woken together like the scene's.
  engine::GameObject* MakeHub(bool withPanel = true) {
    engine::GameObject* hub = engine::GameObject::Create("Hub");
    hub->SetActive(false);
    lobby = hub->AddComponent<Lobby_Script>();
    hub->AddComponent<Unlock_Lv_Manager>();
    uiScript = hub->AddComponent<Lobby_UI_Script>();
    quests = hub->AddComponent<Quest_Script>();
    if (withPanel) panel = hub->AddComponent<Lobby_Thornwhisk>();
    hub->SetActive(true);
    return hub;
  }

  // The record as stored.
  GameData Stored() {
    GameData now = dm->gameData;
    dm->LoadData();
    GameData stored = dm->gameData;
    dm->gameData = now;
    return stored;
  }

  DataManager* dm = nullptr;
  Lobby_Script* lobby = nullptr;
  Lobby_UI_Script* uiScript = nullptr;
  Quest_Script* quests = nullptr;
  Lobby_Thornwhisk* panel = nullptr;
};

}  // namespace lobbytest
