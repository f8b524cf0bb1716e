/*
 * Turns elapsed time into gems. Update passes each frame's deltaTime to Mine_Mining, which adds
 * gems while Mine_Active is set and stores each new count at once. SetMine derives the interval
 * and capacity from the player record, so it must run again after an upgrade.
 */
#include "lobby/MineManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/DevOverlay.h"
#include "rules/DataBaseScript.h"

// Instance is set only in Start, so the search by type is what finds a mine that exists but has
// not started yet.
MineManager* MineManager::Ensure() {
  if (MineManager* m = Instance.get()) return m;
  if (MineManager* m = engine::FindObjectOfType<MineManager>()) return m;
  engine::GameObject* go = engine::GameObject::Create("MineManager");
  engine::DontDestroyOnLoad(go);
  return go->AddComponent<MineManager>();
}

void MineManager::Start() {
  Mine_Active = false;
  Instance = this;
  StreamInterval = 0.0f;
  SetMine();
}

void MineManager::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void MineManager::SetMine() {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  const GameData& d = DataBaseScript::Record();
  GetInterval = std::max(kMinInterval, static_cast<float>(rules.Get_Mine_Data_Spdup(d)));
  MaxGetGem = rules.Get_Mine_Data_Maxup(d);
  // The count lives in plain preferences: never trust more than the mine can hold.
  const int stored = engine::PlayerPrefs::GetInt(kPrefMineGem, 0);
  // std::clamp needs ordered bounds, hence the inner max for a negative capacity. With a capacity
  // of 10, a stored 25 becomes 10 and is written back.
  GetGem = std::clamp(stored, 0, std::max(0, MaxGetGem));
  if (GetGem != stored) {
    engine::Debug::LogError("MineManager: stored count " + std::to_string(stored) + " is outside 0 to the capacity " +
                            std::to_string(MaxGetGem) + ", read as " + std::to_string(GetGem));
    engine::PlayerPrefs::SetInt(kPrefMineGem, GetGem);
  }
  // A count of zero leaves the flag alone, so a refresh after an upgrade does not stop a working
  // mine.
  if (GetGem != 0) Mine_Active = true;
}

void MineManager::Update() {
  Mine_Mining(engine::Time::deltaTime);
  if (TestMode) {
    engine::DevOverlay::Label("GET GEM : " + std::to_string(GetGem), {0.0f, 0.0f, 300.0f, 100.0f});
    engine::DevOverlay::Label(": " + std::to_string(StreamInterval) + "/" + std::to_string(GetInterval),
                              {0.0f, 100.0f, 300.0f, 100.0f});
  }
}

void MineManager::Mine_Mining(float dt) {
  if (!Mine_Active) return;
  StreamInterval += dt;
  // A call adds at most one gem and drops the remainder: at an interval of 60, 60.4 restarts from
  // 0. A full mine keeps cycling without adding.
  if (StreamInterval > GetInterval) {
    if (GetGem < MaxGetGem) {
      GetGem += 1;
      engine::PlayerPrefs::SetInt(kPrefMineGem, GetGem);
    }
    StreamInterval = 0.0f;
  }
}

void MineManager::TouchMine() { StreamInterval += 0.3f; }
