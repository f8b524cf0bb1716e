#include "scenes/ScenePlaceholder.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void ScenePlaceholder::Start() {
  engine::Debug::Log("Scene " + SceneName + " (placeholder)");
  if (!NextScene.empty()) StartCoroutine("GoNext", GoNext());
}

engine::Routine ScenePlaceholder::GoNext() {
  co_await engine::WaitForSeconds(WaitTime);
  engine::SceneManager::LoadScene(NextScene);
}

void BuildPlaceholder(std::string_view scene, std::string_view next, float wait) {
  auto* p = engine::GameObject::Create("Placeholder")->AddComponent<ScenePlaceholder>();
  p->SceneName = scene;
  p->NextScene = next;
  p->WaitTime = wait;
}
