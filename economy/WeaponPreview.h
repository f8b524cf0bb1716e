#pragma once
// WeaponPreview: the weapon-only picture of a panel (the bag's and the book's weapon model).
// It hears "SetWeaponSet" with a weapon id and shows that model through the battle's look
// component on its own preview layer, drawn into the panel by the PreviewView on the same
// object; the model turns slowly, and a camera animator's "View" brings the eye in close.
#include <string_view>

#include "battle/WeaponSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class PreviewView;
}  // namespace engine

class WeaponPreview : public engine::Component {
 public:
  static constexpr std::string_view kMsgSetWeaponSet = WeaponSet::kMsgSetWeaponSet;
  static constexpr std::string_view kViewParameter = "View";

  engine::Ref<WeaponSet> Look;                // the models, under Turn
  engine::Ref<engine::GameObject> Turn;       // turned about the vertical axis
  engine::Ref<engine::PreviewView> View;      // the panel's picture
  engine::Ref<engine::Animator> CamAnimator;  // optional: "View" true moves the eye in
  float TurnSpeed = 45.0f;                    // degrees per second
  engine::Vector3 EyeFar{0.0f, 0.7f, -4.8f};
  engine::Vector3 EyeNear{0.0f, 0.75f, -2.9f};
  float ZoomTime = 0.4f;  // seconds from far to near
  // When set, the close view also moves and grows the panel's picture (UI units).
  bool MovesPanel = false;
  engine::Vector2 PanelFarPos, PanelFarSize, PanelNearPos, PanelNearSize;

  void SetWeaponSet(int weapon);
  int Weapon() const { return weapon_; }
  // 0 far, 1 near.
  float Zoom() const { return zoom_; }

  void Update() override;
  const engine::MessageTable& Messages() const override;

 private:
  int weapon_ = 0;
  float zoom_ = 0.0f;
  float angle_ = 0.0f;
};
