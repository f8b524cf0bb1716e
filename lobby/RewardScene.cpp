/*
 * Copies the reward log into its labels once at Start, so lines logged later show only when the
 * scene is opened again. Escape loads BackScene, while the Toback message switches off the log
 * overlay.
 */
#include "lobby/RewardScene.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

void RewardScene::Start() {
  RewardManager* log = RewardManager::instance.get();
  if (!log) engine::Debug::LogError("RewardScene: no reward log; showing empty lines");
  for (size_t i = 0; i < REWARDSTRING.size(); ++i) {
    // Labels, strings and log lines are all sized by kLines, so one index fits all three.
    REWARDSTRING[i] = log ? log->DebugText[i] : std::string();
    if (engine::UILabel* l = Label_Reard[i].get()) l->SetText(REWARDSTRING[i]);
  }
}

void RewardScene::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::SceneManager::LoadScene(BackScene);
}

void RewardScene::Toback() {
  if (RewardManager* log = RewardManager::instance.get()) log->ShowText = false;
}

const engine::MessageTable& RewardScene::Messages() const {
  static const engine::MessageTable t{{"Toback", &RewardScene::Toback}};
  return t;
}
