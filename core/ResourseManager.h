#pragma once
// The battle's look assets, set in the scene: skin materials, animator controllers and the
// charge and start effects the character look picks from.
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class ResourseManager : public engine::Component {
 public:
  static inline engine::Ref<ResourseManager> instance;

  // Scene settings.
  std::vector<engine::Color> PlayerSkin;  // the body material of each skin
  std::vector<engine::AnimatorControllerRef> PlayerAnimator_;
  std::vector<std::string> EF_CHARGE;  // effect template names
  std::string FX_START;                // effect template name

  void Awake() override;
  void Start() override;
};
