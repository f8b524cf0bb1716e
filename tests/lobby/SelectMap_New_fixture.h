#pragma once
// The selection screen as the game builds it, on a record owned by the test, with the ticket
// rules, the feedback service and the run state beside it.
#include <string>

#include "FeedbackFixture.h"
#include "core/DB_Dungeon_Manager.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UI.h"
#include "lobby/SelectMap_New.h"
#include "scenes/Scenes.h"

namespace selecttest {

class SelectTest : public feedbacktest::FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    FillLanguage(1300, 1600);
    engine::SceneManager::Register("8_Loading_togame", [] {});
    engine::SceneManager::Register("5_Weapon", [] {});
    dungeon = engine::GameObject::Create("Dungeon")->AddComponent<DB_Dungeon_Manager>();
    record.Now_Ticket[1] = 1;
    record.Now_Ticket[2] = 1;
  }

  // Builds "15_Select" into the current scene and lets its components start.
  SelectMap_New* Open() {
    BuildScene_15_Select();
    Step();
    return SelectMap_New::instance.get();
  }

  // An object below the screen's root "Select".
  static engine::GameObject* At(std::string_view rest) {
    SelectMap_New* s = SelectMap_New::instance.get();
    engine::Transform* t = s ? s->transform().Find(rest) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  static bool Shown(std::string_view rest) {
    engine::GameObject* go = At(rest);
    return go && go->activeInHierarchy();
  }
  static std::string Text(std::string_view rest) {
    engine::GameObject* go = At(rest);
    engine::UILabel* l = go ? go->GetComponent<engine::UILabel>() : nullptr;
    return l ? l->text() : "<no label>";
  }
  template <class T>
  static T* Get(std::string_view rest) {
    engine::GameObject* go = At(rest);
    return go ? go->GetComponent<T>() : nullptr;
  }

  DB_Dungeon_Manager* dungeon = nullptr;
};

}  // namespace selecttest
