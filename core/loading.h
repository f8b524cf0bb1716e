#pragma once
// The plain loading scene: waits a configured time with a progress bar, then loads a scene.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Where a loading scene shows its progress (0..1). Until the UI progress bar exists the
// value lives on the component alone; the UI module installs this to fill the bar.
struct ProgressBarAdapter {
  static inline std::function<void(engine::GameObject*, float)> write;
};

// Shared by both loading scenes: the wait, the bar and the one load.
class LoadingBase : public engine::Component {
 public:
  int Time_Next = 1;
  engine::Ref<engine::GameObject> persent_bar;
  float streamtime = 0.0f;
  bool boolscene = true;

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
