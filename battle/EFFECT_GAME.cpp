/*
 * Mutes once in Awake, so a later change of the setting does not reach it.
 */
#include "battle/EFFECT_GAME.h"

#include "battle/IngameEffectManager.h"
#include "engine/core/GameObject.h"

void EFFECT_GAME::Awake() {
  if (!thisaudio) thisaudio = gameObject()->GetComponent<engine::AudioSource>();
  if (engine::AudioSource* src = thisaudio.get(); src && IngameEffectManager::EffectsOff()) src->SetMute(true);
}
