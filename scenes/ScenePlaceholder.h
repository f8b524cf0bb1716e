#pragma once
// Stands in for a scene whose contents are not built yet: says which scene it is and, where
// the start-up chain goes on from it, loads the next scene after a short wait.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class ScenePlaceholder : public engine::Component {
 public:
  std::string SceneName;
  std::string NextScene;  // "" = stay
  float WaitTime = 1.0f;

  void Start() override;

 private:
  engine::Routine GoNext();
};

// Places the stand-in of the scene being built, with a UI Root showing the scene's name;
// returns that UI Root.
engine::GameObject* BuildPlaceholder(std::string_view scene, std::string_view next = {}, float wait = 1.0f);
