#pragma once
// The parts of the weapon bag scene "5_Weapon", shared by its builder files.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Weapon_Script;

namespace weapon_scene {

inline constexpr engine::Color kGold{1.0f, 0.84f, 0.35f, 1.0f};
inline constexpr engine::Color kSoft{0.78f, 0.82f, 0.9f, 1.0f};
inline constexpr engine::Color kRowFace{0.17f, 0.19f, 0.26f, 0.95f};
inline constexpr engine::Color kCellFace{0.1f, 0.11f, 0.15f, 1.0f};

// The craft tab (state 4): its page tabs, the stone, chest and key rows and the material page.
void BuildCraftTab(engine::GameObject* ui, Weapon_Script* bag);

}  // namespace weapon_scene
