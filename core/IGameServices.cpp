/*
 * Shows the sign-in message through EffectManager, or does nothing without one.
 */
#include "core/IGameServices.h"

#include "core/EffectManager.h"

void IGameServices::Login_Go() {
  if (EffectManager* fx = EffectManager::instance.get()) fx->SYS_MSG_NEED_LOGIN();
}
