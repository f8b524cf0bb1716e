#pragma once
// WeaponSet: shows a rig's weapon model and glow; on the battle rig also the animation set
// and the weapon trail's end and colour that go with the weapon.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class TrailRenderer;
}

class WeaponSet : public engine::Component {
 public:
  static constexpr std::string_view kMsgSetWeaponSet = "SetWeaponSet";

  bool INGAME = false;
  std::vector<engine::Ref<engine::GameObject>> WeaponOb;   // one model per weapon id
  std::vector<engine::Ref<engine::GameObject>> FX_WAEPON;  // glows by glow kind
  engine::Ref<engine::TrailRenderer> TrailMat;              // the weapon trail
  std::vector<engine::Ref<engine::GameObject>> TrailEnd;    // [2] is the trail's end
  engine::Ref<engine::Animator> PlayerAnimator;
  bool INBOOK = false;

  void Start() override;
  const engine::MessageTable& Messages() const override;

  void SetWeaponSet(int weapon);

  // The trail colour of a weapon effect kind; false for kinds above 11 (colour unchanged).
  static bool TrailColour(int efType, engine::Color& out);
};
