/*
 * Default answers: sign-in shows a message, and a cloud read reports an error immediately.
 */
#include "lobby/ILobbySocial.h"

#include "core/EffectManager.h"
#include "lobby/Lobby_Script.h"

void ILobbySocial::Login_Go() {
  if (EffectManager* fx = EffectManager::instance.get()) fx->SYS_MSG_NEED_LOGIN();
}

void ILobbySocial::Load_Cloud(Lobby_Script& lobby) { lobby.loadend_error(); }
