#pragma once
// Brings records written by earlier versions of the game up to date by their content, then
// goes on to the next scene of the start-up chain after a set wait.
#include <functional>
#include <string>

#include "engine/core/Component.h"

class GameData;

class DataUpdata_Script : public engine::Component {
 public:
  // Scene settings.
  int Time_Next = 0;
  std::string NextScene;

  float streamtime = 0.0f;
  bool boolscene = false;

  void Start() override;
  void Update() override;

  void DataSettingUpdate();
  void FirstSkillHave();
  void Check_Chest_Update_20250326();

  const engine::MessageTable& Messages() const override;

  // The repairs on a given record; store runs once for every step that changed it.
  static void FirstSkillHave(GameData& d, const std::function<void()>& store);
  static void Check_Chest_Update_20250326(GameData& d, const std::function<void()>& store);
};
