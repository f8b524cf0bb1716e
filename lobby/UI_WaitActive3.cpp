/*
 * Shows three objects in turn from one timed coroutine. Start runs the first pass, and a later
 * enable begins it again from the blank state.
 */
#include "lobby/UI_WaitActive3.h"

void UI_WaitActive3::OnEnable() {
  if (!started()) return;
  // Stopping first keeps an unfinished pass from switching the same objects alongside the new one.
  StopCoroutine("WaitActive");
  StartCoroutine("WaitActive", WaitActive());
}

void UI_WaitActive3::Start() {
  StartCoroutine("WaitActive", WaitActive());
}

void UI_WaitActive3::Only(const engine::Ref<engine::GameObject>* on) {
  // Compares member addresses, so nullptr matches none and turns all three off.
  for (const engine::Ref<engine::GameObject>* ob : {&UI_FIRST, &UI_SEC, &UI_THIRD})
    if (engine::GameObject* go = ob->get()) go->SetActive(ob == on);
}

engine::Routine UI_WaitActive3::WaitActive() {
  Only(nullptr);
  co_await engine::WaitForSeconds(WaitTime_Start);
  Only(&UI_FIRST);
  co_await engine::WaitForSeconds(WaitTime);
  Only(&UI_SEC);
  co_await engine::WaitForSeconds(WaitTime_End);
  Only(&UI_THIRD);
  co_await engine::WaitForSeconds(WaitTime_Last);
  Only(End_Noting ? &UI_THIRD : nullptr);
}
