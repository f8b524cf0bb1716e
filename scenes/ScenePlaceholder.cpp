/*
 * Stands in for a scene by showing its name and, if a next scene is given, loading that one after
 * a wait; with an empty next it stays.
 */
#include "scenes/ScenePlaceholder.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "scenes/UiBuild.h"

void ScenePlaceholder::Start() {
  engine::Debug::Log("Scene " + SceneName + " (placeholder)");
  if (!NextScene.empty()) StartCoroutine("GoNext", GoNext());
}

engine::Routine ScenePlaceholder::GoNext() {
  co_await engine::WaitForSeconds(WaitTime);
  engine::SceneManager::LoadScene(NextScene);
}

engine::GameObject* BuildPlaceholder(std::string_view scene, std::string_view next, float wait) {
  // The scene's name on screen, so a window shows where the chain is.
  engine::GameObject* ui = MakeUIRoot();
  MakeLabel(ui, "SceneName", scene, 48.0f);
  // Start reads these fields, so they must be set before it runs.
  auto* p = engine::GameObject::Create("Placeholder")->AddComponent<ScenePlaceholder>();
  p->SceneName = scene;
  p->NextScene = next;
  p->WaitTime = wait;
  return ui;
}
