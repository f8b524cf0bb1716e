#pragma once
// The launch splash: fades the full-screen sprite away, then goes on to the consent scene,
// or straight to the first splash once consent has been given.
#include <string>

#include "core/NextScene_Alpha.h"
#include "core/SceneNames.h"
#include "engine/core/Object.h"
#include "engine/ui/UISprite.h"

class NextScene_Alpha_Main : public SceneFade {
 public:
  NextScene_Alpha_Main();

  engine::Ref<engine::UISprite> ThisSprite;  // the sprite that fades; its own object's when unset
  std::string NextScne_Agreed = std::string(scene_names::kAd);

  void toscene_go();

 protected:
  engine::UISprite* FadeTarget() override;
  void OnFadeInEnd() override;
  void OnWaitEnd() override;
};
