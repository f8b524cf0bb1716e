/*
 * Closes the notice and records the dismissal in a static flag, which outlives the destroyed
 * object and any scene change.
 */
#include "core/Notice_Popup.h"

#include "core/EffectManager.h"
#include "engine/core/GameObject.h"

void Notice_Popup::DesThis() {
  dismissed = true;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
  engine::Destroy(gameObject());
}

const engine::MessageTable& Notice_Popup::Messages() const {
  static const engine::MessageTable t{{"DesThis", &Notice_Popup::DesThis}};
  return t;
}
