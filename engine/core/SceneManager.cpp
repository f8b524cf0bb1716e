/*
 * Keeps scene builders by name and swaps scenes: the old objects are destroyed, then the named
 * builder runs. LoadScene only records a pending name, which RunPendingLoad takes up later, while
 * LoadSceneNow goes straight to Load unless the world is in a frame or busy. Both paths clear the
 * pending request in the shared state before they load, so one made by a builder or the listener
 * survives for the next run.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct SceneState {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::string active;
  std::string pending;
  bool loadPending = false;
  std::function<void(const std::string&)> listener;
};

SceneState& State() {
  // Allocated once and never freed, so calls made during exit still find it.
  static auto* state = new SceneState;
  return *state;
}

void Load(const std::string& name) {
  SceneState& s = State();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) return;
  SceneManager::Builder builder = it->second;  // a builder may register scenes

  World& w = World::Get();
  const bool wasBusy = w.busy;
  // Set before anything is destroyed, so a LoadSceneNow from OnDestroy or the builder is deferred
  // instead of nesting.
  w.busy = true;
  w.FlushDestroys();
  // OnDestroy of a released object may make new ones; they belong to the old scene too.
  for (int pass = 0; pass < 8; ++pass) {
    std::vector<GameObject*> roots = w.NonPersistentRoots();
    if (roots.empty()) break;
    for (GameObject* go : roots) w.RequestDestroy(go);
    w.FlushDestroys();
  }
  // Set before the builder runs, so it already reads the new scene's name.
  s.active = name;
  if (builder) builder();
  w.busy = wasBusy;
  // Copied, since the listener may replace itself through SetLoadListener while it runs.
  auto listener = s.listener;
  if (listener) listener(name);
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
  State().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::Exists(std::string_view name) {
  return State().builders.find(name) != State().builders.end();
}

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> out;
  for (const auto& [name, b] : State().builders) out.push_back(name);
  return out;
}

void SceneManager::LoadScene(std::string_view name) {
  if (name.empty() || !Exists(name)) {
    Debug::LogError("LoadScene: unknown scene '" + std::string(name) + "'");
    return;
  }
  SceneState& s = State();
  // A second request before the load runs replaces the first.
  s.pending = name;
  s.loadPending = true;
}

void SceneManager::LoadSceneNow(std::string_view name) {
  if (name.empty() || !Exists(name)) {
    Debug::LogError("LoadScene: unknown scene '" + std::string(name) + "'");
    return;
  }
  World& w = World::Get();
  // Freeing objects under a running callback would pull the ground from under it.
  if (w.inFrame || w.busy) {
    LoadScene(name);
    return;
  }
  SceneState& s = State();
  s.pending.clear();
  s.loadPending = false;
  Load(std::string(name));
}

const std::string& SceneManager::ActiveSceneName() { return State().active; }
bool SceneManager::LoadPending() { return State().loadPending; }
const std::string& SceneManager::PendingSceneName() { return State().pending; }

void SceneManager::SetLoadListener(std::function<void(const std::string&)> listener) {
  State().listener = std::move(listener);
}

namespace scenes_internal {

void RunPendingLoad() {
  SceneState& s = State();
  if (!s.loadPending) return;
  std::string name = std::move(s.pending);
  s.pending.clear();
  s.loadPending = false;
  Load(name);
}

// Builders stay registered; the active name, the pending request and the listener are dropped.
void Reset() {
  SceneState& s = State();
  s.active.clear();
  s.pending.clear();
  s.loadPending = false;
  s.listener = nullptr;
}

}  // namespace scenes_internal
}  // namespace engine
