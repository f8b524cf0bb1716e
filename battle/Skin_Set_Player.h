#pragma once
// Skin_Set_Player: puts the skin's look on the body's renderers.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}

class Skin_Set_Player : public engine::Component {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> PlayerObRender;
  // On a rig, the parts that wear the skin (the clothes); the others keep their colour.
  std::vector<std::string> skinParts{"Body", "Arm_L", "Arm_R"};

  void Start() override;
  void SetRenderer(int skin);
};
