#include "core/loading.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"

void LoadingBase::Start() {
  // A battle left from its pause panel arrives here with the time scale at 0.
  engine::Time::timeScale = 1.0f;
  engine::PlayerPrefs::SetInt("bgm", 0);
  streamtime = 0.0f;
  boolscene = true;
}

void LoadingBase::Update() {
  streamtime += engine::Time::deltaTime;
  if (streamtime >= static_cast<float>(Time_Next) && boolscene) {
    LoadNext();
    boolscene = false;
  }
  progress_ = Time_Next > 0 ? streamtime / static_cast<float>(Time_Next) : 1.0f;
  if (engine::UIProgressBar* bar = persent_bar.get()) bar->SetValue(progress_);
}

void loading::LoadNext() { engine::SceneManager::LoadScene(NextScene); }
