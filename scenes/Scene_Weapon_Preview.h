#pragma once
// The weapon-only preview holder the weapon screens place in a panel: a backdrop sprite that
// carries the PreviewView and the WeaponPreview (receiver of "SetWeaponSet"), and the turning
// models on their own render layer at a spot of the world no camera of the screen looks at.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
}
class WeaponPreview;

// The render layer of the weapon pictures (the lobby's character uses layer 1).
inline constexpr int kWeaponPreviewLayer = 2;

// name: the panel object's name (the bag's "ObejctWeapon", the book's "OB_3DWEAPON").
// cam: an animator with the bool "View" that brings the eye close (may be null).
// at: where in the world the models stand; two previews of one scene need two spots.
WeaponPreview* MakeWeaponPreview(engine::GameObject* parent, std::string_view name, float width, float height,
                                 engine::Vector2 pos, int depth, engine::Animator* cam = nullptr,
                                 engine::Vector3 at = {0.0f, -50.0f, 0.0f});
