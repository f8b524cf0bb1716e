/*
 * Hides its target, waits WaitTime and shows it; Start runs this first, and a later enable stops
 * the old wait and begins again.
 */
#include "lobby/UI_WaitActive_One.h"

void UI_WaitActive_One::OnEnable() {
  if (!started()) return;
  StopCoroutine("WaitActive");
  StartCoroutine("WaitActive", WaitActive());
}

void UI_WaitActive_One::Start() {
  StartCoroutine("WaitActive", WaitActive());
}

engine::Routine UI_WaitActive_One::WaitActive() {
  if (engine::GameObject* go = UI_Active.get()) go->SetActive(false);
  co_await engine::WaitForSeconds(WaitTime);
  if (engine::GameObject* go = UI_Active.get()) go->SetActive(true);
}
