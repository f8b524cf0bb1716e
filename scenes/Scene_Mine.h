#pragma once
// What the lobby places for the mine: its button's working mark and gem count.
#include "engine/core/GameObject.h"

// Adds the working mark and the "+n" gem count to the lobby's mine button (and makes sure the
// run's mine exists, so gems accrue from the first lobby on).
void PlaceMineLobby(engine::GameObject* mineButton);
