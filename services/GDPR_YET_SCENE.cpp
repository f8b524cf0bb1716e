/*
 * Picks the next scene from the stored agreement, read afresh at each call; a missing value counts
 * as not agreed.
 */
#include "services/GDPR_YET_SCENE.h"

#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/Policy_Main.h"

const engine::MessageTable& GDPR_YET_SCENE::Messages() const {
  static const engine::MessageTable t{{"toscene_go", &GDPR_YET_SCENE::toscene_go}};
  return t;
}

void GDPR_YET_SCENE::toscene_go() {
  const bool agreed = engine::PlayerPrefs::GetInt(Policy_Main::kAgreeKey, 0) != 0;
  engine::SceneManager::LoadScene(agreed ? NextScne_Agreed : NextScne);
}
