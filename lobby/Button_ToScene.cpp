/*
 * Handles a click by playing a sound, saving the time data and then loading the scene named in
 * NEXTSCENE.
 */
#include "lobby/Button_ToScene.h"

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "engine/core/SceneManager.h"

void Button_ToScene::OnClick() {
  // Clicks are ignored while UI_ACTIVE is false; without a State_Main they go through.
  if (State_Main* s = State_Main::instance.get(); s && !s->UI_ACTIVE) return;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
  engine::Service<IDataStreamSave>::Get().Save_Data_Time();
  engine::SceneManager::LoadScene(NEXTSCENE);
}

const engine::MessageTable& Button_ToScene::Messages() const {
  static const engine::MessageTable t{{"OnClick", &Button_ToScene::OnClick}};
  return t;
}
