#pragma once
// What every lobby-side screen carries until its own scene replaces the placeholder: the
// currency top bar. (The countdowns live on the persistent root, so they run in every scene.)
#include "engine/core/GameObject.h"

// The top bar under the scene's UI root: gold, gems, keys and the two dungeon tickets.
void PlaceTopBar(engine::GameObject* uiRoot);
