/*
 * Plays on Awake; without an effect manager it stays silent.
 */
#include "battle/Ef_Play_ingame.h"

#include "battle/IngameEffectManager.h"

void Ef_Play_ingame::Awake() {
  if (IngameEffectManager* fx = IngameEffectManager::instance.get()) fx->PlayAudioEffect(SFXNUM);
}
