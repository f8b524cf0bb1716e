/*
 * Plays the slash sound numbered SFXNUM as the object wakes, or stays silent without an effect
 * manager.
 */
#include "battle/SFX_InGame_Slash.h"

#include "battle/IngameEffectManager.h"

void SFX_InGame_Slash::Awake() {
  if (IngameEffectManager* fx = IngameEffectManager::instance.get()) fx->PlayAudio_Slash(SFXNUM);
}
