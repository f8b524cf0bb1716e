/*
 * Turns the weapon model and eases the camera between a far and a near view every frame. The
 * animator's flag picks the direction, zoom_ holds the progress, and both the eye and the optional
 * panel picture are placed from it, so they move in step.
 */
#include "economy/WeaponPreview.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/PreviewView.h"
#include "engine/ui/UIWidget.h"

void WeaponPreview::SetWeaponSet(int weapon) {
  weapon_ = weapon;
  // The look component checks the id against its models and logs one it does not hold.
  if (WeaponSet* look = Look.get()) look->SetWeaponSet(weapon);
}

void WeaponPreview::Update() {
  const float dt = engine::Time::deltaTime;
  // The remainder keeps the angle within one turn; at 45 degrees per second it wraps every 8
  // seconds.
  angle_ = std::fmod(angle_ + TurnSpeed * dt, 360.0f);
  if (engine::GameObject* t = Turn.get()) t->transform().localRotation = engine::Quaternion::Euler(0.0f, angle_, 0.0f);
  const engine::Animator* cam = CamAnimator.get();
  const bool near = cam && cam->GetBool(kViewParameter);
  // With ZoomTime 0.4, a frame of 0.1 seconds moves the zoom by 0.25. A time of zero or less jumps
  // in one frame.
  const float step = ZoomTime > 0.0f ? dt / ZoomTime : 1.0f;
  // Changing direction midway continues from the current zoom, without a jump.
  zoom_ = std::clamp(zoom_ + (near ? step : -step), 0.0f, 1.0f);
  if (engine::PreviewView* v = View.get()) v->eye = EyeFar + (EyeNear - EyeFar) * zoom_;
  if (MovesPanel) {
    if (auto* w = gameObject()->GetComponent<engine::UIWidget>()) {
      const engine::Vector2 pos = PanelFarPos + (PanelNearPos - PanelFarPos) * zoom_;
      const engine::Vector2 size = PanelFarSize + (PanelNearSize - PanelFarSize) * zoom_;
      gameObject()->transform().localPosition = {pos.x, pos.y, 0.0f};
      w->width = size.x;
      w->height = size.y;
    }
  }
}

const engine::MessageTable& WeaponPreview::Messages() const {
  static const engine::MessageTable t{{kMsgSetWeaponSet, &WeaponPreview::SetWeaponSet}};
  return t;
}
