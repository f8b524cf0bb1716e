#pragma once
// The plain loading scene: waits a configured time with a progress bar, then loads a scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIProgressBar.h"

// Shared by both loading scenes: the wait, the bar and the one load.
class LoadingBase : public engine::Component {
 public:
  int Time_Next = 1;
  engine::Ref<engine::UIProgressBar> persent_bar;
  float streamtime = 0.0f;
  bool boolscene = true;

  // What the bar shows (kept also when there is no bar).
  float Progress() const { return progress_; }

  void Start() override;
  void Update() override;

 protected:
  virtual void LoadNext() = 0;

 private:
  float progress_ = 0.0f;
};

class loading : public LoadingBase {
 public:
  std::string NextScene;

 protected:
  void LoadNext() override;
};
