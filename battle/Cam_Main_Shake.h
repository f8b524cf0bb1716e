#pragma once
// Cam_Main_Shake: plays one of the battle camera's shakes through its animator.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class Cam_Main_Shake : public engine::Component {
 public:
  static inline engine::Ref<Cam_Main_Shake> instance;
  static constexpr std::string_view kMsgShake_Cam = "Shake_Cam";

  engine::Ref<engine::Animator> ANI_CAM;

  void Awake() override;
  void OnDestroy() override;
  const engine::MessageTable& Messages() const override;

  void Shake_Cam(int index);
};
