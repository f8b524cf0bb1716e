#pragma once
// What every lobby-side screen carries until its own scene replaces the placeholder: the
// countdown component (video and free-draw cooldowns, dungeon ticket refill) and the
// currency top bar.
#include "engine/core/GameObject.h"

// Places the countdowns in the scene being built.
void PlaceCountdowns();

// The top bar under the scene's UI root: gold, gems, keys and the two dungeon tickets.
void PlaceTopBar(engine::GameObject* uiRoot);
