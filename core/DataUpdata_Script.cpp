/*
 * Repairs a loaded player record in place, then moves on to the next scene. Start runs both
 * repairs before Update counts towards the scene change, and the DataSettingUpdate message runs
 * them again on request. Each repair has two forms: the member form fetches the loaded record, or
 * gives up when there is none, and hands it to the static form with a callback that saves. What
 * needs repair is read from the record's own values, so a record already repaired passes through
 * unchanged and unsaved.
 */
#include "core/DataUpdata_Script.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "rules/DataBaseScript.h"

namespace {

// The loaded record, or null (logged) while the save manager has not taken it in: repairing
// the constructor's record would be storing over the player's progress.
DataManager* LoadedManager(const char* caller) {
  DataManager* dm = Singleton<DataManager>::Instance();
  if (!dm->RecordReady()) {
    engine::Debug::LogError(std::string(caller) + ": the record is not loaded; no repair");
    return nullptr;
  }
  return dm;
}

void StoreWith(DataManager* dm) { dm->SaveData(); }

}  // namespace

const engine::MessageTable& DataUpdata_Script::Messages() const {
  static const engine::MessageTable t{{"DataSettingUpdate", &DataUpdata_Script::DataSettingUpdate}};
  return t;
}

void DataUpdata_Script::Start() {
  streamtime = 0.0f;
  boolscene = true;
  FirstSkillHave();
  Check_Chest_Update_20250326();
}

void DataUpdata_Script::Update() {
  streamtime += engine::Time::deltaTime;
  // boolscene lets the load happen once, although streamtime stays past the limit afterwards; a
  // Time_Next of 0 loads on the first Update.
  if (boolscene && streamtime >= static_cast<float>(Time_Next)) {
    boolscene = false;
    engine::SceneManager::LoadScene(NextScene);
  }
}

void DataUpdata_Script::DataSettingUpdate() {
  FirstSkillHave();
  Check_Chest_Update_20250326();
}

void DataUpdata_Script::FirstSkillHave() {
  DataManager* dm = LoadedManager("FirstSkillHave");
  if (!dm) return;
  FirstSkillHave(dm->gameData, [dm] { StoreWith(dm); });
}

void DataUpdata_Script::Check_Chest_Update_20250326() {
  DataManager* dm = LoadedManager("Check_Chest_Update_20250326");
  if (!dm) return;
  Check_Chest_Update_20250326(dm->gameData, [dm] { StoreWith(dm); });
}

void DataUpdata_Script::FirstSkillHave(GameData& d, const std::function<void()>& store) {
  constexpr std::size_t kGrantedSkills = 5;
  constexpr int kSlotSkill[3] = {1, 2, 3};

  // A record stored with shorter arrays keeps its length; what it cannot hold is skipped.
  if (d.PetHave.size() < kGrantedSkills || d.SkillEquip.size() < 3 || d.Ult_Bool.size() < 2) {
    engine::Debug::LogError("FirstSkillHave: the record's skill arrays are short (" +
                            std::to_string(d.PetHave.size()) + ", " +
                            std::to_string(d.SkillEquip.size()) + ", " +
                            std::to_string(d.Ult_Bool.size()) + "); repairing what they hold");
  }

  // A missing first skill marks a record that still needs the starting grant. Slots already in use
  // keep their skill: {0, 7, 0} becomes {1, 7, 3}.
  if (!d.PetHave.empty() && !d.PetHave[0]) {
    for (std::size_t i = 0; i < std::min(kGrantedSkills, d.PetHave.size()); ++i) d.PetHave[i] = true;
    for (std::size_t slot = 0; slot < std::min<std::size_t>(3, d.SkillEquip.size()); ++slot)
      if (d.SkillEquip[slot] == 0) d.SkillEquip[slot] = kSlotSkill[slot];
    store();
  }
  // Catches records that own the first skill but have an empty slot; after the grant above there
  // is nothing left to fill. Each filled slot is saved on its own.
  for (std::size_t slot = 0; slot < std::min<std::size_t>(3, d.SkillEquip.size()); ++slot) {
    if (d.SkillEquip[slot] != 0) continue;
    d.SkillEquip[slot] = kSlotSkill[slot];
    store();
  }
  if (d.Equiped_Ult == 0) {
    d.Equiped_Ult = 1;
    for (std::size_t i = 0; i < std::min<std::size_t>(2, d.Ult_Bool.size()); ++i) d.Ult_Bool[i] = true;
    store();
  }
}

void DataUpdata_Script::Check_Chest_Update_20250326(GameData& d, const std::function<void()>& store) {
  // Stars count from 1, so index 0 is left alone. The size test keeps size() - 1 from wrapping
  // round on an empty array.
  const std::size_t lastStar = std::min<std::size_t>(5, d.ITEM_BOX.size() == 0 ? 0 : d.ITEM_BOX.size() - 1);
  bool any = false;
  for (std::size_t star = 1; star <= lastStar; ++star) any = any || d.ITEM_BOX[star] > 0;
  if (!any) return;

  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  bool moved = false;
  for (std::size_t star = 1; star <= lastStar; ++star) {
    const int count = d.ITEM_BOX[star];
    if (count <= 0) continue;
    const int index = rules.Get_Chest_Index_by_Star(static_cast<int>(star));
    if (index < 0 || static_cast<std::size_t>(index) >= d.material.size()) {
      // The old count stays where it is rather than being lost.
      engine::Debug::LogError("Check_Chest_Update_20250326: no material slot " + std::to_string(index) +
                              " for chests of star " + std::to_string(star));
      continue;
    }
    int& have = d.material[static_cast<std::size_t>(index)];
    // Added in 64 bits and capped: 2147483600 + 100 stores 2147483647 instead of overflowing.
    have = static_cast<int>(std::min<long long>(static_cast<long long>(have) + count, INT32_MAX));
    // Emptying the old slot keeps a second run from adding the same chests again.
    d.ITEM_BOX[star] = 0;
    moved = true;
  }
  if (moved) store();
}
