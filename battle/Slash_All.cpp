/*
 * Places the effect that the run's Index_Slash picks from the effect manager's list, at this
 * object's position and rotation, then destroys itself whether or not anything was placed.
 */
#include "battle/Slash_All.h"

#include <string>

#include "battle/GameScript.h"
#include "battle/IngameEffectManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void Slash_All::Start() {
  IngameEffectManager* fx = IngameEffectManager::instance.get();
  GameScript* run = GameScript::instance.get();
  if (fx && run) {
    int k = run->Index_Slash;
    // The range test comes first, so a bad index never reaches the list.
    if (k >= 0 && k < static_cast<int>(fx->EF_SLASH.size()) && !fx->EF_SLASH[k].empty()) {
      if (engine::GameObject* go = engine::Instantiate(fx->EF_SLASH[k])) {
        go->transform().SetPosition(transform().position());
        go->transform().SetRotation(transform().rotation());
      }
    } else {
      engine::Debug::Log("Slash_All: slash kind " + std::to_string(k) + " has no template, skipped");
    }
  }
  engine::Destroy(gameObject());
}
