/*
 * Answers the notice's two buttons, a plain close and a jump to the shop scene, both ending in
 * Close, whose flag turns away later presses.
 */
#include "lobby/Label_Message_notenough.h"

#include "core/EffectManager.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

void ClickSound() {
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
}

}  // namespace

void Label_Message_notenough::Close() {
  closed_ = true;
  if (EffectManager* fx = EffectManager::instance.get()) fx->State_enough = true;
  engine::GameObject* go = This.get();
  engine::Destroy(go ? go : gameObject());
}

void Label_Message_notenough::Desthisob() {
  if (closed_) return;
  ClickSound();
  Close();
}

void Label_Message_notenough::toscene(int n) {
  if (closed_) return;
  // Stored before the scene loads; 2 is written as it is, while -1 or 4 leaves the last stored tab
  // in place.
  if (n >= 0 && n <= 3) engine::PlayerPrefs::SetInt("SHOP", n);
  ClickSound();
  engine::SceneManager::LoadScene(kShopScene);
  Close();
}

const engine::MessageTable& Label_Message_notenough::Messages() const {
  static const engine::MessageTable t{
      {"Desthisob", &Label_Message_notenough::Desthisob},
      {"toscene", &Label_Message_notenough::toscene},
  };
  return t;
}
