/*
 * Builds up four objects step by step from one timed coroutine, restarted on each enable after
 * Start. With the default times they appear after about 0.2, 2.2, 4.2 and 6.2 seconds.
 */
#include "lobby/UI_WaitActive_active.h"

void UI_WaitActive_active::OnEnable() {
  if (!started()) return;
  StopCoroutine("WaitActive");
  StartCoroutine("WaitActive", WaitActive());
}

void UI_WaitActive_active::Start() {
  StartCoroutine("WaitActive", WaitActive());
}

// Sets all four on each call: n = 2 turns UI_1 and UI_2 on and the others off, and 0 clears them.
void UI_WaitActive_active::FirstOn(int n) {
  const engine::Ref<engine::GameObject>* obs[4] = {&UI_1, &UI_2, &UI_3, &UI_4};
  for (int i = 0; i < 4; ++i)
    if (engine::GameObject* go = obs[i]->get()) go->SetActive(i < n);
}

engine::Routine UI_WaitActive_active::WaitActive() {
  FirstOn(0);
  co_await engine::WaitForSeconds(WaitTime_Start);
  FirstOn(1);
  co_await engine::WaitForSeconds(WaitTime_1);
  FirstOn(2);
  co_await engine::WaitForSeconds(WaitTime_2);
  FirstOn(3);
  co_await engine::WaitForSeconds(WaitTime_3);
  FirstOn(4);
  co_await engine::WaitForSeconds(WaitTime_4);
  FirstOn(4);
}
