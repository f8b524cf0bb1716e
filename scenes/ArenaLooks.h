#pragma once
// How each battle arena looks by its theme: the ground's grain, the walls' style, the scenery
// beyond them, the sky, the sun and the haze. The arena's shape (floor, walls, pillars and
// their colliders) stays the battle scene's; this only dresses it.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace battle_arena {

enum class Theme { Forest, Desert, Swamp, Castle, Snow, Peaks, Cave, Ruins, Temple, Crystal, Volcano, Graveyard, Citadel, Count };

// The theme of a battle scene's arena: chapters 0..14, then boss raid, golem, death knight.
Theme ThemeOf(int arenaIndex);
std::string_view ThemeName(Theme theme);
// The first arena dressed in the theme (-1 when none is).
int FirstArenaOf(Theme theme);

// Paints the floor block and its surroundings (a renderer on the floor's object).
void DressGround(engine::MeshRenderer& floor, Theme theme);
// Gives a wall block (renderer of size `size`) its theme's stones, logs or ice as rig parts,
// so fading the wall's own material fades all of it.
void DressWall(engine::MeshRenderer& wall, Theme theme, engine::Vector3 size);
// A pillar inside the arena, dressed the same way.
void DressPillar(engine::MeshRenderer& pillar, Theme theme, engine::Vector3 size);
// The sky, the sun with its light and haze, the scenery beyond the walls and the small things
// lying on the ground, as children of arena. halfSize is the floor's half width.
void BuildSurroundings(engine::GameObject* arena, Theme theme, float halfSize);

}  // namespace battle_arena
