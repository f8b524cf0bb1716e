#include "lobby/UI_WaitActive.h"

namespace {
void Set(const engine::Ref<engine::GameObject>& ob, bool on) {
  if (engine::GameObject* go = ob.get()) go->SetActive(on);
}
}  // namespace

// The first showing waits for Start, so values placed after the component was added count.
void UI_WaitActive::OnEnable() {
  if (!started()) return;
  StopCoroutine("WaitActive");
  StartCoroutine("WaitActive", WaitActive());
}

void UI_WaitActive::Start() {
  StartCoroutine("WaitActive", WaitActive());
}

engine::Routine UI_WaitActive::WaitActive() {
  Set(UI_FIRST, false);
  Set(UI_SEC, false);
  co_await engine::WaitForSeconds(WaitTime_Start);
  Set(UI_FIRST, true);
  co_await engine::WaitForSeconds(WaitTime);
  Set(UI_FIRST, false);
  Set(UI_SEC, true);
  co_await engine::WaitForSeconds(WaitTime_End);
  Set(UI_FIRST, false);
  Set(UI_SEC, End_Noting);
}
