#pragma once
// A lobby popup that blanks the hub while it is up: the lobby stops taking input and the popup
// joins the back-key stack; releasing it puts both back with the close sound.
#include "engine/core/GameObject.h"

void HoldLobbyForPopup(engine::GameObject* popup);
void ReleaseLobbyFromPopup(engine::GameObject* popup);
