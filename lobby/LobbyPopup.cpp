/*
 * Sets the lobby state, the UI_ACTIVE flag and the back-key stack together when a popup opens and
 * reverses all three when it closes.
 */
#include "lobby/LobbyPopup.h"

#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "lobby/Lobby_Script.h"
#include "lobby/Lobby_State.h"

void HoldLobbyForPopup(engine::GameObject* popup) {
  if (Lobby_Script* lobby = Lobby_Script::instance.get()) lobby->Lobby_State = lobby_state::kPopup;
  // While this is false, Lobby_Script::SetTab ignores tab presses.
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = false;
  EffectManager::PushBackPopup(popup);
}

void ReleaseLobbyFromPopup(engine::GameObject* popup) {
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
  if (Lobby_Script* lobby = Lobby_Script::instance.get()) lobby->Lobby_State = lobby_state::kNormal;
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = true;
  EffectManager::RemoveBackPopup(popup);
}
