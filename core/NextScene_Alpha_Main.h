#pragma once
// The launch splash: fades the full-screen sprite away, then goes on to the consent scene,
// or straight to the first splash once consent has been given.
#include <string>

#include "core/NextScene_Alpha.h"
#include "engine/core/Object.h"

class NextScene_Alpha_Main : public SceneFade {
 public:
  NextScene_Alpha_Main();

  engine::Ref<engine::GameObject> ThisSprite;  // the sprite that fades; its own object when unset
  std::string NextScne_Agreed = "1_AD";

  void toscene_go();

 protected:
  engine::GameObject* FadeTarget() override;
  void OnFadeInEnd() override;
  void OnWaitEnd() override;
};
