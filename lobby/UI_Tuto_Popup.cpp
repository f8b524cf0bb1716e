/*
 * Holds the lobby while the popup is up and lets it go on closing. The button message, the back
 * key and the timer started in Start share DesThis as their single way out.
 */
#include "lobby/UI_Tuto_Popup.h"

#include "core/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "lobby/LobbyPopup.h"

void UI_Tuto_Popup::Start() {
  HoldLobbyForPopup(gameObject());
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
  // Marked first, so the hold taken in Start is released once even if two closers call.
  closed_ = true;
  ReleaseLobbyFromPopup(gameObject());
  engine::Destroy(gameObject());
}

const engine::MessageTable& UI_Tuto_Popup::Messages() const {
  static const engine::MessageTable t{{"DesThis", &UI_Tuto_Popup::DesThis}};
  return t;
}
