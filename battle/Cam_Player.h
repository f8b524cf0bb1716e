#pragma once
// Cam_Player: the battle camera's follow behaviour, with three distance presets chosen by
// the preference "CAM_VIEW". Walls between the camera and the fighter turn see-through.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class MeshRenderer;
}

class Cam_Player : public engine::Component {
 public:
  static inline engine::Ref<Cam_Player> instance;
  static constexpr std::string_view kPrefCamView = "CAM_VIEW";
  static constexpr std::string_view kMsgSetCam_View = "SetCam_View";

  engine::Ref<engine::GameObject> target;  // followed through its transform
  float distance = 10.0f;
  float height = 5.0f;
  float heightDamping = 2.0f;
  float rotationDamping = 0.0f;
  float zoomRate = 80.0f;
  float maxDistance = 7.9f;
  float minDistance = 3.5f;
  float maxHeight = 5.9f;
  float minHeight = 1.5f;
  // Half the arena's width: the point followed stays this far from the middle, so the view
  // stops at the walls (0: no limit).
  float arenaLimit = 0.0f;
  // Alpha of a wall that stands between the camera and the fighter.
  float wallFadeAlpha = 0.25f;
  // Scroll axis per wheel notch: the wheel reports whole notches.
  static constexpr float kAxisPerNotch = 0.1f;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  const engine::MessageTable& Messages() const override;

  void SetCam_View();
  // Widens the limits so each of the three presets fits inside them.
  void CoverPresets();
  // One follow step with the frame time dt and the scroll axis.
  void Follow(float dt, float scroll);
  // Fades the walls on the line from the camera to the fighter's body and restores the ones
  // no longer on it.
  void FadeWalls();

 private:
  struct Faded {
    engine::Ref<engine::MeshRenderer> renderer;
    float alpha = 1.0f;  // its own alpha, put back when it is out of the way
  };
  std::vector<Faded> faded_;
};
