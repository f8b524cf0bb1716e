#pragma once
// The lobby's 7-day check-in: the panel and the two day components, placed by the lobby.
#include "engine/core/GameObject.h"

// Places the check-in components (always active, so the clock is read and the red dot drawn
// when the lobby starts) and builds the panel "UI_DAY7" under uiRoot, hidden; returns the
// panel for the lobby to show. Its close button sends "Btn_Lobby_" 0 to lobby; redDot is the
// lobby's check-in red dot (may be null).
engine::GameObject* PlaceCheckIn(engine::GameObject* uiRoot, engine::GameObject* lobby, engine::GameObject* redDot);
