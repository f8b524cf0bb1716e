/*
 * Polls the escape key and loads BackScene on a press. An existing State_Main blocks this while
 * its UI_ACTIVE is false; with no State_Main the key still works.
 */
#include "lobby/ToBackBtn.h"

#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

void ToBackBtn::Update() {
  if (State_Main* s = State_Main::instance.get(); s && !s->UI_ACTIVE) return;
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
  engine::SceneManager::LoadScene(BackScene);
}
