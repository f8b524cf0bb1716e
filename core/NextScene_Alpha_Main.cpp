/*
 * Specialises the shared fade for the launch: both fade directions end in the same wait, after
 * which toscene_go picks the scene by the stored consent value.
 */
#include "core/NextScene_Alpha_Main.h"

#include "core/SceneNames.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"

NextScene_Alpha_Main::NextScene_Alpha_Main() {
  TransTime = 2.5f;
  WaitTime = 1.5f;
  NextScne = std::string(scene_names::kConsent);
  ThisType = TYPE::FadeOut;
}

engine::UISprite* NextScene_Alpha_Main::FadeTarget() {
  if (engine::UISprite* sprite = ThisSprite.get()) return sprite;
  return SceneFade::FadeTarget();
}

void NextScene_Alpha_Main::toscene_go() {
  if (engine::PlayerPrefs::GetInt("GDPR_COUNTY_AGREE", 0) != 0)
    engine::SceneManager::LoadScene(NextScne_Agreed);
  else
    engine::SceneManager::LoadScene(NextScne);
}

// Goes through GOnext instead of loading directly, so WaitTime applies to a fade-in too.
void NextScene_Alpha_Main::OnFadeInEnd() { StartCoroutine("GOnext", GOnext()); }

void NextScene_Alpha_Main::OnWaitEnd() { toscene_go(); }
