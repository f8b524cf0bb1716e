#include "lobby/UI_Tuto_Popup.h"

#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "lobby/Lobby_Script.h"
#include "lobby/Lobby_State.h"

void UI_Tuto_Popup::Start() {
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = false;
  if (Lobby_Script* lobby = Lobby_Script::instance.get()) lobby->Lobby_State = lobby_state::kPopup;
  EffectManager::PushBackPopup(gameObject());
  StartCoroutine("WaitDelete", WaitDelete());
}

void UI_Tuto_Popup::Update() {
  if (closed_ || !EffectManager::IsTopBackPopup(gameObject())) return;
  if (engine::Input::ConsumeKeyDown(engine::KeyCode::Escape)) DesThis();
}

engine::Routine UI_Tuto_Popup::WaitDelete() {
  co_await engine::WaitForSeconds(kHold);
  DesThis();
}

void UI_Tuto_Popup::DesThis() {
  if (closed_) return;
  closed_ = true;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
  if (Lobby_Script* lobby = Lobby_Script::instance.get()) lobby->Lobby_State = lobby_state::kNormal;
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = true;
  EffectManager::RemoveBackPopup(gameObject());
  engine::Destroy(gameObject());
}

const engine::MessageTable& UI_Tuto_Popup::Messages() const {
  static const engine::MessageTable t{{"DesThis", &UI_Tuto_Popup::DesThis}};
  return t;
}
