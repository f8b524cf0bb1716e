#pragma once
// The battle scenes' shared builder pieces.
#include "engine/core/GameObject.h"

class Custom_Auto;
class GameScript;
class Game_Script;
class InGame_MapManager;

// The battle screen under the UI root: the HUD with the stick and the action buttons, the
// pause, result and defeat panels and the two banners, linked into the run, the HUD
// component and the wave director. Widget paths are "UI Root/UI_GAME/BTN_ATTACK" and so on.
void BuildBattleScreen(engine::GameObject* uiRoot, GameScript& run, Game_Script& hud, InGame_MapManager& map,
                       engine::GameObject* player, Custom_Auto& autoPlay);
